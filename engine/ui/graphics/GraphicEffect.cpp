/*
 * Puts recoloured copies of a graphic's quads behind it, as an outline or a shadow. Apply takes a
 * mesh that is already filled, paints a copy of each quad it picks and hands it to AddBehind,
 * where the two effects differ. A changed colour, width or offset, or a switch on or off, marks
 * the graphics of the same object for rebuilding.
 */
#include "engine/ui/graphics/GraphicEffect.h"

#include <algorithm>

#include "engine/ui/graphics/Panel.h"

namespace pelluna {
namespace {

/// Lower than this, the edge of a distance field would show the rim of its quad.
constexpr float kLowestEdge = 0.06f;

UiQuad Moved(UiQuad quad, Vector2 offset) {
  for (UiVertex& corner : quad.corners) corner.position += offset;
  return quad;
}

}  // namespace

PELLUNA_COMPONENT(GraphicEffect);
PELLUNA_COMPONENT(UiOutline);
PELLUNA_COMPONENT(UiShadow);

void GraphicEffect::Describe(Type<GraphicEffect>& type) {
  type.Field("color", &GraphicEffect::color).Field("matchPanel", &GraphicEffect::matchPanel);
}

void GraphicEffect::SetColor(Color value) {
  if (Change(color, value)) InvalidateGraphics();
}

Color GraphicEffect::CurrentColor() const {
  // The effect's own colour also serves when there is no parent, or a parent without a panel.
  const Weak<Panel> panel = matchPanel && Object()->Parent() ? Object()->Parent()->GetComponent<Panel>() : nullptr;
  return panel ? panel->LetteringShade() : color;
}

void GraphicEffect::Apply(UiMesh& mesh) const {
  const Color paint = CurrentColor();
  // Emoji among letters are left alone: their copies could not be given one flat colour.
  const auto isField = [](const UiQuad& quad) { return quad.paint.edge > 0; };
  const bool fieldsOnly = std::any_of(mesh.quads.begin(), mesh.quads.end(), isField);
  std::vector<UiQuad> behind;
  for (UiQuad quad : mesh.quads) {
    if (fieldsOnly && !isField(quad)) continue;
    // Alphas multiply, so the effect fades with its graphic: 0.35 over a corner at 0.5 gives
    // 0.175.
    for (UiVertex& corner : quad.corners) corner.color = paint.WithAlpha(paint.a * corner.color.a);
    AddBehind(quad, behind);
  }
  // The copies go to the front of the list, under the originals; an effect applied after this one
  // copies them too.
  mesh.quads.insert(mesh.quads.begin(), behind.begin(), behind.end());
}

void GraphicEffect::InvalidateGraphics() const {
  for (const Weak<Graphic>& graphic : GetComponents<Graphic>()) graphic->InvalidateMesh();
}

void GraphicEffect::OnEnable() {
  UiComponent::OnEnable();
  InvalidateGraphics();
}

void GraphicEffect::OnDisable() {
  UiComponent::OnDisable();
  InvalidateGraphics();
}

UiOutline::UiOutline() : GraphicEffect(kInk) {}

void UiOutline::Describe(Type<UiOutline>& type) { type.Field("width", &UiOutline::width); }

void UiOutline::SetWidth(float value) {
  if (Change(width, value)) InvalidateGraphics();
}

void UiOutline::AddBehind(const UiQuad& quad, std::vector<UiQuad>& behind) const {
  if (quad.paint.fieldPerUnit > 0) {
    // Lowering the edge widens the shape within a single quad: edge 0.5, width 3 and 0.05 per unit
    // give 0.35.
    behind.emplace_back(quad).paint.edge = std::max(quad.paint.edge - width * quad.paint.fieldPerUnit, kLowestEdge);
    return;
  }
  // Without a field there is no edge to move, so four copies shifted diagonally stick out by the
  // width instead.
  for (const Vector2 corner : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)}) {
    behind.push_back(Moved(quad, corner * width));
  }
}

UiShadow::UiShadow() : GraphicEffect(kInk.WithAlpha(0.35f)) {}

void UiShadow::Describe(Type<UiShadow>& type) { type.Field("offset", &UiShadow::offset); }

void UiShadow::SetOffset(Vector2 value) {
  if (Change(offset, value)) InvalidateGraphics();
}

void UiShadow::AddBehind(const UiQuad& quad, std::vector<UiQuad>& behind) const {
  behind.push_back(Moved(quad, offset));
}

}  // namespace pelluna
