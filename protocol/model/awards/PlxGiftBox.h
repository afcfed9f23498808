#pragma once

#include <optional>

#include "core/time/DateTime.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// The wrapping of a gift.
class PlxGiftBox : public PlxAssetContainer {
 public:
  std::optional<DateTime> createDate;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
