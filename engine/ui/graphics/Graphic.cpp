/*
 * Holds the colour, tint and opacity of something drawn, and builds its quads only when they are
 * asked for. A change of colour or size marks the mesh stale for the next call of Quads, while
 * material, state tint and fade only invalidate the look and keep the quads.
 */
#include "engine/ui/graphics/Graphic.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/GraphicEffect.h"

namespace pelluna {

PELLUNA_COMPONENT(Graphic);

Graphic::Graphic(Color color, bool hittable) : color(color), hittable(hittable) {}
Graphic::~Graphic() = default;

void Graphic::Describe(Type<Graphic>& type) {
  type.Property("color", &Graphic::GetColor, &Graphic::SetColor);
  type.Field("hittable", &Graphic::hittable).Field("material", &Graphic::material);
  type.Operation("SetAlpha", &Graphic::SetAlpha);
}

void Graphic::SetColor(Color value) {
  // Colours that are nearly the same compare equal, but a fade must be able to take its last small step.
  if (color == value && color.a == value.a) return;
  color = value;
  InvalidateMesh();
  OnColorChanged();
}

void Graphic::SetHittable(bool value) {
  if (Change(hittable, value)) InvalidateLook();
}

void Graphic::SetMaterial(const Ref<Material>& value) {
  if (Change(material, value)) InvalidateLook();
}

void Graphic::SetStateTint(Color value) {
  if (Change(stateTint, value)) InvalidateLook();
}

void Graphic::FadeTo(float opacity, float seconds) {
  // Two fades running at once would pull the opacity both ways.
  fading.Stop();
  if (seconds > 0 && Object()->IsActive()) {
    fading = StartRoutine(Fade(opacity, seconds));
  } else if (Change(fade, opacity)) {
    InvalidateLook();
  }
}

Routine Graphic::Fade(float target, float seconds) {
  // From 1 to 0.25 in half a second is 1.5 a second. MoveTowards stops exactly on the target,
  // which ends the loop.
  const float speed = std::abs(target - fade) / seconds;
  while (fade != target) {
    co_await NextFrame();
    fade = Math::MoveTowards(fade, target, speed * Time::UnscaledDelta());
    InvalidateLook();
  }
}

std::span<const UiQuad> Graphic::Quads() {
  if (meshStale) {
    // Cleared before the build, so that an invalidation during it is kept for the next call.
    meshStale = false;
    ++Ui::Counts().graphicMeshes;
    mesh.quads.clear();
    Build(mesh, GetRect().Area());
    // Effects work on the finished quads, and the bounds are taken after them to include what they
    // change.
    for (const Ref<UiComponent>& part : GetRect().Parts()) {
      if (const auto* effect = dynamic_cast<const GraphicEffect*>(part.Get())) effect->Apply(mesh);
    }
    bounds = mesh.Bounds();
  }
  return mesh.quads;
}

void Graphic::InvalidateMesh() {
  meshStale = true;
  InvalidateLook();
}

void Graphic::InvalidateContent() {
  InvalidateMesh();
  InvalidateLayout();
}

Rect Graphic::LargestInside(const Rect& area, Vector2 shape) {
  if (shape.x <= 0 || shape.y <= 0) return area;
  // The tighter side sets the scale: a shape of 2 by 1 in an area of 100 by 100 takes 50 and
  // becomes 100 by 50.
  const Vector2 size = shape * std::min(area.width / shape.x, area.height / shape.y);
  return {area.Center() - size / 2, size};
}

void Graphic::OnEnable() {
  UiComponent::OnEnable();
  InvalidateMesh();
}

}  // namespace pelluna
