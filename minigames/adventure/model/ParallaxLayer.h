#pragma once

#include <array>
#include <string>

namespace pelluna::PinselAdventure {

/// One endless layer of the background: three tiles side by side whose origin moves on by whole tile widths as the
/// camera goes, each slot showing the variant that a seeded draw gives for that stretch, the same for the whole run.
class ParallaxLayer {
 public:
  /// `salt` tells runs apart; a layer with fewer than two variants draws nothing.
  ParallaxLayer(float multiplier, float length, float originX, int variants, std::string salt);

  /// Follows the camera; gives the layer's x, from the origin before this step's move.
  float UpdatePosition(float cameraPosX);
  /// The variant of each slot.
  const std::array<int, 3>& Slots() const { return slots; }
  float OriginX() const { return curPositionX; }
  float Length() const { return length; }
  /// The global index of the middle tile.
  int Index() const;

 private:
  void UpdateTiles();

  float multiplier;
  float length;
  float curPositionX;
  int variants;
  std::string salt;
  std::array<int, 3> slots{};
};

}  // namespace pelluna::PinselAdventure
