/*
 * Runs a place whose root is a building: the building supplies the assets, and its id fills both
 * id arguments when loading ends. SetParentBuilding must be called before OnStart, which reads the
 * building without a check.
 */
#include "client/shell/places/InteriorBuildingController.h"

#include "client/session/settings/SceneSettings.h"
#include "client/shell/loaders/ZoneLoader.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/world/PlxBuilding.h"
#include "protocol/model/world/PlxZone.h"
#include "protocol/model/world/PlxZoneInstance.h"

namespace pelluna {

PELLUNA_COMPONENT(InteriorBuildingController);

void InteriorBuildingController::SetParentBuilding(const Ref<PlxBuilding>& building) {
  parentBuilding = building;
  assetContainer = building;
}

void InteriorBuildingController::LoadGameOverComponents(const Weak<SceneObject>& parent) {
  if (settings) LoadCanvasComponents(settings->gameOverComponents, parent);
}

void InteriorBuildingController::OnStart() {
  OnEndLoading(parentBuilding->oid, parentBuilding->oid, nullptr, Vector3(), Quaternion::Identity(), nullptr, nullptr);
  LoadBackgroundMusic();
}

void InteriorBuildingController::GoBack() {
  // With no zone to return to, the base class decides where back leads.
  if (!zoneInstance) return SceneController::GoBack();
  const auto loader = ZoneLoader::LoadZone(zoneInstance->zone->oid);
  // LoadZone gets only the zone's id, so the particular instance is set on the loader it returns.
  loader->targetZoneInstance = zoneInstance;
  loader->MarkAsWayBack();
}

}  // namespace pelluna
