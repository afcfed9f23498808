#pragma once

#include "client/shell/loaders/BaseLoader.h"

namespace pelluna {

class PlxBuilding;
class PlxZoneInstance;

/// Takes the player into a building of the current zone, without a move on the user server.
class BuildingInteriorLoader : public BaseLoader {
 public:
  /// Other players are hidden unless the building is a location of its own.
  void LoadBuilding(const Ref<PlxBuilding>& target, const Ref<PlxZoneInstance>& zone, bool location);

  void Start() override;

 protected:
  Promise<> AfterLoad(List<String> postLoadComponents) override;
  void Stay() override;

 private:
  Ref<PlxZoneInstance> zoneInstance;
  Ref<PlxBuilding> building;
  bool isLocation = false;
};

}  // namespace pelluna
