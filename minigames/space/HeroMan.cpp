/*
 * Passes the hero's touches on to the game and times his shot. Triggers and solid contacts both
 * end in Space::Collision, and shoot schedules two blasts and the end of the shot by delayed
 * calls.
 */
#include "minigames/space/HeroMan.h"

#include "minigames/space/Item.h"
#include "minigames/space/Space.h"

namespace pelluna::StarPlunder {

PELLUNA_COMPONENT(HeroMan);

void HeroMan::Describe(Type<HeroMan>& type) {
  using Self = HeroMan;
  type.Field("space", &Self::space).Field("leftAt", &Self::leftAt).Field("rightAt", &Self::rightAt);
  type.Field("endAt", &Self::endAt);
  type.Operation("leftShotEffect", &Self::leftShotEffect).Operation("rightShotEffect", &Self::rightShotEffect);
  type.Operation("endShoot", &Self::endShoot);
  type.Required("space");
}

void HeroMan::OnTriggerEnter2D(const Weak<Collider2D>& other) {
  if (!other || !space) return;
  const Vector3 at = other->Object()->Position();
  // A trigger brings just the collider and no contact point, so the position of the touched object
  // stands in for it.
  space->Collision(other->Object()->GetComponent<Item>(), {at.x, at.y});
}

void HeroMan::OnContactEnter2D(const Contact2D& contact) {
  if (!contact.other || !space || contact.points.empty()) return;
  space->Collision(contact.other->Object()->GetComponent<Item>(), contact.points.front().point);
}

void HeroMan::shoot() {
  // A shot already playing runs on; its blasts are not doubled.
  if (std::exchange(_isShoot, true)) return;
  // All three delays count from now, not from one another: by default the blasts come at 0.08 and
  // 0.2 seconds and the end at 0.35.
  CallAfter(leftAt, &HeroMan::leftShotEffect);
  CallAfter(rightAt, &HeroMan::rightShotEffect);
  CallAfter(endAt, &HeroMan::endShoot);
}

void HeroMan::leftShotEffect() { ShotSound(); }

void HeroMan::rightShotEffect() { ShotSound(); }

// Until this runs, further calls of shoot do nothing.
void HeroMan::endShoot() { _isShoot = false; }

void HeroMan::ShotSound() {
  // A draw of 0.6 gives 2.4, cut to 2, so "Shoot3" plays.
  if (SoundSheduler* sounds = space ? space->Sounds() : nullptr)
    sounds->PlaySound("Shoot" + std::to_string(1 + static_cast<int>(random.Value() * 4)));
}

}  // namespace pelluna::StarPlunder
