// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/pets/PlxAddOutfitItemsSvc.h"
#include "protocol/messages/commands/pets/PlxAddOutfitSvc.h"
#include "protocol/messages/commands/pets/PlxAdoptPlayerAvatarSvc.h"
#include "protocol/messages/commands/pets/PlxAvatarAdoptionItem.h"
#include "protocol/messages/commands/pets/PlxBreedAvatarSvc.h"
#include "protocol/messages/commands/pets/PlxDressAvatarItemsSvc.h"
#include "protocol/messages/commands/pets/PlxDressAvatarSvc.h"
#include "protocol/messages/commands/pets/PlxGrowAvatarSvc.h"
#include "protocol/messages/commands/pets/PlxManageAvatarSkillSvc.h"
#include "protocol/messages/commands/pets/PlxManageBabyStateSvc.h"
#include "protocol/messages/commands/pets/PlxRemoveOutfitItemsSvc.h"
#include "protocol/messages/commands/pets/PlxRemoveOutfitSvc.h"
#include "protocol/messages/commands/pets/PlxReplaceOutfitItemsSvc.h"
#include "protocol/messages/commands/pets/PlxSaveAvatarImageSvc.h"
#include "protocol/messages/commands/pets/PlxSendAvatarToDaycareSvc.h"
#include "protocol/messages/commands/pets/PlxSetCurrentOutfitSvc.h"
#include "protocol/messages/commands/pets/PlxSetCurrentPlayerAvatarSvc.h"
#include "protocol/messages/commands/pets/PlxUndressAvatarSvc.h"
#include "protocol/messages/commands/pets/PlxUpdateAvatarIconSvc.h"
#include "protocol/messages/commands/pets/PlxUpdateAvatarNameSvc.h"
#include "protocol/messages/commands/pets/PlxUpdatePlayerAvatarSvc.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"

