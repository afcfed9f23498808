#pragma once

#include <cstddef>
#include <functional>

#include "engine/assets/AssetContext.h"
#include "engine/render/Mesh.h"

namespace pelluna::modelling {

/// The models that the process has built from their descriptions, so that content that is loaded again, such as a
/// place that the player comes back to, is copied instead of built anew. An entry is found by the description, the
/// file that wrote it and the palette, and serves only while what its build loaded is the same: every model that it
/// used has the same data, and the materials that it named load again and are shared between its parts as they were.
/// Each load gets a mesh of its own. The least recently used entries go beyond the budget, which is none at first, so
/// that a program that does not ask for the cache holds no more memory than before.
class ModelCache {
 public:
  struct Counts {
    size_t built = 0;
    size_t copied = 0;
  };

  using Build = std::function<Ref<Mesh>(AssetContext&)>;
  /// What `build` makes of `value`, which it reads through the context that it is given. A build that throws leaves
  /// nothing behind.
  static Ref<Mesh> Get(const ContentValue& value, AssetContext& context, const Build& build);

  /// In bytes of mesh data, for a program that loads the same places many times, as a test program does.
  static void SetBudget(size_t bytes);
  static void Clear();
  /// Of the mesh data held.
  static size_t Bytes();
  static Counts Count();
};

}  // namespace pelluna::modelling
