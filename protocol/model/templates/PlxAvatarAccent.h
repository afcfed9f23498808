#pragma once

#include "core/text/String.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// A visual trait that a pet can carry in one of its accent slots.
class PlxAvatarAccent : public PlxAssetContainer {
 public:
  static constexpr int16_t RARITY_STANDARD = 0;
  static constexpr int16_t RARITY_COMMON = 1;
  static constexpr int16_t RARITY_UNCOMMON = 2;
  static constexpr int16_t RARITY_RARE = 3;
  static constexpr int16_t RARITY_SUPER_RARE = 4;

  int16_t accentType = 0;  ///< The slot, 1 to 10.
  int16_t rarityType = 0;  ///< One of the constants above.
  double rarity = 0;
  String description;
  bool isTransferable = false;
  bool isReflective = false;
  bool inheritColor = false;
  String param;
  int16_t poolType = 0;  ///< 1 marks a special accent, which comes from neither parent.

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
