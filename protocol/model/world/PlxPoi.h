#pragma once

#include "core/text/String.h"
#include "protocol/model/templates/PlxRuleContainer.h"

namespace pelluna {

class PlxPosition;

/// A point of interest: the end of a portal, the target of an announcement.
class PlxPoi : public PlxRuleContainer {
 public:
  PlxOID zoneID;
  PlxOID buildingID;
  Ref<PlxPosition> position;
  String rotation;
  PlxOID objectID;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
