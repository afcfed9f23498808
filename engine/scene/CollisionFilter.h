#pragma once

#include <array>
#include <map>

#include "core/object/Ref.h"
#include "engine/scene/Layer.h"

namespace pelluna {

/// Which colliders of one physics world take notice of one another: not those on layers that ignore each other, nor
/// a pair that was told to ignore each other. The 3D and the 2D worlds keep one each.
class CollisionFilter {
 public:
  /// `Part` is a world's side of a collider, with its `layer` and its `collider`.
  template <class Part>
  bool Allow(const Part& a, const Part& b) const {
    return !Layer::InMask(b.layer, ignoredLayers[a.layer]) && !IsPairIgnored(a.collider, b.collider);
  }

  bool AreLayersIgnored(int a, int b) const;
  void IgnoreLayers(int a, int b, bool ignore);

  bool IsPairIgnored(const Counted* a, const Counted* b) const { return !ignoredPairs.empty() && IsListed(a, b); }
  void IgnorePair(const Weak<Counted>& a, const Weak<Counted>& b, bool ignore);

 private:
  using Key = std::pair<const Counted*, const Counted*>;

  bool IsListed(const Counted* a, const Counted* b) const;

  std::array<int, Layer::kCount> ignoredLayers{};
  /// The values tell whether the addresses still mean the same colliders.
  std::map<Key, std::array<Weak<Counted>, 2>> ignoredPairs;
};

}  // namespace pelluna
