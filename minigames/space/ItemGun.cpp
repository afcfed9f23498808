/*
 * Aims a cannon by its setting and shows the hero's arrival and departure. land remembers the hero
 * and starts the animation, and AutoShoot puffs and forgets him.
 */
#include "minigames/space/ItemGun.h"

#include "engine/animation/Animator.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "minigames/space/Space.h"

namespace pelluna::StarPlunder {

PELLUNA_COMPONENT(ItemGun);

void ItemGun::Describe(Type<ItemGun>& type) { type.Operation("AutoShoot", &ItemGun::AutoShoot); }

void ItemGun::Init(const std::shared_ptr<Settings>& setting, const Weak<Effects>& effects_,
                   const Weak<SoundSheduler>& soundSheduler_, const Tuning* constants_) {
  Item::Init(setting, effects_, soundSheduler_, constants_);
  // The setting's angle counts the opposite way to the engine's: a rotation of 30 becomes -30
  // about z.
  Object()->SetLocalRotation(Quaternion::Euler(0, 0, -gun_settings().rotation()));
  if (const auto circle = GetComponent<CircleCollider2D>()) circle->SetRadius(setting->radius() / SpaceRun::kScale);
}

// The cast is unchecked and the setting is not tested for null, so it is valid only after Init
// with a GunSettings.
const GunSettings& ItemGun::gun_settings() const { return static_cast<const GunSettings&>(*_setting); }

void ItemGun::land(const Weak<HeroMan>& seated, Vector2 at) {
  hero = seated;
  // Where he first touched the gun, not where he sits inside it.
  Effect("GunLandingCloud1", at, 0);
  // The trigger is set on landing, so the animation starts as he comes in, not when he is fired.
  if (const auto animator = GetComponent<Animator>()) animator->SetTrigger("shot");
}

void ItemGun::AutoShoot() {
  // The shot's cloud lies as the gun does.
  if (space) Effect("GunShotCloud", space->Run().HeroPosition(), -gun_settings().rotation());
  // Cleared even when there is no game to take the cloud's position from, so the gun does not go
  // on holding him.
  hero = nullptr;
}

}  // namespace pelluna::StarPlunder
