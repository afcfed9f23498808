// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/world/sync/PlxActionNotify.h"
#include "protocol/messages/world/sync/PlxEmoteNotify.h"
#include "protocol/messages/world/sync/PlxFindPlayerSvc.h"
#include "protocol/messages/world/sync/PlxHeartbeatNotify.h"
#include "protocol/messages/world/sync/PlxMoveNotify.h"
#include "protocol/messages/world/sync/PlxReserveObjectSvc.h"
#include "protocol/messages/world/sync/PlxSyncLoginRequest.h"
#include "protocol/messages/world/sync/PlxSyncLoginSvc.h"
#include "protocol/messages/world/sync/PlxSyncLogoutSvc.h"
#include "protocol/messages/world/sync/PlxSyncReLoginSvc.h"
#include "protocol/messages/world/sync/PlxTestSvc.h"
#include "protocol/messages/world/sync/PlxUpdateUserFriendsSvc.h"
#include "protocol/messages/world/sync/PlxUpdateUserGroupsSvc.h"
#include "protocol/messages/world/sync/PlxUpdateUserMaxVisibleSvc.h"
#include "protocol/model/geometry/PlxPosition.h"
#include "protocol/model/geometry/PlxQth.h"
#include "protocol/model/world/PlxReserveState.h"

namespace pelluna {

// The order of the arguments is the order of the fields on the wire, here and in the lists below.
// Moving, adding or dropping one changes the message format, so the other end has to change with
// it.
void PlxActionNotify::PlxRequest::Fields(Wire& wire) {
  wire(actionID, targetID, sourceID, actionType, parameters, pos, qth, isState, clearState, stateIndex, uid, vid);
}

void PlxEmoteNotify::PlxRequest::Fields(Wire& wire) { wire(emoteID, time, targetID, parameters, uid, vid); }

void PlxFindPlayerSvc::PlxRequest::Fields(Wire& wire) { wire(uid); }

void PlxFindPlayerSvc::PlxResponse::Fields(Wire& wire) { wire(vid, lid, position); }

void PlxHeartbeatNotify::PlxRequest::Fields(Wire& wire) { wire(pid); }

// The order is the same as in the constructor, but the two are separate lists: a new field has to
// be added to both.
void PlxMoveNotify::PlxRequest::Fields(Wire& wire) { wire(pos, qth, seq, uid, vid, playerVillagerID, teleport); }

void PlxReserveObjectSvc::PlxRequest::Fields(Wire& wire) {
  wire(pid, playerAvatarId, reserveObjectId, reserveOrdinals, reserve, reservationMaxTime);
}

void PlxReserveObjectSvc::PlxResponse::Fields(Wire& wire) { wire(reserveState); }

// Serves the first login and the login again alike, since both request types inherit this record
// and neither overrides Fields.
void PlxSyncLoginRequest::Fields(Wire& wire) { wire(uid, token, maxVisSize); }

void PlxSyncLogoutSvc::PlxRequest::Fields(Wire& wire) { wire(exitType); }

// The element type of `objectMap` and `objectList` in the test record.
void PlxTestSvc::PlxCollectionElement::Fields(Wire& wire) { wire(value); }

void PlxUpdateUserFriendsSvc::PlxRequest::Fields(Wire& wire) { wire(userID, friends); }

void PlxUpdateUserGroupsSvc::PlxRequest::Fields(Wire& wire) { wire(userID, groups); }

void PlxUpdateUserMaxVisibleSvc::PlxRequest::Fields(Wire& wire) { wire(userID, maxVisible); }

// One field list covers the request and the answer, which differ only in their base. The body is
// visible in this file alone, so other files cannot instantiate it themselves.
template <class Base>
void PlxTestSvc::Values<Base>::Fields(Wire& wire) {
  wire(int8, int16, int32, int64, float32, float64, str, int8Array, int32Array, chr, b, oid, cts, valueMap, objectMap,
       listMap, valueList, objectList, fruitEnum, bigString);
}

// PlxRequest and PlxResponse are aliases of Values over two bases. Fields is virtual, so code that
// creates either one needs its definition; without these two lines the program would not link.
template void PlxTestSvc::PlxRequest::Fields(Wire&);
template void PlxTestSvc::PlxResponse::Fields(Wire&);

}  // namespace pelluna
