/*
 * Hands the object of a collider that enters the trigger to `game`, and does nothing when either
 * weak reference is empty.
 */
#include "minigames/candyrunner/HeroTrigger.h"

#include "minigames/candyrunner/Game.h"

namespace pelluna::SweetDash {

PELLUNA_COMPONENT(HeroTrigger);

void HeroTrigger::Describe(Type<HeroTrigger>& type) {
  type.Field("game", &HeroTrigger::game);
  type.Required("game");
}

void HeroTrigger::OnTriggerEnter2D(const Weak<Collider2D>& other) {
  if (other && game) game->Touch(other->Object());
}

}  // namespace pelluna::SweetDash
