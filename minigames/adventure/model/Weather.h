#pragma once

#include <functional>
#include <optional>

#include "core/math/Vector3.h"
#include "minigames/adventure/model/Chance.h"
#include "minigames/adventure/model/Levels.h"

namespace pelluna::PinselAdventure {

/// The water under the platforms: a level of 0 to 1 between two heights, moved towards a target at a fixed speed.
class Water {
 public:
  float minLevelPosY = -1.5f, maxLevelPosY = 0.6f;
  /// World units a second.
  float speed = 1;
  float normalizedLevel = 0;

  float AbsoluteLevel() const;
  float NormalizedSpeed() const;
  bool IsChanging() const { return changing; }
  bool IsRising() const { return changing && dir > 0; }
  bool IsLowering() const { return changing && dir < 0; }

  /// Starts moving to `target`, with this frame's first step taken at once; nothing when the level is within
  /// `closeEnough` of it. Gives whether the level was updated.
  bool ChangeLevel(float target, float seconds, float closeEnough);
  /// One frame of a running change; gives whether the level was updated.
  bool Step(float seconds);
  /// Level 0 at once.
  void Reset();

 private:
  bool changing = false;
  float target = 0;
  int dir = 1;
};

/// When it rains: a random pause after the first jump of a try, or a rock stood on for long, then a shower that
/// darkens the sky, raises the water, and clears again. The view plays what it is told through the callbacks.
class Rain {
 public:
  enum class Stage { Dry, Dark, Wet, Clearing };
  /// Seconds of darkness before the drops fall, and the wait of the clearing.
  static constexpr float kWaitTimer = 4.5f;
  static constexpr float kDark = kWaitTimer + 0.84f;

  /// The level's shower length and pause between showers.
  void SetLevel(const LevelData& level);
  void Reset();
  /// The first launch of a try: from now on the pause is counted, unless the level has no random rain.
  void CheckRain(Chance& chance);
  bool CanRain(bool paused, bool firstJump) const { return !paused && firstJump && stage == Stage::Dry; }
  /// Starts a shower if it can rain; gives its expected length, or 0.
  float StartRain(bool paused, bool firstJump);
  void Frame(float seconds, bool paused, bool firstJump, Chance& chance);

  bool IsRaining() const { return stage != Stage::Dry; }
  Stage GetStage() const { return stage; }
  bool IsChecking() const { return checking; }

  /// Thunder and the dark sky.
  std::function<void()> onStart;
  /// The drops' sound begins and the water rises to `target`.
  std::function<void(float target)> onRise;
  /// The drops stop and their sound fades.
  std::function<void()> onStop;
  /// The water sinks back.
  std::function<void()> onDrain;

 private:
  void Advance(Chance* chance);

  float duration = 5;
  RandomRange interval{15, 20};
  Stage stage = Stage::Dry;
  float left = 0;
  bool checking = false;
  std::optional<float> checkInterval;
};

/// The wind: a strength of -1 to 1 (towards +x when positive) that changes at random pauses.
class Wind {
 public:
  float maxWindForce = 3;

  void SetLevel(const LevelData& level) { interval = level.windChangeIntervalRange; }
  float WindForce() const { return normalizedSpeed * maxWindForce; }
  float NormalizedSpeed() const { return normalizedSpeed; }
  void SetNormalizedSpeed(float value);
  /// A new strength of up to half, and the count of the pause begins (it keeps one that runs).
  void Reset(Chance& chance);
  void CheckWind(Chance& chance);
  void Frame(float seconds, bool paused, Chance& chance);

  std::function<void(float)> onWindChanged;

 private:
  float normalizedSpeed = 0.5f;
  RandomRange interval{10, 20};
  bool checking = false;
  std::optional<float> checkInterval;
};

/// When the next bee comes in from the right.
class BeeSpawner {
 public:
  void SetLevel(const LevelData& level) { interval = level.beeSpawnIntervalRange; }
  /// Stops the count and begins it again, unless the level has no bees.
  void Reset(Chance& chance);
  /// Begins the count unless it runs, or a draw of the level's pause says that it has no bees.
  void CheckBee(Chance& chance);
  /// One frame; true when a bee is due now.
  bool Frame(float seconds, bool paused, Chance& chance);
  bool IsRunning() const { return running; }

 private:
  RandomRange interval{6, 9};
  bool running = false;
  std::optional<float> checkInterval;
};

/// A bee's flight and a knock-back's guard against a second hit of the same contact.
struct BeeFlight {
  /// Units a second towards -x.
  float speed = 5;
  float lifeTime = 10;
  /// One frame: how far it moves along x; the wind slows or speeds it.
  float Step(float seconds, float windSpeed);
  bool Alive() const { return lifeTime > 0; }
};

struct KnockBack {
  float force = 100;
  float touchTime = -1;
  /// False for a hit within half a second of the last one.
  bool Hit(float now);
  /// The impulse that throws the character up and 21 degrees to the right, or to the left.
  Vector3 Impulse(bool right) const;
};

}  // namespace pelluna::PinselAdventure
