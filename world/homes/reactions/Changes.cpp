/*
 * Animates a colour, a scale or a shader number to a changed value and back, as content calls
 * Change and Reset by name. Each class records its starting value when it is created or started,
 * and Reset returns to that record. A new run first cancels the object's tweens, so a Reset may
 * interrupt a Change.
 */
#include "world/homes/reactions/Changes.h"

#include "client/shell/utilities/StandardShaderUtils.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace pelluna {

PELLUNA_COMPONENT(ReversibleChange);
PELLUNA_COMPONENT(ChangeMaterialColor);
PELLUNA_COMPONENT(ChangeObjectScale);
PELLUNA_COMPONENT(ChangeShaderFloat);

void ReversibleChange::Describe(Type<ReversibleChange>& type) {
  using Self = ReversibleChange;
  type.Field("duration", &Self::duration).Operation("Change", &Self::Change);
  type.Operation("Reset", &Self::Reset);
}

void ChangeMaterialColor::Describe(Type<ChangeMaterialColor>& type) {
  using Self = ChangeMaterialColor;
  type.Field("changedValue", &Self::changedValue);
}

// Without a renderer the field stays null, and Change and Reset then do nothing.
void ChangeMaterialColor::Start() {
  renderer = GetComponent<Renderer>();
  if (!renderer) return;
  startingColor = renderer->GetColor();
  AdjustRenderingMode(startingColor.a);
}

void ChangeMaterialColor::Change() {
  if (!renderer) return;
  Tween::Cancel(Object());
  // The mode is switched before the tint begins: an opaque material fading to an alpha of 0.5 has
  // to blend from the first frame, or the fade would not show.
  Tween::Tint(renderer, changedValue, duration).OnStart(this, [this] { AdjustRenderingMode(changedValue.a); });
}

void ChangeMaterialColor::Reset() {
  if (!renderer) return;
  Tween::Cancel(Object());
  // Here the mode waits for the end, so that a material on its way back to opaque keeps blending
  // until its alpha is 1 again.
  Tween::Tint(renderer, startingColor, duration).OnComplete(this, [this] { AdjustRenderingMode(startingColor.a); });
}

void ChangeMaterialColor::AdjustRenderingMode(float alpha) const {
  // Materials whose shader lacks this property keep their rendering mode.
  if (!renderer->SharedMaterial()->HasProperty("_Mode")) return;
  StandardShaderUtils::ChangeRenderMode(renderer->GetMaterial(), alpha >= 1
                                                                     ? StandardShaderUtils::BlendMode::Opaque
                                                                     : StandardShaderUtils::BlendMode::Transparent);
}

void ChangeObjectScale::Describe(Type<ChangeObjectScale>& type) {
  using Self = ChangeObjectScale;
  type.Field("changedScale", &Self::changedScale).Field("target", &Self::target);
}

void ChangeObjectScale::ScaleTo(Vector3 scale) const {
  Tween::Cancel(Object());
  Tween::Scale(Object(), scale, duration);
}

void ChangeShaderFloat::Describe(Type<ChangeShaderFloat>& type) {
  using Self = ChangeShaderFloat;
  type.Field("propertyName", &Self::propertyName).Field("changedValue", &Self::changedValue);
}

void ChangeShaderFloat::Start() {
  renderer = GetComponent<Renderer>();
  if (renderer) startingValue = renderer->SharedMaterial()->GetFloat(propertyName);
}

void ChangeShaderFloat::BlendTo(float value) {
  if (!renderer) return;
  Tween::Cancel(Object());
  // Blending starts from the number the material has now, so an interrupted run turns round
  // without a jump.
  const auto material = renderer->GetMaterial();
  Tween::Value(this, material->GetFloat(propertyName), value, duration,
               [this, material](float now) { material->SetFloat(propertyName, now); });
}

}  // namespace pelluna
