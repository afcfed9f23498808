#pragma once

#include "core/text/String.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// The look of a property.
class PlxHomeTheme : public PlxAssetContainer {
 public:
  String name;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
