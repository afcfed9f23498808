#pragma once

#include <optional>

#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// A tagged group of assets inside a template.
class PlxAssetPackage : public PlxAssetContainer {
 public:
  String pTag;
  std::optional<DateTime> createDate;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
