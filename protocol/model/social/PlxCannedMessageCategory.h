#pragma once

#include "core/text/String.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// A category of ready-made messages.
class PlxCannedMessageCategory : public PlxAssetContainer {
 public:
  String ptags;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
