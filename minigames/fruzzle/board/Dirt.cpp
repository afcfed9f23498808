/*
 * Plays the end of a dirt tile: the splash state starts now, and the object is destroyed once the
 * clip's length has passed.
 */
#include "minigames/fruzzle/board/Dirt.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"

namespace pelluna::Fruzzle {

PELLUNA_COMPONENT(Dirt);

void Dirt::Describe(Type<Dirt>& type) {
  type.Field("animator", &Dirt::animator).Field("splashAnimation", &Dirt::splashAnimation);
  type.Required("splashAnimation");
}

void Dirt::SplashDirt() {
  Destroy(Object(), splashAnimation->Length());
  animator->SetInt("State", static_cast<int>(DirtStates::Splash));
}

}  // namespace pelluna::Fruzzle
