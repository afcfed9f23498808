/*
 * Moves the player between zones, homes and buildings and tells the caller how it went. A journey
 * asks for the location, records it as the current zone or home, and then joins the sync server
 * named in the answer, unless the manager is already signed in at that address. Failures travel as
 * rejections that carry an Error, and Report turns the outcome into one LocationResult for the
 * callback. Entering a building is a separate request, which leaves the zone or home as it is and
 * sets currentLocation once the answer is in.
 */
#include "client/session/SessionManager.h"
#include "protocol/model/homes/PlxPlayerHome.h"
#include "protocol/model/homes/PlxPlayerMaze.h"
#include "protocol/model/world/PlxZoneInstance.h"

#include "client/session/SessionContext.h"
#include "client/session/TemplateCacheService.h"
#include "core/diagnostics/Log.h"
#include "protocol/messages/commands/quests/PlxQuestEventInProgressSvc.h"
#include "protocol/messages/commands/session/PlxEnterBuildingSvc.h"
#include "protocol/messages/commands/session/PlxInitLocationSvc.h"
#include "protocol/messages/world/sync/PlxSyncLoginSvc.h"
#include "protocol/messages/world/sync/PlxSyncLogoutSvc.h"
#include "protocol/messages/world/sync/PlxUpdateUserMaxVisibleSvc.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "protocol/model/world/PlxSyncAC.h"
#include "protocol/model/world/PlxZone.h"
#include "protocol/session/PlxErrorMessage.h"
#include "protocol/session/PlxResultCode.h"
#include "protocol/session/ViewContext.h"

