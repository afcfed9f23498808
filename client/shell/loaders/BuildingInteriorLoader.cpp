/*
 * Loads a building's scenes and builds the root object of its interior. LoadBuilding must be
 * called before Start, which reads what it stores. Start lowers the session's visibility for
 * anything but a location, and Stay lifts it again if the load fails and the player remains
 * outside.
 */
#include "client/shell/loaders/BuildingInteriorLoader.h"

#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/shell/places/InteriorBuildingController.h"
#include "protocol/model/world/PlxBuilding.h"
#include "protocol/model/world/PlxZoneInstance.h"

namespace pelluna {

PELLUNA_COMPONENT(BuildingInteriorLoader);

void BuildingInteriorLoader::LoadBuilding(const Ref<PlxBuilding>& target, const Ref<PlxZoneInstance>& zone,
                                          bool location) {
  building = target;
  zoneInstance = zone;
  isLocation = location;
}

void BuildingInteriorLoader::Start() {
  if (!isLocation) Session()->SetMaxVisibility(1);
  ShowLoadingScreen();
  LoadScenes(building);
}

// The root is complete before the base adds the interface templates. The list passed in is not
// used.
Promise<> BuildingInteriorLoader::AfterLoad(List<String>) {
  const auto interior = SceneObject::Create("BuildingRoot")->AddComponent<InteriorBuildingController>();
  interior->SetId(building->oid);
  interior->SetParentBuilding(building);
  interior->zoneInstance = zoneInstance;
  interior->SetParentController(sessionContext);
  interior->originZone = originZone;
  interior->isWayBack = IsWayBack();
  return BaseLoader::AfterLoad(nullptr);
}

void BuildingInteriorLoader::Stay() {
  // An interior still in the scene means the player never left one, so the limit is kept.
  if (!FindInScene<InteriorBuildingController>()) Session()->SetMaxVisibility(SessionManager::kMaxVisibility);
  BaseLoader::Stay();
}

}  // namespace pelluna
