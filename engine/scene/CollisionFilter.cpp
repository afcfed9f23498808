/*
 * Keeps the ignored layers and collider pairs that Allow consults. Layer masks are symmetric, so a
 * lookup from either side agrees, and pairs are keyed with the lower address first.
 */
#include "engine/scene/CollisionFilter.h"

#include <algorithm>

#include "core/diagnostics/Error.h"

namespace pelluna {

bool CollisionFilter::AreLayersIgnored(int a, int b) const {
  for (const int layer : {a, b}) {
    if (layer < 0 || layer >= Layer::kCount) throw OutOfRangeError("There is no layer {}", layer);
  }
  return Layer::InMask(b, ignoredLayers[a]);
}

void CollisionFilter::IgnoreLayers(int a, int b, bool ignore) {
  if (AreLayersIgnored(a, b) == ignore) return;
  // Toggling is right only because the state is known to differ. For a layer with itself, a second
  // toggle would undo the first.
  ignoredLayers[a] ^= Layer::Mask(b);
  if (a != b) ignoredLayers[b] ^= Layer::Mask(a);
}

bool CollisionFilter::IsListed(const Counted* a, const Counted* b) const {
  const auto found = ignoredPairs.find(std::minmax(a, b));
  return found != ignoredPairs.end() && found->second[0] && found->second[1];
}

void CollisionFilter::IgnorePair(const Weak<Counted>& a, const Weak<Counted>& b, bool ignore) {
  // Drops pairs with a dead collider, so they don't pile up.
  std::erase_if(ignoredPairs, [](const auto& entry) { return !entry.second[0] || !entry.second[1]; });
  const Key key = std::minmax({a.Get(), b.Get()});
  if (ignore) {
    ignoredPairs[key] = {a, b};
  } else {
    ignoredPairs.erase(key);
  }
}

}  // namespace pelluna
