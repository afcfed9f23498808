#pragma once

#include "engine/render/Material.h"

namespace pelluna {

PELLUNA_ENUM(Blending, Opaque, Cutout, Alpha, Premultiplied, Additive, Multiply);

/// The settings that go together for one way of blending.
struct BlendPreset {
  static BlendPreset Of(Blending blending);

  void ApplyTo(RenderState& state) const;
  void ApplyTo(Material& material) const;

  BlendFactor source;
  BlendFactor destination;
  int queue;
  std::string_view keyword;
};

/// A new material for one of the names "toon", "plain" (no outline), "unlit", "glass" and "additive"; else none.
Ref<Material> StockMaterial(std::string_view name);

}  // namespace pelluna
