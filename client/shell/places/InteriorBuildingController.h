#pragma once

#include "client/shell/places/SceneController.h"

namespace pelluna {

class PlxBuilding;
class PlxZoneInstance;

/// The root of a building's inside, and of a mini-game.
class InteriorBuildingController final : public SceneController {
 public:
  const Ref<PlxBuilding>& ParentBuilding() const { return parentBuilding; }
  void SetParentBuilding(const Ref<PlxBuilding>& building);
  void LoadGameOverComponents(const Weak<SceneObject>& parent);

  /// The zone that the building stands in.
  Ref<PlxZoneInstance> zoneInstance;

 private:
  void OnStart() override;
  /// Out into the zone again.
  void GoBack() override;

  Ref<PlxBuilding> parentBuilding;
};

}  // namespace pelluna
