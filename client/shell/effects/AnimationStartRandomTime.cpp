/*
 * Each time it is enabled, moves its animator on by a random time within the length of the current
 * state.
 */
#include "client/shell/effects/AnimationStartRandomTime.h"

#include "core/math/Random.h"
#include "engine/animation/Animator.h"

namespace pelluna {

PELLUNA_COMPONENT(AnimationStartRandomTime);

void AnimationStartRandomTime::OnEnable() {
  const auto animator = GetComponent<Animator>();
  if (!animator) return;
  animator->Advance(0);
  animator->Advance(Random::Shared().Range(0.0f, animator->CurrentState().length));
}

}  // namespace pelluna
