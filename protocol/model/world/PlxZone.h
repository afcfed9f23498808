/*
 * Declares a zone template as plain data, whose own six fields travel after those of its base
 * PlxRuleContainer.
 */
#pragma once

#include "protocol/model/templates/PlxRuleContainer.h"

namespace pelluna {

class PlxBuilding;
class PlxDimensions;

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
