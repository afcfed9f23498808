/*
 * Adds up the time stood on lilies, caps and rocks, swings logs and lays out the caps of trees.
 * The Stay methods take one physics step each and report through their result what the caller has
 * to act on.
 */
#include "minigames/adventure/model/Wear.h"

#include <algorithm>
#include <cmath>

namespace pelluna::PinselAdventure {

// An empty list counts as a landing.
bool IsLanding(const std::vector<float>& pointHeightsAboveOrigin, float halfHeight) {
  return std::none_of(pointHeightsAboveOrigin.begin(), pointHeightsAboveOrigin.end(),
                      [&](float height) { return height > halfHeight * 2 / 3; });
}

bool LilyWear::Stay(float seconds, bool firstJump, bool paused) {
  if (!firstJump || paused || gone) return false;
  touchTime += seconds;
  // The step that uses up the lily still returns true; later ones return false.
  if (touchTime >= breakTime) gone = true;
  return true;
}

float LilyWear::Alpha() const { return breakTime > 0 ? std::clamp(1 - touchTime / breakTime, 0.0f, 1.0f) : 0; }

bool CapWear::Stay(float seconds, bool firstJump, bool paused) {
  if (!firstJump || paused || Gone()) return false;
  touchTime += seconds;
  if (touchTime < breakTime) return false;
  // The excess carries over into the next stage instead of being lost.
  touchTime -= breakTime;
  stage -= 1;
  return true;
}

bool RockWait::Stay(float seconds, bool canRain) {
  if (!canRain) return false;
  touchTime += seconds;
  return touchTime >= rainOnInactivityTime;
}

float LogDrift::Step(float seconds) {
  p += seconds * speed * static_cast<float>(dir);
  if (p < 0 || p > 1) {
    p = std::clamp(p, 0.0f, 1.0f);
    dir = -dir;
  }
  return p;
}

std::vector<CapPlace> TreeLayout(int caps, float firstHeight, Chance& chance) {
  std::vector<CapPlace> places(std::max(caps, 0));
  float h = firstHeight - 0.42f + chance.Signed() * 0.25f;
  for (int i = 0; i < caps; ++i) {
    const float r1 = chance.Signed();
    CapPlace& place = places[i];
    // Each cap makes its own draw, so several can be off. The right side is at least 1, so cap 0
    // stays on. With 4 caps, a draw of 0.3 gives 2 and turns off cap 2 only if made for it.
    place.enabled = i != static_cast<int>(std::floor(std::abs(r1) * static_cast<float>(caps) + 1));
    // A cap that is off adds no height, so the next one closes the gap.
    if (!place.enabled) continue;
    place.angle = chance.Signed() * 45;
    place.y = h;
    h += std::abs(chance.Signed() * 0.21f) + 1.8f;
  }
  return places;
}

}  // namespace pelluna::PinselAdventure
