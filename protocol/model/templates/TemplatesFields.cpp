// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/model/templates/PlxAction.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxAssetPackage.h"
#include "protocol/model/templates/PlxAvatarAccent.h"
#include "protocol/model/templates/PlxBlobStore.h"
#include "protocol/model/templates/PlxBlobWrapper.h"
#include "protocol/model/templates/PlxCTSInterval.h"
#include "protocol/model/templates/PlxGameItem.h"
#include "protocol/model/templates/PlxHomeTheme.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"
#include "protocol/model/templates/PlxMazePiece.h"
#include "protocol/model/templates/PlxOIDListOfCTSIntervalPair.h"
#include "protocol/model/templates/PlxVerb.h"

namespace pelluna {

void PlxAction::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  // The codec is handed values without their names, so order is what tells two values of the same
  // type apart.
  wire(name, value);
}

void PlxAsset::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(assetTypeName, cdnId, resName, groupName, fileSize);
}

void PlxAssetPackage::Fields(Wire& wire) {
  // Without the base call, the values inherited from PlxAssetContainer would be left out.
  PlxAssetContainer::Fields(wire);
  wire(pTag, createDate);
}

void PlxAvatarAccent::Fields(Wire& wire) {
  PlxAssetContainer::Fields(wire);
  // The codec sees each member's declared type: accentType, rarityType and poolType go as int16_t,
  // rarity as double. Changing a declaration in the header therefore changes what is passed here.
  wire(accentType, rarityType, rarity, description, isTransferable, isReflective, inheritColor, param, poolType);
}

void PlxBlobStore::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  // binaryData is optional, so a record can carry the path and name without the contents.
  wire(fileSystemPath, fileName, binaryData);
}

void PlxBlobWrapper::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(byteArray, mimeTypeId);
}

// Derives straight from PlxTransportObject and calls no base list: the two ends are the whole
// record, and either can be absent.
void PlxCTSInterval::Fields(Wire& wire) { wire(start, end); }

void PlxGameItem::Fields(Wire& wire) {
  // This call also brings in the PlxAssetContainer fields, which PlxRuleContainer::Fields passes
  // first. Calling PlxAssetContainer::Fields here instead would drop the rule and lock values.
  PlxRuleContainer::Fields(wire);
  wire(item);
}

void PlxHomeTheme::Fields(Wire& wire) {
  PlxAssetContainer::Fields(wire);
  wire(name);
}

void PlxItemCategory::Fields(Wire& wire) {
  PlxRuleContainer::Fields(wire);
  // parentId and name belong to the category itself; the lock state has already gone with the
  // base.
  wire(createDate, isOutdoor, isWalkover, parentId, name, showInDock, ordinal);
}

void PlxMazePiece::Fields(Wire& wire) {
  PlxAssetContainer::Fields(wire);
  wire(buildTime, isSingleUse, pieceCategoryId, ordinal, styleID);
}

// Another record without a base list. The intervals are objects with a field list of their own,
// shown above.
void PlxOIDListOfCTSIntervalPair::Fields(Wire& wire) { wire(oid, intervals); }

void PlxVerb::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(name, value);
}

}  // namespace pelluna
