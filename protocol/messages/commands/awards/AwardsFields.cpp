// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/awards/PlxAddCollectionItemSvc.h"
#include "protocol/messages/commands/awards/PlxAddPlayerStatSvc.h"
#include "protocol/messages/commands/awards/PlxClaimDynamicSurpriseSvc.h"
#include "protocol/messages/commands/awards/PlxClaimGiftSvc.h"
#include "protocol/messages/commands/awards/PlxCollectionItem.h"
#include "protocol/messages/commands/awards/PlxDropCollectionItemSvc.h"
#include "protocol/messages/commands/awards/PlxResetCollectionSvc.h"
#include "protocol/model/templates/PlxAssetContainer.h"
#include "protocol/model/templates/PlxItem.h"

namespace pelluna {

// Requests and responses here list just their own fields and do not call the base Fields, unlike
// PlxCollectionItem below, which extends a record with fields of its own.
void PlxAddCollectionItemSvc::PlxRequest::Fields(Wire& wire) { wire(playerCollectionItemID); }

void PlxAddCollectionItemSvc::PlxResponse::Fields(Wire& wire) { wire(isAdded); }

// The order of the arguments is the order in which the codec gets the fields: the statistic first,
// then the amount.
void PlxAddPlayerStatSvc::PlxRequest::Fields(Wire& wire) { wire(statsTypeID, amount); }

void PlxAddPlayerStatSvc::PlxResponse::Fields(Wire& wire) { wire(newAmount); }

void PlxClaimDynamicSurpriseSvc::PlxRequest::Fields(Wire& wire) { wire(dynamicSurpriseID); }

// The awards are references to PlxAssetContainer, which the header only declares; the full type
// comes from the include above.
void PlxClaimDynamicSurpriseSvc::PlxResponse::Fields(Wire& wire) { wire(playerDynamicSurpriseID, awards); }

void PlxClaimGiftSvc::PlxRequest::Fields(Wire& wire) { wire(playerGiftID); }

// Has the same shape as the surprise response: the id of what was claimed, then its awards.
void PlxClaimGiftSvc::PlxResponse::Fields(Wire& wire) { wire(playerGiftID, awards); }

// The inherited fields go first, and without this call they would be left out of the record.
void PlxCollectionItem::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(collectionId, item);
}

void PlxDropCollectionItemSvc::PlxRequest::Fields(Wire& wire) { wire(playerCollectionItemID); }

void PlxDropCollectionItemSvc::PlxResponse::Fields(Wire& wire) { wire(isDropped); }

void PlxResetCollectionSvc::PlxRequest::Fields(Wire& wire) { wire(objectID); }

void PlxResetCollectionSvc::PlxResponse::Fields(Wire& wire) { wire(isDropped); }

}  // namespace pelluna
