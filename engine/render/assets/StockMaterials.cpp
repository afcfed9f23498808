/*
 * Turns a way of blending into matching blend factors, queue and shader keyword, which ApplyTo
 * writes to a material, and builds the named stock materials with their help.
 */
#include "engine/render/assets/StockMaterials.h"

namespace pelluna {

BlendPreset BlendPreset::Of(Blending blending) {
  using enum BlendFactor;
  switch (blending) {
    case Blending::Cutout: return {One, Zero, RenderQueue::kCutout, "_ALPHATEST_ON"};
    case Blending::Alpha: return {SrcAlpha, OneMinusSrcAlpha, RenderQueue::kTransparent, "_ALPHABLEND_ON"};
    case Blending::Premultiplied: return {One, OneMinusSrcAlpha, RenderQueue::kTransparent, "_ALPHAPREMULTIPLY_ON"};
    case Blending::Additive: return {SrcAlpha, One, RenderQueue::kTransparent, "_ALPHABLEND_ON"};
    // With a premultiplied source of 0.25 at alpha 0.5, a target of 0.8 becomes 0.25 * 0.8 + 0.8 *
    // 0.5 = 0.6.
    case Blending::Multiply: return {DstColor, OneMinusSrcAlpha, RenderQueue::kTransparent, "_ALPHAPREMULTIPLY_ON"};
    default: return {One, Zero, RenderQueue::kOpaque, ""};
  }
}

void BlendPreset::ApplyTo(RenderState& state) const {
  state.sourceBlend = source;
  state.destinationBlend = destination;
  // Opaque and Cutout replace the target outright and write depth; the others let it show through,
  // so they must not hide what is drawn behind them later.
  state.depthWrite = destination == BlendFactor::Zero;
}

void BlendPreset::ApplyTo(Material& material) const {
  ApplyTo(material.State());
  material.SetQueue(queue);
  // Sets all three, so that a material that goes from Cutout to Alpha does not keep _ALPHATEST_ON.
  for (std::string_view each : {"_ALPHATEST_ON", "_ALPHABLEND_ON", "_ALPHAPREMULTIPLY_ON"})
    material.SetKeyword(each, each == keyword);
}

Ref<Material> StockMaterial(std::string_view name) {
  if (name == "toon") return New<Material>("Toon");
  if (name == "unlit") return New<Material>("Unlit");
  if (name != "plain" && name != "glass" && name != "additive") return nullptr;
  const Ref<Material> material = New<Material>(name == "additive" ? "Flat" : "Toon");
  material->SetFloat("_Outline", 0);
  if (name != "plain") BlendPreset::Of(name == "glass" ? Blending::Alpha : Blending::Additive).ApplyTo(*material);
  return material;
}

}  // namespace pelluna
