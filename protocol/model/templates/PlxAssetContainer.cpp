/*
 * Passes and copies the asset map and packages that templates inherit.
 */
#include "protocol/model/templates/PlxAssetContainer.h"

#include "core/diagnostics/Error.h"
#include "protocol/codec/Wire.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxAssetPackage.h"

namespace pelluna {

void PlxAssetContainer::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(assetMap, assetPackages);
}

void PlxAssetContainer::Copy(const Ref<PlxZqObject>& source) {
  const auto other = source.As<PlxAssetContainer>();
  // Thrown before anything is assigned, so a failed copy leaves this object as it was.
  // PlxPlayerFriend::Copy, by contrast, returns quietly on a mismatch.
  if (!other) throw ArgumentError("A PlxAssetContainer can only copy another");
  PlxZqObject::Copy(source);
  assetMap = other->assetMap;
  assetPackages = other->assetPackages;
}

}  // namespace pelluna
