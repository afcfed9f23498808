// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/world/pushes/PlxAddObjectNotify.h"
#include "protocol/messages/world/pushes/PlxAddPlayerNotify.h"
#include "protocol/messages/world/pushes/PlxChangeObjectNotify.h"
#include "protocol/messages/world/pushes/PlxChangeObjectParentNotify.h"
#include "protocol/messages/world/pushes/PlxChangePlayerNotify.h"
#include "protocol/messages/world/pushes/PlxChangePlayerStatNotify.h"
#include "protocol/messages/world/pushes/PlxChangeServerNotify.h"
#include "protocol/messages/world/pushes/PlxChangeWeightNotify.h"
#include "protocol/messages/world/pushes/PlxChatNotify.h"
#include "protocol/messages/world/pushes/PlxDestroyObjectNotify.h"
#include "protocol/messages/world/pushes/PlxEvictNotify.h"
#include "protocol/messages/world/pushes/PlxInterestListNotify.h"
#include "protocol/messages/world/pushes/PlxKickOutFromLocationNotify.h"
#include "protocol/messages/world/pushes/PlxMinimapNotify.h"
#include "protocol/messages/world/pushes/PlxMoveObjectNotify.h"
#include "protocol/messages/world/pushes/PlxObjectNotifyBody.h"
#include "protocol/messages/world/pushes/PlxOnlineStatusNotify.h"
#include "protocol/messages/world/pushes/PlxPauseNotify.h"
#include "protocol/messages/world/pushes/PlxPlayerActionNotify.h"
#include "protocol/messages/world/pushes/PlxPlayerEmoteNotify.h"
#include "protocol/messages/world/pushes/PlxPlayerMoveNotify.h"
#include "protocol/messages/world/pushes/PlxPositionRecapNotify.h"
#include "protocol/messages/world/pushes/PlxRemoveObjectNotify.h"
#include "protocol/messages/world/pushes/PlxRemovePlayerNotify.h"
#include "protocol/messages/world/pushes/PlxReserveObjectNotify.h"
#include "protocol/messages/world/pushes/PlxResumeNotify.h"
#include "protocol/messages/world/pushes/PlxSendNotify.h"
#include "protocol/messages/world/pushes/PlxStartEventNotify.h"
#include "protocol/messages/world/pushes/PlxStopEventNotify.h"
#include "protocol/messages/world/pushes/PlxStopNpcNotify.h"
#include "protocol/messages/world/pushes/PlxSyncNPC.h"
#include "protocol/messages/world/pushes/PlxUpdateNpcsNotify.h"
#include "protocol/model/geometry/PlxPosition.h"
#include "protocol/model/geometry/PlxQth.h"
#include "protocol/model/world/PlxActionState.h"
#include "protocol/model/world/PlxPlayerVillager.h"
#include "protocol/model/world/PlxReserveState.h"
#include "protocol/model/world/PlxScript.h"

