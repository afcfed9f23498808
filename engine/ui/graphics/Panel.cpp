/*
 * Draws a rounded shape as layers, from the bottom up: soft shadow, border and lip, face, gloss.
 * It takes the place of Image's plain rectangle, so a sprite or an icon replaces all of it.
 * Colours not set outright are derived from the panel's own, and effects on child objects may
 * borrow a shade of it, which is why a change of colour is passed on to them.
 */
#include "engine/ui/graphics/Panel.h"

#include <algorithm>

#include "engine/ui/graphics/GraphicEffect.h"

namespace pelluna {
namespace {

constexpr float kShadowOpacity = 0.3f;

/// Darker and fuller, as paint is in shade; mixing in black would look dirty.
Color Shade(Color color) {
  // Moves a channel 45% of the way to its square, then dims it: 0.5 gives 0.3875, and at a keep of
  // 0.86 about 0.333. Squaring leaves 0 and 1 alone, so strong colours stay strong.
  const auto deepen = [](float channel, float keep) { return Math::Lerp(channel, channel * channel, 0.45f) * keep; };
  return {deepen(color.r, 0.86f), deepen(color.g, 0.82f), deepen(color.b, 0.9f), color.a};
}

/// Blends the colour of the quads from `first` on into `bottom`, down the area.
void ShadeDownward(UiMesh& mesh, size_t first, const Rect& area, Color bottom) {
  // Quads before the first are layers already laid down, and keep their colours. The height runs
  // from 0 at the bottom to 1 at the top, where a corner keeps its own colour.
  for (UiQuad& quad : std::span(mesh.quads).subspan(first)) {
    for (UiVertex& corner : quad.corners)
      corner.color = Color::Lerp(bottom, corner.color, area.Normalize(corner.position).y);
  }
}

}  // namespace

PELLUNA_COMPONENT(Panel);

void Panel::Describe(Type<Panel>& type) {
  type.Field("radius", &Panel::radius).Field("border", &Panel::border).Field("borderColor", &Panel::borderColor);
  type.Field("lip", &Panel::lip).Field("gloss", &Panel::gloss).Field("shadow", &Panel::shadow);
  type.Field("bottomColor", &Panel::bottomColor);
}

void Panel::SetRadius(float value) {
  if (Change(radius, value)) InvalidateMesh();
}

void Panel::SetBorder(float value) {
  if (Change(border, value)) InvalidateMesh();
}

void Panel::SetBorderColor(std::optional<Color> value) {
  if (Change(borderColor, value)) InvalidateMesh();
}

bool Panel::IsClear() const {
  // With a sprite set the ring is never built, so it does not count.
  return GetColor().a <= 0 && !(border > 0 && borderColor && borderColor->a > 0 && !GetSprite());
}

Color Panel::LetteringShade() const { return Color::Lerp(Shade(GetColor()), Shade(Shade(GetColor())), 0.7f); }

void Panel::OnColorChanged() {
  if (!IsActiveAndEnabled()) return;
  // Direct children are enough, because an effect looks for a panel on its parent and no higher.
  for (const Ref<SceneObject>& child : Object()->ChildList()) {
    for (const Weak<GraphicEffect>& effect : child->GetComponents<GraphicEffect>()) effect->InvalidateGraphics();
  }
}

void Panel::BuildPlain(UiMesh& mesh, const Rect& whole) const {
  // Shaping just the filled part gives a straight bar a rounded end; Image's later cut runs along
  // that same edge.
  const Rect area = FilledPart(whole);
  const Color fillColor = GetColor();
  // A radius of 20 on a panel 30 high becomes 15, which makes a pill.
  const float outerRadius = std::min({radius, area.width / 2, area.height / 2});
  if (shadow > 0) {
    const Rect cast(area.Min() - Vector2(0, shadow * 0.45f), area.Size());
    mesh.AddRounded(cast, outerRadius, kInk.WithAlpha(kShadowOpacity * fillColor.a), shadow);
  }
  if (fillColor.a <= 0 && borderColor) {
    // A clear panel with a border is a ring, as the kit marks a picked row or card; it has no lip or gloss.
    mesh.AddRoundedRing(area, outerRadius, border, *borderColor);
    return;
  }
  // Border and lip are one full shape under the face, and show where the face leaves it uncovered.
  if (border > 0 || lip != 0) {
    mesh.AddRounded(area, outerRadius,
                    borderColor ? borderColor->WithAlpha(borderColor->a * fillColor.a) : Shade(fillColor));
  }

  // With a border of 2, a lip of 6 insets the face by 8 below and 2 above; a lip of -6 swaps them.
  const Rect face = Insets{border, border + std::max(-lip, 0.0f), border, border + std::max(lip, 0.0f)}.Shrink(area);
  // Taking the border off the radius keeps the rim equally wide round the corners.
  const float faceRadius = std::max(outerRadius - border, 0.0f);
  const size_t firstOfFace = mesh.quads.size();
  mesh.AddRounded(face, faceRadius, fillColor);
  if (bottomColor) ShadeDownward(mesh, firstOfFace, face, bottomColor->WithAlpha(bottomColor->a * fillColor.a));
  if (gloss > 0) AddGloss(mesh, face, faceRadius);
}

void Panel::AddGloss(UiMesh& mesh, const Rect& face, float faceRadius) const {
  // A low face gets a thinner rim: 2 at a height of 16, and 4 from 32 up.
  const float rim = std::min(4.0f, face.height / 8);
  const Rect shine = Insets::All(rim).Shrink(face);
  const size_t first = mesh.quads.size();
  mesh.AddRounded(shine, faceRadius - rim, Color::White().WithAlpha(gloss * GetColor().a));
  ShadeDownward(mesh, first, shine, Color::White().WithAlpha(0));
}

}  // namespace pelluna
