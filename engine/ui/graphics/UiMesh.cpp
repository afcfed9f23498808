/*
 * Builds shapes out of textured quads and trims them with straight cuts. Solid and rounded shapes
 * are filled from the distance fields of UiAtlas's discs: AddRounded and AddRoundedRing work out
 * how much of a disc to show, and AddSliced lays it out through Add. Cut rebuilds the whole list
 * of quads, and CutSector combines several cuts.
 */
#include "engine/ui/graphics/UiMesh.h"

#include <algorithm>

#include "engine/ui/graphics/UiAtlas.h"

namespace pelluna {
namespace {

/// Room beyond a sharp edge for its smoothing.
constexpr float kFringe = 1.5f;

// Walks around the quad, keeps the corners strictly on the normal's side and adds a point wherever
// an edge crosses the line. A quad wholly on the other side appends nothing.
void AppendCut(const UiQuad& quad, Vector2 point, Vector2 normal, std::vector<UiQuad>& quads) {
  // Room for two points from each of the four edges.
  std::array<UiVertex, 8> kept;
  int count = 0;
  for (int i = 0; i < 4; ++i) {
    const UiVertex& from = quad.corners[i];
    const UiVertex& to = quad.corners[(i + 1) % 4];
    const float fromSide = Vector2::Dot(from.position - point, normal);
    const float toSide = Vector2::Dot(to.position - point, normal);
    if (fromSide > 0) kept[count++] = from;
    // Sides of 3 and -1 cross at 3 / (3 + 1) = 0.75 of the edge. Only one of the two is above 0
    // here, so the divisor cannot be 0.
    if ((fromSide > 0) != (toSide > 0)) kept[count++] = UiVertex::Lerp(from, to, fromSide / (fromSide - toSide));
  }
  // A triangle is a quad whose last two corners coincide.
  for (int i = 1; i + 1 < count; i += 2) {
    // The outline is split as a fan around its first point: five points give the quads 0, 1, 2, 3
    // and 0, 3, 4, 4.
    quads.push_back({{kept[0], kept[i], kept[i + 1], kept[std::min(i + 2, count - 1)]}, quad.paint});
  }
}

}  // namespace

UiQuad& UiMesh::Add(const Rect& area, const Rect& uv, Color color, const UiPaint& paint) {
  static constexpr Vector2 kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  UiQuad& quad = quads.emplace_back();
  for (int i = 0; i < 4; ++i) quad.corners[i] = {area.PointAt(kCorners[i]), uv.PointAt(kCorners[i]), color};
  quad.paint = paint;
  return quad;
}

void UiMesh::AddSolid(const Rect& area, Color color) {
  const UiAtlas::Disc& disc = UiAtlas::SoftDisc();
  // The uv rectangle has no size, so all corners read the disc's centre, where the field is far
  // above the edge and the whole area is filled.
  Add(area, Rect(disc.center, {}), color, {disc.texture, UiAtlas::kEdge});
}

void UiMesh::AddSliced(const Rect& area, const Insets& border, const Rect& uv, const Insets& uvBorder, Color color,
                       const UiPaint& paint) {
  const Rect inner = border.Shrink(area);
  const Rect innerUv = uvBorder.Shrink(uv);
  const Vector2 places[] = {area.Min(), inner.Min(), inner.Max(), area.Max()};
  const Vector2 uvs[] = {uv.Min(), innerUv.Min(), innerUv.Max(), uv.Max()};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const Vector2* stops) {
        return Rect::FromMinMax({stops[column].x, stops[row].y}, {stops[column + 1].x, stops[row + 1].y});
      };
      // Where two borders take up the whole width or height, the middle cells are empty and left
      // out.
      if (!cell(places).IsEmpty()) Add(cell(places), cell(uvs), color, paint);
    }
  }
}

void UiMesh::AddRounded(const Rect& area, float radius, Color color, float blur) {
  if (area.IsEmpty() || color.a <= 0) return;
  // A blur needs a radius at least as large, but half the shorter side is the limit: radius 4 with
  // blur 10 on an area of 100 by 12 gives 6.
  radius = std::min({std::max(radius, blur), area.width / 2, area.height / 2});
  if (radius <= 0) return AddSolid(area, color);

  // The four quarters of a disc make the corners, and its middle lines are stretched between them.
  const UiAtlas::Disc& disc = blur > 0 || radius < 32 ? UiAtlas::SoftDisc() : UiAtlas::FineDisc();
  // The quads reach beyond the area to hold the outer part of the edge, but no further than the
  // field does. The reach in the texture grows alike: radius 8 without blur has a margin of 1.5,
  // so it shows 9.5 / 8 of the disc's radius.
  const float margin = std::min(blur + kFringe, radius * disc.spread);
  const float uvReach = disc.radius * (radius + margin) / radius;
  // The blur as a difference in field values, since the field falls by kEdge over `radius *
  // spread`: blur 4 at radius 8 and spread 1 gives 4 / 8 * 0.5 = 0.25.
  const float softness = std::min(blur, margin) / (radius * disc.spread) * UiAtlas::kEdge;
  AddSliced(Insets::All(-margin).Shrink(area), Insets::All(radius + margin),
            Insets::All(-uvReach).Shrink(Rect(disc.center, {})), Insets::All(uvReach), color,
            {disc.texture, UiAtlas::kEdge, softness});
}