namespace pelluna {

// Wire gets the fields as bare arguments, which carry no names, so the place in the call is what
// tells two fields of one type apart. Keep the order when editing this list or those below.
void PlxAddPlayerNotifyRequest::Fields(Wire& wire) { wire(pid, ver, lid, lcp, weight, type, playerVillagers); }

// Both parents travel, the old one first. PlxRefreshQuestParentNotifyRequest lists the same fields
// without newParentTemplateID, in its own source file.
void PlxChangeObjectParentNotifyRequest::Fields(Wire& wire) {
  wire(oldParentID, newParentID, newParentTemplateID, instanceID, templateID, pid, vid, lid, pos, qth, state);
}

void PlxChangePlayerNotifyRequest::Fields(Wire& wire) {
  wire(pid, vid, lid, isChatAllowed, chatBlockExpiry, currentPlayerAvatarID, buildingID, tierID, synchronizeHome,
       acceptVisitors, tradingAllowed, sessionVersion);
}

// The two levels are adjacent, old before new; swapping them would turn a rise into a fall for the
// reader of the message.
void PlxChangePlayerStatNotifyRequest::Fields(Wire& wire) {
  wire(parentInstanceID, instanceID, templateID, pid, vid, lid, oldLevel, newLevel, contextTag);
}

void PlxChangeServerNotifyRequest::Fields(Wire& wire) { wire(ip, token); }

void PlxChangeWeightNotifyRequest::Fields(Wire& wire) { wire(pid, weight); }

void PlxChatNotifyRequest::Fields(Wire& wire) { wire(msg, typeID, groupID, senderID, categories, offenceGroup); }

// Also serves PlxRemoveObjectNotifyRequest, which derives from this body and declares no Fields of
// its own, so a field added here reaches that message too.
void PlxObjectNotifyBody::Fields(Wire& wire) { wire(parentInstanceID, instanceID, templateID, pid, vid, lid, ver); }

void PlxObjectStateNotifyBody::Fields(Wire& wire) {
  // The base fields go first, so an object's seven common fields keep the same places with or
  // without the three that follow. The qualified name is needed: a plain Fields(wire) would call
  // this method again without end.
  PlxObjectNotifyBody::Fields(wire);
  wire(pos, qth, state);
}

// The same two fields as in PlxKickOutFromLocationNotifyRequest; the contents alone do not tell
// the two messages apart.
void PlxEvictNotifyRequest::Fields(Wire& wire) { wire(vid, lid); }

void PlxInterestListNotifyRequest::Fields(Wire& wire) { wire(adds, changes, removes); }

void PlxKickOutFromLocationNotifyRequest::Fields(Wire& wire) { wire(vid, lid); }

void PlxMinimapNotifyRequest::Fields(Wire& wire) { wire(players); }

void PlxMoveObjectNotifyRequest::Fields(Wire& wire) { wire(oid, lid, lver, pos, qth); }

void PlxOnlineStatusNotifyRequest::Fields(Wire& wire) { wire(pid, status); }

void PlxPauseNotifyRequest::Fields(Wire& wire) { wire(npcID, pauserID); }

// The body is a single nested record, so what the action consists of is decided by PlxActionState
// and not here.
void PlxPlayerActionNotifyRequest::Fields(Wire& wire) { wire(actionState); }

// After pid come the four fields that also open the body of the sync PlxEmoteNotify; that one has
// uid and vid as well, and no pid.
void PlxPlayerEmoteNotifyRequest::Fields(Wire& wire) { wire(pid, emoteID, time, targetID, parameters); }

void PlxPlayerMoveNotifyRequest::Fields(Wire& wire) { wire(pid, playervillagerid, lcp, pos, qth, seq, teleport); }

// Starts like PlxPlayerMoveNotifyRequest with the player, the second id and lcp, but has
// timeOffset fourth, where the move has pos. The single pos precedes the list wpos, and seq closes
// the list, with no teleport after it.
void PlxPositionRecapNotifyRequest::Fields(Wire& wire) { wire(pid, pvid, lcp, timeOffset, pos, wpos, qth, seq); }

// Here lid is second, while PlxAddPlayerNotifyRequest has ver between pid and lid. The three ids
// share one type, so the compiler would not notice a swap.
void PlxRemovePlayerNotifyRequest::Fields(Wire& wire) { wire(pid, lid, playerVillagerId, lcp, type); }

void PlxReserveObjectNotifyRequest::Fields(Wire& wire) { wire(reserveState); }

// The same pair in the same order as PlxPauseNotifyRequest.
void PlxResumeNotifyRequest::Fields(Wire& wire) { wire(npcID, pauserID); }

void PlxSendNotifyRequest::Fields(Wire& wire) { wire(nid); }

void PlxStartEventNotifyRequest::Fields(Wire& wire) { wire(id, ver); }

void PlxStopEventNotifyRequest::Fields(Wire& wire) { wire(oid); }

void PlxStopNpcNotifyRequest::Fields(Wire& wire) { wire(npcID, vid); }

void PlxSyncNPC::Fields(Wire& wire) {
  // The inherited part comes before script. Without this call the fields that the base lists,
  // which are not repeated here, would be left out.
  PlxZqObject::Fields(wire);
  wire(script);
}

// Each entry of npcs is a PlxSyncNPC, whose own Fields above lists what one character carries.
void PlxUpdateNpcsNotifyRequest::Fields(Wire& wire) { wire(zoneID, npcs); }

}  // namespace pelluna
