#pragma once

#include <optional>

#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

class PlxObjectPosition;

/// A surprise placed in a building of a zone.
class PlxDynamicSurprise : public PlxAssetContainer {
 public:
  std::optional<DateTime> createDate;
  Ref<PlxObjectPosition> objectPosition;
  String rotation;
  PlxOID buildingId;
  PlxOID zoneId;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
