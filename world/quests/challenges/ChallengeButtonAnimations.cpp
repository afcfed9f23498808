/*
 * Moves the button relative to its current place, so steps add up: entering and pressing shift it
 * by 6, and releasing and leaving take that back.
 */
#include "world/quests/challenges/ChallengeButtonAnimations.h"

namespace pelluna {

PELLUNA_COMPONENT(ChallengeButtonAnimations);

void ChallengeButtonAnimations::Nudge(float right) {
  Object()->SetLocalPosition(Object()->LocalPosition() + Vector3(right, 0, 0));
}

}  // namespace pelluna
