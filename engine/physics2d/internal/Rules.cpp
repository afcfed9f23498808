/*
 * Decides whether two colliders take notice of one another, from a mask of ignored layers for each
 * layer and a map of ignored pairs. Pairs are keyed by sorted addresses, so the order of arguments
 * is free.
 */
#include "engine/physics2d/internal/Rules.h"

#include <algorithm>

#include "core/diagnostics/Error.h"
#include "engine/physics2d/internal/Parts.h"

namespace pelluna::physics2d {

bool Rules::Allow(const Piece& a, const Piece& b) const {
  return !Layer::InMask(b.layer, ignoredLayers[a.layer]) && !IsPairIgnored(a.collider, b.collider);
}

bool Rules::IsPairIgnored(const Collider2D* a, const Collider2D* b) const {
  if (ignoredPairs.empty()) return false;
  const auto found = ignoredPairs.find(std::minmax(a, b));
  return found != ignoredPairs.end() && found->second[0] && found->second[1];
}

bool Rules::AreLayersIgnored(int a, int b) const {
  for (const int layer : {a, b}) {
    if (layer < 0 || layer >= Layer::kCount) throw OutOfRangeError("There is no layer {}", layer);
  }
  return Layer::InMask(b, ignoredLayers[a]);
}

void Rules::IgnoreLayers(int a, int b, bool ignore) {
  if (AreLayersIgnored(a, b) == ignore) return;
  // Flipping is right only because the bits are known to differ from `ignore`. Both masks change,
  // so Allow can look in one; a layer paired with itself is flipped once, as a second flip would
  // undo it.
  ignoredLayers[a] ^= Layer::Mask(b);
  if (a != b) ignoredLayers[b] ^= Layer::Mask(a);
}

void Rules::IgnorePair(const Weak<Collider2D>& a, const Weak<Collider2D>& b, bool ignore) {
  std::erase_if(ignoredPairs, [](const auto& entry) { return !entry.second[0] || !entry.second[1]; });
  const Key key = std::minmax({a.Get(), b.Get()});
  if (ignore) {
    ignoredPairs[key] = {a, b};
  } else {
    ignoredPairs.erase(key);
  }
}

}  // namespace pelluna::physics2d
