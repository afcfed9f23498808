#pragma once

#include <array>
#include <map>

#include "engine/physics/Collider.h"

namespace pelluna::physics {

/// Which colliders take notice of one another.
class CollisionRules {
 public:
  bool Allow(const Fixture& a, const Fixture& b) const;

  bool AreLayersIgnored(int a, int b) const;
  void IgnoreLayers(int a, int b, bool ignore);
  void IgnorePair(const Weak<Collider>& a, const Weak<Collider>& b, bool ignore);

 private:
  using Key = std::pair<const Collider*, const Collider*>;

  std::array<int, Layer::kCount> ignoredLayers{};
  /// The values tell whether the addresses still mean the same colliders.
  std::map<Key, std::array<Weak<Collider>, 2>> ignoredPairs;
};

}  // namespace pelluna::physics
