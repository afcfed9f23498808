#pragma once

#include <string_view>

namespace pelluna {

/// Every object is on one of 32 layers. Cameras and physics queries choose layers with a bit mask.
struct Layer {
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRays = 2;
  static constexpr int kWater = 4;
  static constexpr int kUI = 5;
  static constexpr int kItems = 8;
  static constexpr int kGround = 9;
  static constexpr int kPets = 10;  ///< Vehicles too.
  static constexpr int kDebris = 11;
  static constexpr int kWalls = 12;
  static constexpr int kLargeItems = 13;
  static constexpr int kDropTargets = 14;
  static constexpr int kPlayer = 15;
  static constexpr int kNpc = 16;
  static constexpr int kBabies = 17;
  static constexpr int kMap = 18;
  static constexpr int kCameraCollider = 19;
  /// Interface that stands in the world and is drawn over its effects, by a camera of its own.
  static constexpr int kInWorldUI = 20;
  static constexpr int kCount = 32;

  static constexpr int kEverything = -1;
  static constexpr int Mask(int layer) { return static_cast<int>(1u << (layer & (kCount - 1))); }
  static constexpr bool InMask(int layer, int mask) { return (Mask(layer) & mask) != 0; }

  /// -1 for an unknown name. Case is ignored.
  static int FromName(std::string_view name);
  /// Empty for a layer without a name.
  static std::string_view Name(int layer);
};

}  // namespace pelluna
