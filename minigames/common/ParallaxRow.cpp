/*
 * Keeps a queue of tile places that grows at either end, each new tile one step beyond the last
 * one there, and works out heights and origins for backgrounds.
 */
#include "minigames/common/ParallaxRow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pelluna {

void ParallaxRow::Clean() {
  tiles.clear();
  rightAdded = 0;
  // On an empty row this puts a tile at -step, so the two calls after it land on 0 and on step.
  AddLeft();
  AddRight();
  AddRight();
}

void ParallaxRow::AddRight() {
  const float reference = tiles.empty() ? 0 : tiles.back().x;
  rightAdded += 1;
  tiles.push_back({reference + step, rightAdded % templates});
  stripX = reference;
}

void ParallaxRow::AddLeft() {
  const float reference = tiles.empty() ? 0 : tiles.front().x;
  const int m = std::abs(rightAdded - static_cast<int>(tiles.size()));
  // The outer remainder turns a full `templates` back into 0, so the picture stays in range when m
  // is a multiple of it.
  tiles.push_front({reference - step, (templates - m % templates) % templates});
  stripX = tiles.front().x;
}

void ParallaxRow::RemoveLeft() {
  if (!tiles.empty()) tiles.pop_front();
}

void ParallaxRow::Update(float firstScreenX, float lastScreenX, float screenWidth) {
  if (tiles.empty()) return;
  if (lastScreenX < screenWidth) {
    AddRight();
    if (tiles.size() > 4) RemoveLeft();
  } else if (firstScreenX > 0) {
    AddLeft();
  }
}

float ParallaxRow::FollowHeight(float cameraY, float rest, float bandLow, float bandHigh) {
  const float half = (bandHigh - bandLow) * 0.5f;
  // With a band from -10 to 10, a camera at 5 gives 0.5, so a rest of 1 becomes 3. A band without
  // height follows fully.
  const float follow = half > 0 ? std::clamp(std::abs(cameraY) / half, 0.0f, 1.0f) : 1.0f;
  return rest + (cameraY - rest) * follow;
}

float ParallaxRow::StepOrigin(float origin, float position, float width) {
  if (!(width > 0) || !std::isfinite(position)) return origin;
  // From origin 0 with width 10, position 25 gives 20. Position 20 gives 10, as exactly one width
  // away is still allowed.
  if (position > origin + width) return origin + (std::ceil((position - origin) / width) - 1) * width;
  if (position < origin - width) return origin - (std::ceil((origin - position) / width) - 1) * width;
  return origin;
}

}  // namespace pelluna
