#pragma once

#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// The experience and play time that one level spans.
class PlxPlayerExperienceLevel : public PlxAssetContainer {
 public:
  int16_t level = 0;
  int minExperienceValue = 0;
  int maxExperienceValue = 0;
  int minPlayTimeMinutes = 0;
  int maxPlayTimeMinutes = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
