#pragma once

#include "core/math/Random.h"
#include "minigames/space/Item.h"

namespace pelluna {
class Template;
}  // namespace pelluna

namespace pelluna::StarPlunder {

class BottleSettings;

/// A bottle of the route, or the boss's chest, lying along the flight it was strung on. It comes to life a moment
/// after it appears, so that the bottles do not all move in step, and when the hero takes it, it goes with a sparkle
/// and the points it scored float up from it.
class Bottle : public Item {
 public:
  static void Describe(Type<Bottle>& type);
  void Init(const std::shared_ptr<Settings>& setting, const Weak<Effects>& effects,
            const Weak<SoundSheduler>& soundSheduler, const Tuning* constants) override;

  /// The hero took it, scoring `points` as shown at speed level `speedGame`.
  void shoot(int points, int speedGame);
  void TurnOnAnimator();
  const BottleSettings& bottle_settings() const;

 private:
  /// The floating label of its points.
  Ref<Template> scoreEffect;
  /// Longest wait before the bottle comes to life, in seconds.
  float wakeSeconds = 0.5f;
  /// Draws the waits, apart from the route's own generator.
  Random random;
};

}  // namespace pelluna::StarPlunder
