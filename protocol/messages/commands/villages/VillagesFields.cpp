// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/villages/PlxAcceptVillageInviteSvc.h"
#include "protocol/messages/commands/villages/PlxAssignVillageRoleSvc.h"
#include "protocol/messages/commands/villages/PlxCreatePrivateVillageSvc.h"
#include "protocol/messages/commands/villages/PlxFindNpcsByNameSvc.h"
#include "protocol/messages/commands/villages/PlxListVillageItemsSvc.h"
#include "protocol/messages/commands/villages/PlxListVillagePlotsSvc.h"
#include "protocol/messages/commands/villages/PlxListVillageUsersSvc.h"
#include "protocol/messages/commands/villages/PlxManageNpcFriendRequestSvc.h"
#include "protocol/messages/commands/villages/PlxMoveVillageSvc.h"
#include "protocol/messages/commands/villages/PlxNpcInteractionSvc.h"
#include "protocol/messages/commands/villages/PlxNpcItem.h"
#include "protocol/messages/commands/villages/PlxNpcRelationship.h"
#include "protocol/messages/commands/villages/PlxNpcRelationshipLevel.h"
#include "protocol/messages/commands/villages/PlxPauseNpcSvc.h"
#include "protocol/messages/commands/villages/PlxPlaceVillageItemSvc.h"
#include "protocol/messages/commands/villages/PlxRejectVillageInviteSvc.h"
#include "protocol/messages/commands/villages/PlxRemoveVillageItemSvc.h"
#include "protocol/messages/commands/villages/PlxResumeNpcSvc.h"
#include "protocol/messages/commands/villages/PlxSearchVillagesSvc.h"
#include "protocol/messages/commands/villages/PlxSendVillageInviteSvc.h"
#include "protocol/messages/commands/villages/PlxVillageInfoSvc.h"
#include "protocol/messages/commands/villages/PlxVillageItemRequest.h"
#include "protocol/model/geometry/PlxPosition.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/villages/PlxVillage.h"
#include "protocol/model/villages/PlxVillageItem.h"
#include "protocol/model/villages/PlxVillagePlot.h"
#include "protocol/model/world/PlxNPC.h"

namespace pelluna {

// Passes the members to the wire in one call. The argument order is the order in which the codec
// gets them, so moving a name here changes what it sees. A member that is added to the struct but
// not to this list is not passed on.
void PlxAcceptVillageInviteSvc::PlxRequest::Fields(Wire& wire) { wire(villageID, senderPlayerID); }

void PlxAssignVillageRoleSvc::PlxRequest::Fields(Wire& wire) { wire(playerID, villageID, villageRoleID); }

void PlxCreatePrivateVillageSvc::PlxRequest::Fields(Wire& wire) { wire(villageTemplateID, isOpen); }

// The request and the reply override Fields separately, so a field added to one does not show up
// in the other.
void PlxCreatePrivateVillageSvc::PlxResponse::Fields(Wire& wire) { wire(villageID); }

void PlxFindNpcsByNameSvc::PlxRequest::Fields(Wire& wire) { wire(name); }

// The elements are PlxNPC references. This file includes the full type, which the record's header
// only declares.
void PlxFindNpcsByNameSvc::PlxResponse::Fields(Wire& wire) { wire(npcs); }

// The optionals are passed whole, empty or not. With no page set, the codec still gets three
// arguments: the village, an empty page and the page size.
void PlxListVillageItemsSvc::PlxRequest::Fields(Wire& wire) { wire(villageID, page, pageSize); }

void PlxListVillageItemsSvc::PlxResponse::Fields(Wire& wire) { wire(villageItems, page, pageCount, totalCount); }

void PlxListVillagePlotsSvc::PlxRequest::Fields(Wire& wire) { wire(villageID); }

void PlxListVillagePlotsSvc::PlxResponse::Fields(Wire& wire) { wire(plotList); }

void PlxListVillageUsersSvc::PlxRequest::Fields(Wire& wire) { wire(villageID); }

void PlxListVillageUsersSvc::PlxResponse::Fields(Wire& wire) { wire(villageUsers); }

// The flag goes last, after both IDs, in the same order as the constructor's parameters.
void PlxManageNpcFriendRequestSvc::PlxRequest::Fields(Wire& wire) { wire(npcID, playerItemID, friendRequest); }

void PlxManageNpcFriendRequestSvc::PlxResponse::Fields(Wire& wire) { wire(playerItems); }

void PlxMoveVillageSvc::PlxRequest::Fields(Wire& wire) { wire(villageID, homePlotID, storePlotID); }

// The plots keep the order they have in the request, but without the village in front of them.
void PlxMoveVillageSvc::PlxResponse::Fields(Wire& wire) { wire(homePlotID, storePlotID); }

void PlxNpcInteractionSvc::PlxRequest::Fields(Wire& wire) { wire(npcID, deltaPoints); }

void PlxNpcItem::Fields(Wire& wire) {
  // The base's fields go first. The qualified name is needed, because a plain Fields(wire) would
  // call this override again without end.
  PlxZqObject::Fields(wire);
  wire(npcID, item, x, y, z, rotation, systemMazeID, interactionState, dateLastInteraction);
}

void PlxNpcRelationship::Fields(Wire& wire) {
  // Without this call, the fields that PlxZqObject lists would be left out of this record.
  PlxZqObject::Fields(wire);
  // The codec gets each member with its own type: level as an int16_t, points as an int and the
  // three dates as optionals. Changing a type in the header therefore changes this call too.
  wire(createDate, playerID, npcID, level, points, lastInteraction, unlockDate, friend_, ordinal, minPoints, maxPoints,
       isNew);
}

void PlxNpcRelationshipLevel::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  // The NPC goes last here but third in PlxNpcRelationship, so one list cannot be copied from the
  // other.
  wire(level, relationshipValue, npcID);
}

// Has the same single field as PlxResumeNpcSvc below, but a list of its own, so a change to one
// does not reach the other.
void PlxPauseNpcSvc::PlxRequest::Fields(Wire& wire) { wire(npcID); }

void PlxPlaceVillageItemSvc::PlxResponse::Fields(Wire& wire) { wire(villageItemID); }

// The same fields in the same order as in PlxAcceptVillageInviteSvc.
void PlxRejectVillageInviteSvc::PlxRequest::Fields(Wire& wire) { wire(villageID, senderPlayerID); }

void PlxResumeNpcSvc::PlxRequest::Fields(Wire& wire) { wire(npcID); }

void PlxSearchVillagesSvc::PlxRequest::Fields(Wire& wire) { wire(name, page, pageSize, privateVillage); }

// The name closes the reply, though it opens the request.
void PlxSearchVillagesSvc::PlxResponse::Fields(Wire& wire) { wire(villages, page, pageCount, totalCount, name); }

void PlxSendVillageInviteSvc::PlxRequest::Fields(Wire& wire) { wire(villageID, receiverPlayerID); }

// Sender first, then receiver. A swap here would still compile.
void PlxSendVillageInviteSvc::PlxResponse::Fields(Wire& wire) { wire(senderVillageInviteID, receiverVillageInviteID); }

void PlxVillageInfoSvc::PlxRequest::Fields(Wire& wire) { wire(villageID); }

void PlxVillageInfoSvc::PlxResponse::Fields(Wire& wire) { wire(village); }

// Serves both the place and the remove request, as neither overrides it. A field added here goes
// out with both, and a removal passes position and rotation as well.
void PlxVillageItemRequest::Fields(Wire& wire) { wire(villageID, itemID, position, rotation); }

}  // namespace pelluna
