/*
 * Draws an outline by putting a material into the camera's list of effects and refreshing its
 * properties every frame. The base class creates the material when LateUpdate first needs it and
 * writes the shared values, then the subclass adds its own through SetEdgeProperties, for depth or
 * for normals. OnDisable takes the material out again.
 */
#include "client/shell/camera/SobelOutline.h"

#include "core/diagnostics/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace pelluna {

PELLUNA_COMPONENT(OutlineEffect);
PELLUNA_COMPONENT(SobelOutline);
PELLUNA_COMPONENT(SobelOutlineNoDepth);

void OutlineEffect::Describe(Type<OutlineEffect>& type) {
  using Self = OutlineEffect;
  type.Field("thickness", &Self::thickness).Field("sobelMix", &Self::sobelMix).Field("color", &Self::color);
}

void OutlineEffect::LateUpdate() {
  // A failed Attach leaves the effect null, so it is tried again, and logs again, in the next
  // frame.
  if (!effect && !Attach()) return;
  effect->SetFloat("_OutlineThickness", thickness);
  effect->SetFloat("_SobelMix", sobelMix);
  effect->SetColor("_OutlineColor", color);
  SetEdgeProperties(*effect);
}

bool OutlineEffect::Attach() {
  const Ref<Shader> shader = Shader::Find(ShaderName());
  if (!shader) {
    Log::Error("Failed to get shader '{}' for Sobel Outline Post-Processing", ShaderName());
    return false;
  }
  // The camera's list of effects is what the outline is drawn through.
  const auto camera = GetComponent<Camera>();
  if (!camera) {
    Log::Error("Failed to get PropertySheet for Sobel Outline Post-Processing effect.");
    return false;
  }
  // Set only once shader and camera are both there, because LateUpdate takes a non-null effect to
  // mean that it is attached.
  effect = New<Material>(shader);
  // The list shares this material, so what LateUpdate writes later reaches the camera without
  // another push.
  camera->effects.push_back(effect);
  return true;
}

void OutlineEffect::OnDisable() {
  if (const auto camera = GetComponent<Camera>()) std::erase(camera->effects, effect);
  // Null makes the next LateUpdate attach anew. If it were kept, a re-enabled outline would stay
  // off the camera's list.
  effect = nullptr;
}

void SobelOutline::Describe(Type<SobelOutline>& type) {
  using Self = SobelOutline;
  type.Field("depthMultiplier", &Self::depthMultiplier).Field("depthBias", &Self::depthBias);
  type.Field("depthBrightness", &Self::depthBrightness);
}

void SobelOutline::SetEdgeProperties(Material& material) const {
  material.SetFloat("_OutlineDepthMultiplier", depthMultiplier);
  material.SetFloat("_OutlineDepthBias", depthBias);
  material.SetFloat("_DepthBrightness", depthBrightness);
}

void SobelOutlineNoDepth::Describe(Type<SobelOutlineNoDepth>& type) {
  using Self = SobelOutlineNoDepth;
  type.Field("normalMultiplier", &Self::normalMultiplier).Field("normalBias", &Self::normalBias);
  type.Field("normalBrightness", &Self::normalBrightness);
}

void SobelOutlineNoDepth::SetEdgeProperties(Material& material) const {
  material.SetFloat("_OutlineNormalMultiplier", normalMultiplier);
  material.SetFloat("_OutlineNormalBias", normalBias);
  material.SetFloat("_NormalBrightness", normalBrightness);
}

}  // namespace pelluna
