/*
 * Loads one zone, either from a click or as a step on a guided path to a destination. All the ways
 * in share Travel, which starts no loader when the player is in that zone already. Execute and
 * Tutorial report the step as reached once the journey has been started, not when it is over.
 */
#include "client/shell/hud/TravelToZone.h"

#include "client/session/SessionManager.h"
#include "client/session/settings/Destination.h"
#include "client/shell/loaders/ZoneLoader.h"
#include "client/shell/places/ArcadeWindow.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "protocol/model/PlxOID.h"
#include "protocol/model/geometry/CorvantaConversion.h"

namespace pelluna {

PELLUNA_COMPONENT(TravelToZone);

void TravelToZone::Describe(Type<TravelToZone>& type) {
  using Self = TravelToZone;
  type.Field("zoneId", &Self::zoneId)
      .Field("destinationName", &Self::destinationName)
      .Operation("OnClick", &Self::OnClick);
}

void TravelToZone::OnClick() { Travel(); }

Weak<ZoneLoader> TravelToZone::Travel() {
  const PlxOID zone(zoneId);
  return GetSession()->CurrentZoneTemplateId() == zone ? nullptr : ZoneLoader::LoadZone(zone);
}

bool TravelToZone::DestinationFound(const Ref<Destination>& destination) {
  // While an ArcadeWindow can be found, this button does not claim the arcade zone, even if its
  // name matches.
  if (destination->type == "Zone" && destination->name == "Location.Zone.Arcade" && ArcadeWindow::Find()) return false;
  return destination->name == destinationName;
}

Routine TravelToZone::Execute(List<Ref<Destination>>, Ref<Destination> current) {
  // Without a loader there is nothing to land, so the position goes unused.
  if (const Weak<ZoneLoader> loader = Travel())
    loader->landingPosition = CorvantaConversion::ToVexoVector3(current->position);
  Reached();
  co_return;
}

Routine TravelToZone::Tutorial(List<Ref<Destination>>, Ref<Destination>, Ref<PointerEvent>) {
  OnClick();
  Reached();
  co_return;
}

}  // namespace pelluna
