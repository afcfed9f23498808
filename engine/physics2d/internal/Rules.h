#pragma once

#include <array>
#include <map>

#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Layer.h"

namespace pelluna::physics2d {

struct Piece;

/// Which 2D colliders take notice of one another.
class Rules {
 public:
  bool Allow(const Piece& a, const Piece& b) const;

  bool AreLayersIgnored(int a, int b) const;
  void IgnoreLayers(int a, int b, bool ignore);
  bool IsPairIgnored(const Collider2D* a, const Collider2D* b) const;
  void IgnorePair(const Weak<Collider2D>& a, const Weak<Collider2D>& b, bool ignore);

 private:
  using Key = std::pair<const Collider2D*, const Collider2D*>;

  std::array<int, Layer::kCount> ignoredLayers{};
  /// The values tell whether the addresses still mean the same colliders.
  std::map<Key, std::array<Weak<Collider2D>, 2>> ignoredPairs;
};

}  // namespace pelluna::physics2d
