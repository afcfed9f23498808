#include "client/shell/places/InteriorBuildingController.h"

#include "client/session/settings/SceneSettings.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/world/PlxBuilding.h"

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

}  // namespace pelluna
