#include "minigames/space/HeroMan.h"

#include "minigames/space/Space.h"

namespace pelluna::StarPlunder {

PELLUNA_COMPONENT(HeroMan);

void HeroMan::Describe(Type<HeroMan>& type) {
  type.Field("space", &HeroMan::space);
  type.Required("space");
}

void HeroMan::OnTriggerEnter2D(const Weak<Collider2D>& other) {
  if (!other || !space) return;
  const Vector3 at = other->Object()->Position();
  space->Collision(other->Object(), {at.x, at.y});
}

void HeroMan::OnContactEnter2D(const Contact2D& contact) {
  if (!contact.other || !space || contact.points.empty()) return;
  space->Collision(contact.other->Object(), contact.points.front().point);
}

}  // namespace pelluna::StarPlunder
