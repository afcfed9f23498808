#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/model/templates/PlxRuleContainer.h"

namespace pelluna {

class PlxDimensions;
class PlxPosition;
class PlxRoom;

/// A building of a zone. The arcade lists its games as buildings too.
class PlxBuilding : public PlxRuleContainer {
 public:
  Ref<PlxPosition> position;
  Ref<PlxDimensions> dimensions;
  List<Ref<PlxRoom>> rooms;
  String spawnPoint;
  PlxOID zoneID;
  int featured = 0;  ///< 1 marks the arcade's game of the day.
  int spotlight = 0;
  int bonus = 0;  ///< The featured game's bonus, in percent.

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
