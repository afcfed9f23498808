#pragma once

#include "minigames/space/Item.h"

namespace pelluna::StarPlunder {

class PlanetSettings;

/// A planet of the route: sized to its setting, turned as the run turns it, puffing where the hero lands and jumps.
class Planet : public Gravity {
 public:
  static void Describe(Type<Planet>& type);
  void Init(const std::shared_ptr<Settings>& setting, const Weak<Effects>& effects,
            const Weak<SoundSheduler>& soundSheduler, const Tuning* constants) override;
  /// After the game's own update, so that the planet stands as the hero does in this frame.
  void LateUpdate() override;

  void land(const Weak<HeroMan>& hero, Vector2 landPoint) override;
  bool launch(const Weak<HeroMan>& hero) override;
  const PlanetSettings& planet_setting() const;
  /// How fast it turns now, as the run has it.
  float speed() const;

  /// Sets the turn that the run has reached for this planet.
  void Turn();
};

}  // namespace pelluna::StarPlunder
