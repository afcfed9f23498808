#pragma once

#include "protocol/model/geometry/PlxDimensions.h"
#include "protocol/model/templates/PlxRuleContainer.h"
#include "protocol/model/world/PlxBuilding.h"

namespace pelluna {

/// A zone template.
class PlxZone : public PlxRuleContainer {
 public:
  Ref<PlxDimensions> dimensions;
  List<Ref<PlxBuilding>> buildings;
  String ptag;
  int capacity = 0;
  PlxOID parentID;
  bool isMapped = false;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
