#pragma once

#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// A kind of player container.
class PlxPlayerContainerType : public PlxAssetContainer {
 public:
  bool userStore = false;
  int maxCapacity = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
