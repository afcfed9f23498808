/*
 * Banks passed time and pays it out in whole seconds, keeping the fraction.
 */
#include "minigames/common/Countdown.h"

namespace pelluna {

int Countdown::Advance(float seconds) {
  int ticks = 0;
  elapsed += seconds;
  while (counter >= 1 && elapsed >= 1.0f) {
    elapsed -= 1.0f;
    --counter;
    ++ticks;
  }
  return ticks;
}

}  // namespace pelluna