namespace pelluna {
namespace {

using LocationError = SessionManager::Error;

constexpr int kPlainExit = 0;

template <class Svc, class... Fields>
ServiceManager::Answer<Svc> Ask(const Fields&... fields) {
  return New<ServiceManager>()->CallQuietly<Svc>(fields...);
}

/// Rejects with the error, whatever the step was rejected with.
template <class T>
Promise<T> OrElse(Promise<T> step, LocationError error) {
  // Waits for the outcome and not for the value, so the step's own reason is dropped and callers
  // see just the given error.
  if (!co_await step.Succeeds()) throw Rejected(error);
  co_return step.Value();
}

// The application code is tested first: a refusal with ILG_MOVE is INVALID_POSITION even if its
// result code is NO_DEST.
void RejectEntry(Ref<PlxSession>, Ref<PlxErrorMessage> refusal, Ref<PlxRequestMessage>, ViewContext context) {
  if (refusal->AppCode() == PlxSyncAC::ILG_MOVE) return context.deferred.Reject(LocationError::INVALID_POSITION);
  if (refusal->ResultCode() == PlxResultCode::NO_DEST)
    return context.deferred.Reject(LocationError::CANNOT_REACH_LOCATION);
  context.deferred.Reject(LocationError::DEFAULT_LOCATION_ERROR);
}

}  // namespace

// A home counts only while no zone is set. With neither, as before the first arrival, the id is
// empty.
PlxOID SessionManager::CurrentZoneInstanceId() const {
  if (currentZone) return currentZone->oid;
  return currentHome ? currentHome->playerID : PlxOID();
}

// Works because a home is identified by its owner's id. False before login.
bool SessionManager::IAmHome() const { return Player() && CurrentZoneInstanceId() == Player()->oid; }

// The id of the zone itself, not of the running instance; IsIn compares places with this one.
PlxOID SessionManager::CurrentZoneTemplateId() const {
  return currentZone && currentZone->zone ? currentZone->zone->oid : PlxOID();
}

SessionManager::LocationResult SessionManager::CurrentPlace() const {
  if (currentZone) return {.zone = currentZone};
  if (currentHome) return {.home = currentHome};
  return {.error = Error::INIT_LOCATION_FAILED};
}

// Whichever place is set must match, and with none set the answer is no. In the home of player 7,
// place 7 gives true and place 8 false.
bool SessionManager::IsIn(PlxOID place) const {
  if (currentZone && place != CurrentZoneTemplateId()) return false;
  if (currentHome && place != currentHome->playerID) return false;
  return currentZone || currentHome;
}

// The place is read when the change is done, so the callback sees the new one. A reason without a
// code becomes DEFAULT_LOCATION_ERROR.
void SessionManager::Report(const Promise<>& change, const LocationCallback& callback) {
  change.Done(this, [this, callback] { callback.InvokeGuarded(CurrentPlace()); });
  change.Fail(this, [callback](const Reason& reason) {
    callback.InvokeGuarded(
        {.error = reason.Code() ? static_cast<Error>(*reason.Code()) : Error::DEFAULT_LOCATION_ERROR});
  });
}

// Being there is not enough: without a sync sign-in the whole journey runs again, which joins the
// server anew.
void SessionManager::EnterZone(PlxOID id, const LocationCallback& callback) {
  if (!IsIn(id) || !syncServer.isSignedIn) return Report(Travel(id), callback);
  previousLocation = CurrentZoneInstanceId();
  callback.InvokeGuarded(CurrentPlace());
}

// Needs a signed-in player. The active pet comes first and, in the player's own home, alone. With
// active pet 5, grown pet 6 and baby 7, the list is 5 at home and 5, 6 elsewhere.
List<PlxOID> SessionManager::PetsFor(PlxOID place) const {
  const auto player = Player();
  auto ids = List<PlxOID>::Create();
  if (player->activePlayerAvatar) ids.Add(player->activePlayerAvatar->oid);
  if (place == player->oid) return ids;
  for (const auto& pet : player->GetPlayerAvatarsImmediate()) {
    if (pet->state != PlxAvatar::STATE_BABY && !ids.Contains(pet->oid)) ids.Add(pet->oid);
  }
  return ids;
}

Promise<> SessionManager::Travel(PlxOID place) {
  if (!Player()) throw Rejected(Error::INIT_LOCATION_FAILED);
  const auto location = co_await OrElse(Ask<PlxInitLocationSvc>(place, PetsFor(place)), Error::INIT_LOCATION_FAILED);
  // The new place is recorded before the sync server is joined, so it stays even if joining fails.
  // EnterZone then still travels again, because a failed join leaves isSignedIn false.
  Arrive(*location);
  if (syncServer.isSignedIn && syncServer.host == location->syncServerIP && syncServer.port == location->syncServerPort)
    co_return;
  co_await JoinSyncServer({location->syncServerIP, location->syncServerPort, location->syncServerToken});
}

void SessionManager::Arrive(const PlxInitLocationSvc::PlxResponse& location) {
  // Must come before the fields below are replaced. It is the owner's id after a home, the zone's
  // template id after a zone, and empty on the first arrival.
  previousLocation = currentHome ? currentHome->playerID : CurrentZoneTemplateId();
  currentZone = location.zoneInstance;
  if (currentHome) currentHome->Cleanup();
  currentHome = location.home;
  currentLocation = nullptr;
  if (!currentHome) return;

  currentHome->InitializeMazes();
  const auto templates = ServiceManager::GetSessionContext()->AddService<TemplateCacheService>();
  for (const auto& property : currentHome->Properties()) {
    property->SetParent(currentHome);
    // Pieces need their templates, so each maze is completed when its own request is done; Arrive
    // does not wait for that.
    templates->Resolve(property->mazePieces).Done(property, &PlxPlayerMaze::InitializeMazePieces);
  }
}

Promise<> SessionManager::JoinSyncServer(SyncServer server) {
  // Logs out only from a server that is signed in and open. If that fails, closing the session
  // also clears the sign-in, so the next attempt skips the logout and connects directly.
  if (syncServer.isSignedIn && IsSyncServerOpen() && !co_await SyncLogout().Succeeds()) {
    CloseSyncServerSession();
    throw Rejected(Error::SYNC_LOGOUT_FAILED);
  }
  CloseSyncServerSession();
  co_await OrElse(OpenSession(syncSession, server.host, server.port), Error::SERVER_REFUSED_CONNECTION);
  co_await OrElse(Ask<PlxSyncLoginSvc>(Player()->oid, server.token, kMaxVisibility), Error::SYNC_LOGIN_FAILED);
  // Stored only after the login has succeeded, since SupplyReLogin uses this token as soon as
  // isSignedIn is set.
  syncServer = server;
  syncServer.isSignedIn = true;
  // Matches the limit just sent with the login. With an older 10 left here, SetMaxVisibility(10)
  // would send nothing while the server still used 35.
  currentVisibility = kMaxVisibility;
}

// The flag is cleared only after the server has answered, so a rejected logout leaves the player
// signed in.
Promise<> SessionManager::SyncLogout() {
  co_await Ask<PlxSyncLogoutSvc>(kPlainExit);
  syncServer.isSignedIn = false;
}

// A failed request leaves currentVisibility alone, so the same count can be asked for again.
Promise<> SessionManager::SetMaxVisibility(int count) {
  if (count == currentVisibility) co_return;
  if (co_await Ask<PlxUpdateUserMaxVisibleSvc>(Player()->oid, count).Succeeds()) currentVisibility = count;
}

// The building is pending from the moment of asking; GoInside and EnterBuilding clear it once they
// have the answer.
Promise<Ref<PlxEnterBuildingSvc::PlxResponse>> SessionManager::AskToEnter(PlxOID building, const Arrivals& arrivals) {
  pendingLocation = building;
  return New<ServiceManager>()->CallWith<PlxEnterBuildingSvc>(
      &RejectEntry, CurrentZoneInstanceId(), building, arrivals.petIds,
      CorvantaConversion::ToCorvantaPosition(arrivals.positions), CorvantaConversion::ToCorvantaQth(arrivals.rotations),
      arrivals.parentOrdinalPairs);
}

// The callback receives the surrounding zone or home, not the building. Asking for the current
// building sends no request.
void SessionManager::SetCurrentLocation(PlxOID building, const Arrivals& arrivals, const LocationCallback& callback) {
  if (building != currentLocation) return Report(GoInside(building, arrivals), callback);
  callback.InvokeGuarded(CurrentPlace());
}

Promise<> SessionManager::GoInside(PlxOID building, Arrivals arrivals) {
  const auto answer = co_await AskToEnter(building, arrivals);
  pendingLocation = nullptr;
  // Sent only in the first place after login, while there is no previous one. Nothing waits for
  // its answer.
  if (!previousLocation) New<ServiceManager>()->Call<PlxQuestEventInProgressSvc>();
  // An answer without a building id counts as a failure, and currentLocation keeps its old value.
  if (!answer->buildingID) throw Rejected(Error::NO_HANDLE);
  currentLocation = answer->buildingID;
}

// Hands the whole answer to the caller and does not compare with the current building. The failure
// handler only logs; the rejection still reaches the caller.
Promise<Ref<PlxEnterBuildingSvc::PlxResponse>> SessionManager::EnterBuilding(PlxOID building, Arrivals arrivals) {
  const auto answer =
      co_await AskToEnter(building, arrivals).Fail(kNoOwner, [] { Log::Error("Could not enter building"); });
  currentLocation = answer->buildingID;
  pendingLocation = nullptr;
  co_return answer;
}

}  // namespace pelluna
