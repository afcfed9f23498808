/*
 * Decides whether two fixtures may touch, from a mask of ignored layers per layer and a map of
 * ignored collider pairs. Allow reads both; the other methods keep the masks symmetric and the
 * pairs keyed by sorted address, so the order of two arguments does not matter.
 */
#include "engine/physics/internal/CollisionRules.h"

#include <algorithm>

#include "core/diagnostics/Error.h"
#include "engine/physics/internal/Fixture.h"

namespace pelluna::physics {

bool CollisionRules::Allow(const Fixture& a, const Fixture& b) const {
  if (Layer::InMask(b.layer, ignoredLayers[a.layer])) return false;
  const auto found = ignoredPairs.find(std::minmax(a.collider, b.collider));
  // An address can be reused after its collider is gone, so a pair counts only while both weak
  // references live.
  return found == ignoredPairs.end() || !found->second[0] || !found->second[1];
}

bool CollisionRules::AreLayersIgnored(int a, int b) const {
  for (const int layer : {a, b}) {
    if (layer < 0 || layer >= Layer::kCount) throw OutOfRangeError("There is no layer {}", layer);
  }
  return Layer::InMask(b, ignoredLayers[a]);
}

void CollisionRules::IgnoreLayers(int a, int b, bool ignore) {
  if (AreLayersIgnored(a, b) == ignore) return;
  ignoredLayers[a] ^= Layer::Mask(b);
  // For a layer with itself, a second toggle would undo the first.
  if (a != b) ignoredLayers[b] ^= Layer::Mask(a);
}

void CollisionRules::IgnorePair(const Weak<Collider>& a, const Weak<Collider>& b, bool ignore) {
  std::erase_if(ignoredPairs, [](const auto& entry) { return !entry.second[0] || !entry.second[1]; });
  const Key key = std::minmax({a.Get(), b.Get()});
  if (ignore) {
    ignoredPairs[key] = {a, b};
  } else {
    ignoredPairs.erase(key);
  }
}

}  // namespace pelluna::physics
