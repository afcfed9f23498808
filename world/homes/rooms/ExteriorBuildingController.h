#pragma once

#include "protocol/components/BaseController.h"
#include "protocol/model/world/PlxBuilding.h"

namespace pelluna {

/// A building of a zone, seen from outside. Its parent is the zone's controller.
class ExteriorBuildingController : public BaseController {
 public:
  static void Describe(Type<ExteriorBuildingController>& type);

  void EnterBuilding();

  Ref<PlxBuilding> building;
};

}  // namespace pelluna
