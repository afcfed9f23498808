/*
 * Sends the player from a zone into one of its buildings by handing the building and the zone's
 * instance to a loader; EnterBuilding needs a ZoneController as parent, since the instance comes
 * from there.
 */
#include "world/homes/rooms/ExteriorBuildingController.h"

#include "client/shell/loaders/BuildingInteriorLoader.h"
#include "client/shell/places/ZoneController.h"

namespace pelluna {

PELLUNA_COMPONENT(ExteriorBuildingController);

void ExteriorBuildingController::Describe(Type<ExteriorBuildingController>& type) {
  type.Operation("EnterBuilding", &ExteriorBuildingController::EnterBuilding);
}

void ExteriorBuildingController::EnterBuilding() {
  BaseLoader::Add<BuildingInteriorLoader>()->LoadBuilding(
      building, ParentController().As<ZoneController>()->ZoneInstance(), false);
}

}  // namespace pelluna
