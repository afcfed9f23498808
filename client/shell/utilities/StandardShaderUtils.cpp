/*
 * Switches a material's blending, depth writing, shader keywords and queue together, from a table
 * indexed by BlendMode.
 */
#include "client/shell/utilities/StandardShaderUtils.h"

#include <array>

#include "engine/render/Material.h"
#include "engine/render/RenderState.h"

namespace pelluna {
namespace {

enum BlendFactor { kZero = 0, kOne = 1, kSourceAlpha = 5, kOneMinusSourceAlpha = 10 };

struct ModeSettings {
  BlendFactor source;
  BlendFactor destination;
  bool writesDepth;
  int queue;
};

/// In the order of BlendMode.
constexpr std::array<ModeSettings, 4> kModes{{
    {kOne, kZero, true, -1},
    {kOne, kZero, true, 2450},
    {kSourceAlpha, kOneMinusSourceAlpha, false, 3000},
    {kOne, kOneMinusSourceAlpha, false, 3000},
}};

}  // namespace

void StandardShaderUtils::ChangeRenderMode(const Ref<Material>& material, BlendMode mode) {
  const auto index = static_cast<size_t>(mode);
  // A value outside the table leaves the material unchanged.
  if (index >= kModes.size()) return;
  const ModeSettings& settings = kModes[index];
  material->SetInt("_SrcBlend", settings.source);
  material->SetInt("_DstBlend", settings.destination);
  material->SetInt("_ZWrite", settings.writesDepth ? 1 : 0);
  // Every keyword is set on each call, so that none lingers from an earlier mode; Opaque turns all
  // three off. Fade multiplies the colour by alpha when blending, while Transparent adds it as it
  // is and so needs it premultiplied.
  material->SetKeyword("_ALPHATEST_ON", mode == BlendMode::Cutout);
  material->SetKeyword("_ALPHABLEND_ON", mode == BlendMode::Fade);
  material->SetKeyword("_ALPHAPREMULTIPLY_ON", mode == BlendMode::Transparent);
  material->SetQueue(settings.queue);
}

}  // namespace pelluna
