/*
 * Turns a list of points into a ribbon of quads that faces the viewer. WorldPoints brings the
 * points into world space and closes a loop, and both the bounds and the drawing start from its
 * result. Submit then walks that path once, finds a left and a right edge at each point and joins
 * them to the pair before.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawQueue.h"

namespace pelluna {

PELLUNA_COMPONENT(LineRenderer);

void LineRenderer::Describe(Type<LineRenderer>& type) {
  using Self = LineRenderer;
  type.Field("points", &Self::points).Field("worldSpace", &Self::worldSpace).Field("loop", &Self::loop);
  type.Field("width", &Self::width)
      .Field("color", &Self::color)
      .Field("endWidth", &Self::endWidth)
      .Field("endColor", &Self::endColor);
}

Bounds LineRenderer::WorldBounds() const {
  const std::vector<Vector3> path = WorldPoints();
  // Starting at the first point keeps the world's origin out of the box.
  Bounds bounds{path.empty() ? Object()->Position() : path.front(), {}};
  for (const Vector3& point : path) bounds.Encapsulate(point);
  bounds.Expand(std::max(width, endWidth.value_or(0)));
  return bounds;
}

void LineRenderer::Submit(DrawQueue& queue) {
  const std::vector<Vector3> path = WorldPoints();
  // A single point has no direction, and `last` would be 0 as a divisor or wrap around for an
  // empty path.
  if (path.size() < 2) return;
  const View& view = queue.GetView();
  const size_t last = path.size() - 1;
  // On a screen, a line is as wide as the screen's other graphics measure it.
  const float unit = OnCanvas() ? std::abs(Object()->WorldScale().x) : 1;
  std::vector<FlatVertex> vertices;
  FlatVertex left, right;
  for (size_t i = 0; i <= last; ++i) {
    // In a loop the last point repeats the first, so the segment leading into the start is the
    // path's final one. At an open end zero stands in, and the one segment there decides the side.
    const Vector3 before = i > 0 ? path[i] - path[i - 1] : (loop ? path[last] - path[last - 1] : Vector3());
    const Vector3 after = i < last ? path[i + 1] - path[i] : (loop ? path[1] - path[0] : Vector3());
    // Orthographic sight lines are all parallel; in perspective each point has its own.
    const Vector3 sight = view.orthographic ? view.rotation * Vector3::Forward() : path[i] - view.position;
    const Vector3 sideBefore = Vector3::Cross(sight.Normalized(), before.Normalized()).Normalized();
    const Vector3 sideAfter = Vector3::Cross(sight.Normalized(), after.Normalized()).Normalized();
    const Vector3 side = (sideBefore + sideAfter).Normalized();
    // Widening a corner keeps the straight parts even; the limit spares sharp turns a spike.
    const float mitre = 1 / std::max({Vector3::Dot(side, sideBefore), Vector3::Dot(side, sideAfter), 0.5f});

    const float along = static_cast<float>(i) / static_cast<float>(last);
    // Seen face on, a right-angled corner has dot products of about 0.71 and so a mitre of 1.41.
    // The limit of 0.5 caps it at 2, which a turn of 120 degrees reaches.
    const Vector3 reach = side * (Math::Lerp(width, endWidth.value_or(width), along) * unit * mitre / 2);
    const Color32 tint = Color::Lerp(color, endColor.value_or(color), along).ToColor32();
    const FlatVertex nextLeft{path[i] + reach, {along, 1}, tint}, nextRight{path[i] - reach, {along, 0}, tint};
    // The first point only sets the edges, so five points give four quads.
    if (i > 0) vertices.insert(vertices.end(), {right, left, nextLeft, nextRight});
    left = nextLeft;
    right = nextRight;
  }
  queue.AddQuads(vertices, *MaterialAt(0), nullptr, path[last / 2], sortingOrder);
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
  std::vector<Vector3> path;
  for (const Vector3& point : points) path.push_back(worldSpace ? point : Object()->TransformPoint(point));
  if (loop && !path.empty()) path.push_back(path.front());
  return path;
}

}  // namespace pelluna