void UiMesh::AddRoundedRing(const Rect& area, float radius, float width, Color color) {
  const Rect hole = Insets::All(width).Shrink(area);
  if (area.IsEmpty() || color.a <= 0 || width <= 0) return;
  // A band this wide leaves no hole, so the shape is simply filled.
  if (hole.IsEmpty()) return AddRounded(area, radius, color);
  radius = std::min({radius, area.width / 2, area.height / 2});
  if (radius <= width) {
    // The hole has square corners, and the outer ones lie in the bands above and below it.
    UiMesh band;
    // Built in a mesh of its own, because Cut would also trim the quads that this one already
    // holds.
    band.AddRounded(area, radius, color);
    UiMesh below = band;
    band.Cut({0, hole.YMax()}, {0, 1});
    below.Cut({0, hole.y}, {0, -1});
    quads.insert(quads.end(), band.quads.begin(), band.quads.end());
    quads.insert(quads.end(), below.quads.begin(), below.quads.end());
    AddSolid(Rect::FromMinMax({area.x, hole.y}, {hole.x, hole.YMax()}), color);
    AddSolid(Rect::FromMinMax({hole.Max().x, hole.y}, {area.XMax(), hole.YMax()}), color);
    return;
  }
  // The wide disc's field still falls steadily where the hole's corners lie, a width inside the edge.
  const UiAtlas::Disc& disc = UiAtlas::SoftDisc();
  // AddSliced may add fewer than nine quads, and others may come before them, so the start is
  // noted.
  const size_t first = quads.size();
  const float margin = std::min(kFringe, radius * disc.spread);
  const float uvReach = disc.radius * (radius + margin) / radius;
  AddSliced(Insets::All(-margin).Shrink(area), Insets::All(radius + margin),
            Insets::All(-uvReach).Shrink(Rect(disc.center, {})), Insets::All(uvReach), color,
            {disc.texture, UiAtlas::kEdge});
  // The field's value at `width` inside the edge: width 4 at radius 16 and spread 1 gives 0.5 * (1
  // + 4 / 16) = 0.625, and the ring is what lies between 0.5 and that.
  const float holeEdge = UiAtlas::kEdge * (1 + width / (radius * disc.spread));
  for (UiQuad& quad : std::span(quads).subspan(first)) quad.paint.hole = holeEdge;
}

void UiMesh::Cut(Vector2 point, Vector2 normal) {
  std::vector<UiQuad> kept;
  kept.reserve(quads.size());
  // Each quad may leave none, one or two, so the result is gathered in a second list.
  for (const UiQuad& quad : quads) AppendCut(quad, point, normal, kept);
  quads = std::move(kept);
}

void UiMesh::CutSector(Vector2 center, Vector2 direction, float degrees) {
  const float radians = degrees * Math::kDegToRad;
  const Vector2 end = direction * std::cos(radians) - Vector2::Perpendicular(direction) * std::sin(radians);
  const Vector2 afterStart = Vector2::Perpendicular(direction) * -Math::Sign(degrees);
  const Vector2 beforeEnd = Vector2::Perpendicular(end) * Math::Sign(degrees);
  UiMesh secondHalf;
  // Up to half a turn, the slice is what both half planes share. Beyond that it is put together
  // from two parts that do not overlap: 270 degrees are the half after the start and a quarter
  // from the other half. The copy must be taken before this mesh is cut.
  if (std::abs(degrees) > 180) {
    secondHalf = *this;
    secondHalf.Cut(center, -afterStart);
    secondHalf.Cut(center, beforeEnd);
  } else {
    Cut(center, beforeEnd);
  }
  Cut(center, afterStart);
  quads.insert(quads.end(), secondHalf.quads.begin(), secondHalf.quads.end());
}

Rect UiMesh::Bounds() const {
  // The search below starts from the first corner, which an empty mesh lacks.
  if (quads.empty()) return {};
  Vector2 min = quads[0].corners[0].position;
  Vector2 max = min;
  for (const UiQuad& quad : quads) {
    for (const UiVertex& corner : quad.corners) {
      min = Vector2::Min(min, corner.position);
      max = Vector2::Max(max, corner.position);
    }
  }
  return Rect::FromMinMax(min, max);
}

}  // namespace pelluna
