/*
 * Keeps three background tiles around the camera and picks their variants. UpdatePosition lets
 * ParallaxRow move the origin and redraws the slots only when it has moved. Each variant depends
 * on the salt and the global tile index alone, so a tile looks the same whenever it returns.
 */
#include "minigames/adventure/model/ParallaxLayer.h"

#include <cmath>

#include "core/math/Random.h"
#include "minigames/common/ParallaxRow.h"

namespace pelluna::PinselAdventure {

namespace {

/// A hash of a text that is the same on every machine.
int64_t HashOf(const std::string& text) {
  uint64_t hash = 14695981039346656037ull;
  for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  // The shift clears the top bit, so the seed is not negative.
  return static_cast<int64_t>(hash >> 1);
}

}  // namespace

ParallaxLayer::ParallaxLayer(float multiplier, float length, float originX, int variants, std::string salt)
    : multiplier(multiplier), length(length), curPositionX(originX), variants(variants), salt(std::move(salt)) {
  UpdateTiles();
}

int ParallaxLayer::Index() const { return length > 0 ? static_cast<int>(std::nearbyint(curPositionX / length)) : 0; }

float ParallaxLayer::UpdatePosition(float cameraPosX) {
  const float x = curPositionX + multiplier * cameraPosX;
  const float rel = (1 - multiplier) * cameraPosX;
  const float moved = ParallaxRow::StepOrigin(curPositionX, rel, length);
  if (moved != curPositionX) {
    curPositionX = moved;
    UpdateTiles();
  }
  return x;
}

void ParallaxLayer::UpdateTiles() {
  if (variants < 2) {
    slots = {0, 0, 0};
    return;
  }
  for (int s = 0; s < 3; ++s) {
    // Index 4 covers tiles 3, 4 and 5; one step on, tiles 4 and 5 keep their variants in new
    // slots.
    const int k = Index() + s - 1;
    Random draw(HashOf(salt + std::to_string(k)));
    slots[s] = draw.Range(0, variants);
  }
}

}  // namespace pelluna::PinselAdventure
