#pragma once

#include <vector>

#include "minigames/adventure/model/Chance.h"

namespace pelluna::PinselAdventure {

/// Whether a contact is a landing: no contact point higher than a third of the character's height above its origin.
bool IsLanding(const std::vector<float>& pointHeightsAboveOrigin, float halfHeight);

/// A lily pad that fades under the character and vanishes; the time stood on it adds up over visits.
struct LilyWear {
  float breakTime = 6;
  float touchTime = 0;
  bool gone = false;
  /// One physics step stood on; false when nothing changed (before the first jump, or while paused).
  bool Stay(float seconds, bool firstJump, bool paused);
  float Alpha() const;
  void Reset() { touchTime = 0, gone = false; }
};

/// A mushroom cap that shrinks in three steps under the character and vanishes.
struct CapWear {
  /// A third of the level's break time.
  float breakTime = 5.0f / 3;
  float touchTime = 0;
  int stage = 3;
  /// One physics step stood on; true when a stage broke off.
  bool Stay(float seconds, bool firstJump, bool paused);
  bool Gone() const { return stage <= 0; }
  /// The cap's scale against its whole size.
  float Scale() const { return (static_cast<float>(stage) - 1) / 3 * 0.5f + 0.5f; }
  void Reset() { touchTime = 0, stage = 3; }
};

/// A rock that calls the rain after ten seconds of standing on it in all.
struct RockWait {
  float rainOnInactivityTime = 10;
  float touchTime = 0;
  /// One physics step stood on while it can rain; true when the rain should be asked to start.
  bool Stay(float seconds, bool canRain);
};

/// A log's swing between its own x and its target: the share of the way, there and back.
struct LogDrift {
  float speed = 0.25f;
  float p = 0;
  int dir = 1;
  float Step(float seconds);
  void Reset() { p = 0, dir = 1; }
};

/// The random arrangement of the caps on a tree, made once a build.
struct CapPlace {
  bool enabled = true;
  float angle = 0;
  float y = 0;
};
std::vector<CapPlace> TreeLayout(int caps, float firstHeight, Chance& chance);

}  // namespace pelluna::PinselAdventure
