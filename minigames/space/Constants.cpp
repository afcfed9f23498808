/*
 * Offers some of the values inherited from Tuning to the scene as fields; a value not named in
 * Describe keeps the default that Tuning gives it.
 */
#include "minigames/space/Constants.h"

namespace pelluna::StarPlunder {

PELLUNA_COMPONENT(Constants);

void Constants::Describe(Type<Constants>& type) {
  using Self = Constants;
  type.Field("SCREEN_WIDTH", &Self::SCREEN_WIDTH).Field("SCREEN_HEIGHT", &Self::SCREEN_HEIGHT);
  type.Field("PI_180", &Self::PI_180).Field("_180_PI", &Self::_180_PI).Field("TWO_PI", &Self::TWO_PI);
  type.Field("BOSS_BOTTLE_ID", &Self::BOSS_BOTTLE_ID);
  type.Field("BOTTLE_RADIUS", &Self::BOTTLE_RADIUS).Field("BOTTLE_BOSS_RADIUS", &Self::BOTTLE_BOSS_RADIUS);
}

}  // namespace pelluna::StarPlunder
