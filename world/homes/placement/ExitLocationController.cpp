#include "world/homes/placement/ExitLocationController.h"

#include "client/session/SessionManager.h"
#include "client/shell/loaders/ZoneLoader.h"
#include "client/shell/places/InteriorBuildingController.h"

namespace pelluna {

PELLUNA_COMPONENT(ExitLocationController);

void ExitLocationController::Describe(Type<ExitLocationController>& type) {
using Self = ExitLocationController;
type.Field("returnLocation", &Self::returnLocation).Field("returnRotation", &Self::returnRotation);
type.Operation("OnExit", &Self::OnExit);
}

void ExitLocationController::OnTriggerEnter(const Weak<Collider>& other) {
if (other->Object()->HasTag("Player")) OnExit();
}

void ExitLocationController::OnExit() {
const auto loader = ZoneLoader::LoadZone(GetSession()->CurrentZoneTemplateId());
if (const auto interior = FindInScene<InteriorBuildingController>()) loader->targetZoneInstance = interior->zoneInstance;
loader->doNotRestoreVisibility = true;
loader->landingPosition = returnLocation;
loader->landingRotation = returnRotation;
}

}  // namespace pelluna
