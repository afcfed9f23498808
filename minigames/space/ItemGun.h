#pragma once

#include "minigames/space/Item.h"

namespace pelluna::StarPlunder {

class GunSettings;

/// A cannon of the route, aimed as its setting says. The hero it takes in is fired on by the run; the gun puffs as he
/// comes in and as he leaves.
class ItemGun : public Gravity {
 public:
  static void Describe(Type<ItemGun>& type);
  void Init(const std::shared_ptr<Settings>& setting, const Weak<Effects>& effects,
            const Weak<SoundSheduler>& soundSheduler, const Tuning* constants) override;

  void land(const Weak<HeroMan>& hero, Vector2 landPoint) override;
  /// The shot that fires the seated hero on.
  void AutoShoot();
  const GunSettings& gun_settings() const;

  /// The hero seated in the gun, or none.
  Weak<HeroMan> hero;
};

}  // namespace pelluna::StarPlunder
