/*
 * Starts the burst chosen by index through the animator's effectIndex parameter and schedules its
 * own object for removal, which happens even when no animator is bound.
 */
#include "minigames/candyrunner/CandyDieEffect.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

namespace pelluna::SweetDash {

PELLUNA_COMPONENT(CandyDieEffect);

void CandyDieEffect::Describe(Type<CandyDieEffect>& type) {
  type.Field("animator", &CandyDieEffect::animator);
  type.Operation("PlayAnimation", &CandyDieEffect::PlayAnimation);
}

void CandyDieEffect::PlayAnimation(int index) {
  if (animator) animator->SetInt("effectIndex", index);
  Destroy(Object(), 2);
}

}  // namespace pelluna::SweetDash
