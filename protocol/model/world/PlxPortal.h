#pragma once

#include "protocol/model/templates/PlxRuleContainer.h"

namespace pelluna {

class PlxPoi;

/// A passage between two points of interest.
class PlxPortal : public PlxRuleContainer {
 public:
  Ref<PlxPoi> fromPoi;
  PlxOID fromPoiID;
  Ref<PlxPoi> toPoi;
  PlxOID toPoiID;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
