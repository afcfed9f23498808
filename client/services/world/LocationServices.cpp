/*
 * Wraps the server's queries about zones and portals, and its commands on who may be in the
 * player's home, as one call per method. The component is no ServiceManager itself, so each
 * request goes out through a temporary one. No result is kept, so asking twice sends two requests.
 */
#include "client/services/world/LocationServices.h"

#include "client/session/ServiceManager.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "protocol/messages/commands/inventory/PlxManageHomeInvitationsSvc.h"
#include "protocol/messages/commands/session/PlxKickOutFromLocationSvc.h"
#include "protocol/messages/queries/reference/PlxGetAllZonesSvc.h"
#include "protocol/messages/queries/reference/PlxGetPortalsSvc.h"
#include "protocol/messages/queries/reference/PlxGetZonesSvc.h"

namespace pelluna {

PELLUNA_COMPONENT(LocationServices);

Weak<LocationServices> LocationServices::OfSessionRoot() {
  return GetSessionContext()->Object()->GetOrAddComponent<LocationServices>();
}

Promise<List<Ref<PlxZone>>> LocationServices::GetAllZones() {
  co_return (co_await New<ServiceManager>()->Call<PlxGetAllZonesSvc>())->zones;
}

Promise<Ref<PlxZone>> LocationServices::GetZoneById(PlxOID zoneId) {
  // The query takes a list, so one id is wrapped in it and the first zone of the answer is taken.
  co_return (co_await New<ServiceManager>()->Call<PlxGetZonesSvc>(List<PlxOID>{zoneId}))->zones.FirstOrDefault();
}

Promise<List<Ref<PlxPortal>>> LocationServices::GetPortals(PlxOID zoneId, PlxOID buildingId) {
  co_return (co_await New<ServiceManager>()->Call<PlxGetPortalsSvc>(zoneId, buildingId))->portals;
}

Promise<> LocationServices::ManageHomeInvitations(List<PlxOID> playerIds) {
  // The flags are fixed: this is the host's side, inviting, and the invitation is not permanent.
  co_await New<ServiceManager>()->Call<PlxManageHomeInvitationsSvc>(playerIds, /*isInviteOrAccept=*/true,
                                                                    /*isHost=*/true, /*permanent=*/false);
}

Promise<> LocationServices::KickFromLocation(List<PlxOID> playerIds) {
  // Checked before the request, so away from home the promise completes normally and the caller
  // cannot tell that nobody was put out.
  if (!ServiceManager::GetSession()->IAmHome()) co_return;
  const auto answer = co_await New<ServiceManager>()->Call<PlxKickOutFromLocationSvc>(playerIds);
  // A refusal comes as an ordinary answer with a false status, and becomes an exception here so
  // that callers need not check it.
  if (!answer->status) throw Rejected("The players were not put out");
}

}  // namespace pelluna