namespace pelluna {

// Only the values are handed to wire, not their names, so two fields of one type, such as
// inventoryIds and slotIds, are told apart by position alone. Keep the order when you edit any
// list here.
void PlxAddOutfitItemsSvc::PlxRequest::Fields(Wire& wire) { wire(playerAvatarOutfitId, inventoryIds, slotIds); }

void PlxAddOutfitItemsSvc::PlxResponse::Fields(Wire& wire) { wire(isUpdated); }

void PlxAddOutfitSvc::PlxRequest::Fields(Wire& wire) { wire(playerAvatarId, outfitNo); }

void PlxAddOutfitSvc::PlxResponse::Fields(Wire& wire) { wire(playerAvatarOutfitId, outfitNo); }

// The request carries a whole pet object, and the answer returns one under another name.
void PlxAdoptPlayerAvatarSvc::PlxRequest::Fields(Wire& wire) { wire(original); }

void PlxAdoptPlayerAvatarSvc::PlxResponse::Fields(Wire& wire) { wire(copy); }

void PlxAvatarAdoptionItem::Fields(Wire& wire) {
  // The inherited fields go first. Without this call, the record's own fields would start where
  // the base's belong.
  PlxZqObject::Fields(wire);
  // Two ids and then two ints stand side by side, so a swap inside either pair compiles and
  // exchanges their values.
  wire(isDefault, avatarId, adoptionObjId, adoptionObjType, objectTypeNumber);
}

void PlxBreedAvatarSvc::PlxRequest::Fields(Wire& wire) {
  // Five flags follow three ids. A request with only costOnly set passes false, true, false,
  // false, false after the ids; moving one flag would turn that into a different request.
  wire(firstParentID, secondParentID, claimedBabyID, preview, costOnly, virtualOnly, isPlush, useToken);
}

void PlxBreedAvatarSvc::PlxResponse::Fields(Wire& wire) {
  // The first three values are all pets, so their place tells the baby from each parent. A parent
  // that is left out must still keep its place.
  wire(babyAvatar, firstParent, secondParent, avatarItems, cost);
}

// The pet's id stands between the two lists here, while PlxUndressAvatarSvc puts it first.
void PlxDressAvatarItemsSvc::PlxRequest::Fields(Wire& wire) { wire(inventoryIDs, playerAvatarID, slotIDs); }

void PlxDressAvatarItemsSvc::PlxResponse::Fields(Wire& wire) { wire(isUpdated); }

void PlxDressAvatarSvc::PlxRequest::Fields(Wire& wire) { wire(inventoryID, playerAvatarID, slotID); }

void PlxDressAvatarSvc::PlxResponse::Fields(Wire& wire) { wire(isUpdated); }

void PlxGrowAvatarSvc::PlxRequest::Fields(Wire& wire) { wire(playerAvatarID, preview); }

void PlxGrowAvatarSvc::PlxResponse::Fields(Wire& wire) { wire(playerAvatar); }

void PlxManageAvatarSkillSvc::PlxRequest::Fields(Wire& wire) { wire(playerAvatarID, states); }

// The answer does not repeat the pet's id, so whoever handles it has to remember the pet from the
// request.
void PlxManageAvatarSkillSvc::PlxResponse::Fields(Wire& wire) { wire(states); }

// Has the same shape as the skill request above: the pet's id, then the states.
void PlxManageBabyStateSvc::PlxRequest::Fields(Wire& wire) { wire(playerAvatarID, states); }

void PlxManageBabyStateSvc::PlxResponse::Fields(Wire& wire) { wire(states); }

// Taking items out needs no slots, so this list is one shorter than that of PlxAddOutfitItemsSvc.
void PlxRemoveOutfitItemsSvc::PlxRequest::Fields(Wire& wire) { wire(playerAvatarOutfitId, inventoryIds); }

void PlxRemoveOutfitItemsSvc::PlxResponse::Fields(Wire& wire) { wire(isUpdated); }

void PlxRemoveOutfitSvc::PlxRequest::Fields(Wire& wire) { wire(playerAvatarOutfitId); }

void PlxRemoveOutfitSvc::PlxResponse::Fields(Wire& wire) { wire(isUpdated); }

void PlxReplaceOutfitItemsSvc::PlxRequest::Fields(Wire& wire) {
  // The old items come before the new ones. Both lists have one type, so reversing them would ask
  // for the opposite replacement.
  wire(playerAvatarOutfitId, oldInventoryIds, newInventoryIds);
}

void PlxReplaceOutfitItemsSvc::PlxResponse::Fields(Wire& wire) { wire(isUpdated); }

// This message has no Fields for its answer, because that answer adds no fields to the base.
void PlxSaveAvatarImageSvc::PlxRequest::Fields(Wire& wire) { wire(playerAvatarID, imageData); }

void PlxSendAvatarToDaycareSvc::PlxRequest::Fields(Wire& wire) { wire(playerAvatarID); }

void PlxSendAvatarToDaycareSvc::PlxResponse::Fields(Wire& wire) { wire(playerAvatar); }

void PlxSetCurrentOutfitSvc::PlxRequest::Fields(Wire& wire) { wire(playerAvatarId, playerAvatarOutfitId, outfitNo); }

void PlxSetCurrentOutfitSvc::PlxResponse::Fields(Wire& wire) { wire(isUpdated); }

void PlxSetCurrentPlayerAvatarSvc::PlxRequest::Fields(Wire& wire) { wire(playerAvatarId); }

void PlxSetCurrentPlayerAvatarSvc::PlxResponse::Fields(Wire& wire) { wire(activePlayerAvatar); }

void PlxUndressAvatarSvc::PlxRequest::Fields(Wire& wire) { wire(playerAvatarID, inventoryIDs); }

void PlxUndressAvatarSvc::PlxResponse::Fields(Wire& wire) { wire(isUpdated); }

// No pet is named in this request; it consists of the three picture ids alone.
void PlxUpdateAvatarIconSvc::PlxRequest::Fields(Wire& wire) { wire(backgroundID, imageID, borderID); }

void PlxUpdateAvatarIconSvc::PlxResponse::Fields(Wire& wire) { wire(isUpdated); }

void PlxUpdateAvatarNameSvc::PlxRequest::Fields(Wire& wire) {
  // The pet's id comes last, after the three texts. As with the image message, the answer has no
  // list of its own.
  wire(avatarName, avatarBio, avatarGender, playerAvatarID);
}

void PlxUpdatePlayerAvatarSvc::PlxRequest::Fields(Wire& wire) {
  // For a pet at x 4, y 7, z 0, the values passed are its id, 4, 7, 0, the rotation text, and then
  // the three parent fields.
  wire(playerAvatarId, x, y, z, rotation, parentID, parentTypeID, parentOrdinal);
}

void PlxUpdatePlayerAvatarSvc::PlxResponse::Fields(Wire& wire) { wire(playerAvatar); }

}  // namespace pelluna
