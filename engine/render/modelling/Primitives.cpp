/*
 * Builds meshes for rounded solids and flat faces out of a few shared steps. Round shapes draw a
 * profile that Spin turns about y, flat-sided ones hand a polygon to Extrude, and tubes and
 * partial rings sweep a circle along a curve in Hose. These append rows of vertices and then call
 * JoinGrid, which makes triangles of the vertices added last, so a grid has to be joined before
 * anything else is appended. Shapes built in rough proportions pass through FittedTo at the end.
 */
#include "engine/render/modelling/Primitives.h"

#include <algorithm>

#include "core/diagnostics/Error.h"
#include "core/math/Rect.h"
#include "engine/render/modelling/Outline.h"

namespace pelluna::modelling {
namespace {

/// Even a sharp edge has a sliver of a curve, which keeps the outline around it whole.
constexpr float kSharpest = 0.002f;

float Part(size_t step, size_t steps) { return static_cast<float>(step) / static_cast<float>(steps); }

// Grows with the square root of the diameter and levels off at 44 before detail is applied. The
// result is a multiple of 4 from 4 to 128; a diameter of 1 at detail 1 wants 27 and gets 28.
int SegmentsAround(float diameter, const Finish& finish) {
  const float wanted = std::min(4 + 23 * std::sqrt(std::max(diameter, 0.0f)), 44.0f) * finish.detail;
  return Math::Clamp(Math::RoundToInt(wanted / 4), 1, 32) * 4;
}

// Small radii take wider steps: 0.04 has 12 segments around, so its arcs advance by 42 degrees
// instead of 30.
Outline Rounded(std::span<const Vector2> points, bool closed, float radius, const Finish& finish) {
  radius = std::max(radius, kSharpest);
  return RoundCorners(points, closed, radius,
                      360.0f / static_cast<float>(SegmentsAround(radius * 2, finish)) * (radius < 0.06f ? 1.4f : 1));
}

void AddVertex(MeshData& mesh, Vector3 position, Vector3 normal, Vector2 uv) {
  mesh.positions.push_back(position);
  mesh.normals.push_back(normal.Normalized());
  mesh.uvs.push_back(uv);
}

/// Joins the last vertices as a grid. Seen from the front, columns run to the right and rows upwards.
void JoinGrid(MeshData& mesh, size_t columns, size_t rows) {
  mesh.submeshes.resize(1);
  std::vector<uint32_t>& indices = mesh.submeshes[0];
  const auto add = [&](uint32_t a, uint32_t b, uint32_t c) {
    const Vector3* at = mesh.positions.data();
    // Drops triangles with two corners in one place, which occur where a ring shrinks to a point
    // or two arcs meet.
    if (at[a] != at[b] && at[b] != at[c] && at[a] != at[c]) indices.insert(indices.end(), {a, b, c});
  };
  const size_t first = mesh.positions.size() - columns * rows;
  for (size_t row = 0; row + 1 < rows; ++row) {
    for (size_t column = 0; column + 1 < columns; ++column) {
      const auto low = static_cast<uint32_t>(first + row * columns + column);
      const auto high = static_cast<uint32_t>(low + columns);
      add(low, high, high + 1);
      add(low, high + 1, low + 1);
    }
  }
}

/// What a lathe cuts across its axis, with a radius of 1 to the middle of each side.
Outline Section(float diameter, const Finish& finish) {
  if (finish.sides < 3) {
    // It starts at the back, where the seam of a texture is least seen.
    Outline circle = Circle(1, SegmentsAround(diameter, finish));
    std::rotate(circle.begin(), circle.begin() + std::ssize(circle) / 2, circle.end());
    return circle;
  }
  std::vector<Vector2> corners;
  // Dividing by this angle's cosine pushes the corners out until the middles of the sides lie at
  // 1. Four sides give (1, -1), (1, 1), (-1, 1) and (-1, -1), with a flat side towards -z.
  const float half = Math::kPi / static_cast<float>(finish.sides);
  for (int side = 0; side < finish.sides; ++side) {
    const float angle = half * static_cast<float>(2 * side + 1);
    corners.push_back(Vector2(std::sin(angle), -std::cos(angle)) / std::cos(half));
  }
  // Spin scales the section by the radius, so the rounding is divided by it here: 0.04 on a
  // diameter of 1 becomes 0.08.
  return Rounded(corners, true, 2 * finish.round / std::max(diameter, kSharpest), finish);
}

/// The profile runs upwards, with the axis on its left.
MeshData Spin(const Outline& profile, const Finish& finish) {
  float radius = 0;
  for (const OutlinePoint& point : profile) radius = std::max(radius, point.position.x);
  const Outline section = Section(radius * 2, finish);
  MeshData mesh;
  for (size_t row = 0; row < profile.size(); ++row) {
    const auto& [place, slope, room] = profile[row];
    // One column more than the section has points: the last repeats the first place with a u of 1,
    // so the texture doesn't run backwards at the seam.
    for (size_t column = 0; column <= section.size(); ++column) {
      const OutlinePoint& around = section[column % section.size()];
      // The dot product is the distance from the axis to the section's side, 1 for a circle. With
      // flat sides it corrects the normal's tilt where the profile slopes.
      AddVertex(mesh, {around.position.x * place.x, place.y, around.position.y * place.x},
                {around.normal.x * slope.x, slope.y * Vector2::Dot(around.position, around.normal),
                 around.normal.y * slope.x},
                {Part(column, section.size()), Part(row, profile.size() - 1)});
    }
  }
  JoinGrid(mesh, section.size() + 1, profile.size());
  return mesh;
}

// Appends points from one angle to the other, both ends included, counter-clockwise from +x. Half
// a circle of diameter 1 takes 14 of the 28 steps and so adds 15 points.
void AddArc(Outline& profile, Vector2 center, float radius, float fromDegrees, float toDegrees, const Finish& finish) {
  const int steps = std::max(
      1, Math::RoundToInt(static_cast<float>(SegmentsAround(radius * 2, finish)) * (toDegrees - fromDegrees) / 360));
  for (int step = 0; step <= steps; ++step) {
    const float angle = Math::Lerp(fromDegrees, toDegrees, Part(step, steps)) * Math::kDegToRad;
    const Vector2 normal{std::cos(angle), std::sin(angle)};
    profile.push_back({center + normal * radius, normal});
  }
}

/// Rounding eats into points and corners; this gives the size back.
MeshData FittedTo(Vector3 size, MeshData mesh) {
  // The inverse matrix brings the mesh's bounds to a unit box around the origin, which is then
  // stretched to the size. Shapes can therefore be built off centre.
  const Bounds bounds = mesh.ComputeBounds();
  mesh.Transform(Matrix4::Scale(size) * Matrix4::InverseTrs(bounds.center, {}, bounds.Size()));
  return mesh;
}

/// Where the grid lines of a box's face lie along one axis: crowded at both ends, where the face curves away.
std::vector<float> BoxLines(float half, float radius, int steps) {
  // The tangent spaces the lines at equal angles around the rounding, up to 45 degrees, where the
  // next face takes over. Half 0.5, radius 0.1 and 2 steps give -0.5, -0.441, -0.4, 0.4, 0.441,
  // 0.5.
  std::vector<float> lines;
  for (int step = steps; step >= 0; --step)
    lines.push_back(radius - half - radius * std::tan(Math::kPi / 4 * Part(step, steps)));
  for (int step = steps; step >= 0; --step) lines.push_back(-lines[step]);
  return lines;
}

// Gives a flat end its own vertices, so that its normals point straight along z. JoinGrid must
// have run before, as it creates the submesh that this adds to.
void AddCap(MeshData& mesh, std::span<const Vector2> polygon, float z, const Rect& extent) {
  const auto first = static_cast<uint32_t>(mesh.positions.size());
  for (Vector2 point : polygon) AddVertex(mesh, Vector3(point, z), {0, 0, Math::Sign(z)}, extent.Normalize(point));
  std::vector<uint32_t> triangles = Triangulate(polygon);
  // Counter-clockwise in x and y already looks clockwise from +z, but not from -z.
  if (z < 0) std::reverse(triangles.begin(), triangles.end());
  for (uint32_t index : triangles) mesh.submeshes[0].push_back(first + index);
}

/// A Catmull-Rom curve through the points.
std::vector<Vector3> Smoothed(std::span<const Vector3> path, int stepsPerSpan) {
  // A span leaves out its end, because the next one starts there; the last point is added after
  // the loop. Four points at 5 steps give 16.
  std::vector<Vector3> curve;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const Vector3 from = path[i], to = path[i + 1];
    // The direction at an inner point is half the way between its neighbours, so spans join
    // without a kink. At the ends the span itself gives it, which keeps a path of two points
    // straight.
    const Vector3 leaving = i > 0 ? (to - path[i - 1]) / 2 : to - from;
    const Vector3 arriving = i + 2 < path.size() ? (path[i + 2] - from) / 2 : to - from;
    for (int step = 0; step < stepsPerSpan; ++step) {
      const float t = Part(step, stepsPerSpan), u = 1 - t;
      curve.push_back(Vector3::Lerp(from, to, t * t * (3 - 2 * t)) + leaving * (t * u * u) - arriving * (t * t * u));
    }
  }
  curve.push_back(path.back());
  return curve;
}

float ValueAlong(std::span<const float> values, float part) {
  const float place = part * static_cast<float>(values.size() - 1);
  const auto index = static_cast<size_t>(place);
  return Math::Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - static_cast<float>(index));
}

MeshData Hose(std::span<const Vector3> curve, std::span<const float> thicknesses, const Finish& finish) {
  const Outline section = Circle(1, SegmentsAround(*std::max_element(thicknesses.begin(), thicknesses.end()), finish));
  const size_t capSteps = section.size() / 4, last = curve.size() - 1;
  MeshData mesh;
  Vector3 side = Vector3::Perpendicular(curve[1] - curve[0]);
  for (size_t i = 0; i <= last; ++i) {
    const Vector3 way = (curve[std::min(i + 1, last)] - curve[i > 0 ? i - 1 : 0]).Normalized();
    // Carrying the last ring's side along keeps the hose from twisting.
    side = Vector3::ProjectOnPlane(side, way).Normalized();
    const float radius = ValueAlong(thicknesses, Part(i, last)) / 2;
    const auto addRing = [&](float tilt) {
      for (size_t column = 0; column <= section.size(); ++column) {
        const Vector2 around = section[column % section.size()].normal;
        const Vector3 normal =
            (side * around.x + Vector3::Cross(side, way) * around.y) * std::cos(tilt) + way * std::sin(tilt);
        AddVertex(mesh, curve[i] + normal * radius, normal, {Part(column, section.size()), Part(i, last)});
      }
    };
    // The first cap runs from its pole to the ring and the last from the ring to its pole, so that
    // the rows follow one another along the hose. They add capSteps rows at each end, which the
    // JoinGrid call counts in.
    for (size_t step = capSteps; i == 0 && step > 0; --step) addRing(-Math::kPi / 2 * Part(step, capSteps));
    addRing(0);
    for (size_t step = 1; i == last && step <= capSteps; ++step) addRing(Math::kPi / 2 * Part(step, capSteps));
  }
  JoinGrid(mesh, section.size() + 1, curve.size() + 2 * capSteps);
  return mesh;
}

}  // namespace

// Lays a grid over each face of the sharp box and pulls its points onto the rounded surface: the
// nearest point of a smaller inner box, moved out by the radius. In the flat middle this changes
// nothing.
MeshData Box(Vector3 size, const Finish& finish) {
  const Vector3 half = size / 2;
  // More than half the thinnest side would turn the inner box inside out. A radius of 0 would
  // leave no distance to it, from which the normals are taken.
  const float radius = std::min({std::max(finish.round, kSharpest), half.x, half.y, half.z});
  const Bounds core({}, size - Vector3::One() * (2 * radius));
  // Two faces share the 90 degrees of an edge, so each covers an eighth of a circle.
  const int steps = std::max(1, SegmentsAround(radius * 2, finish) / 8);
  MeshData mesh;
  for (Vector3 out :
       {Vector3::Back(), Vector3::Right(), Vector3::Forward(), Vector3::Left(), Vector3::Up(), Vector3::Down()}) {
    const Vector3 up = out.y == 0 ? Vector3::Up() : Vector3::Forward();
    const Vector3 right = Vector3::Cross(out, up);
    const Vector2 extent{std::abs(Vector3::Dot(half, right)), Vector3::Dot(half, up)};
    const std::vector<float> columns = BoxLines(extent.x, radius, steps), rows = BoxLines(extent.y, radius, steps);
    for (float y : rows) {
      for (float x : columns) {
        const Vector3 onFace = Vector3::Scale(out, half) + right * x + up * y;
        const Vector3 inner = core.ClosestPoint(onFace);
        const Vector3 normal = (onFace - inner).Normalized();
        AddVertex(mesh, inner + normal * radius, normal, Rect(-extent, extent * 2).Normalize({x, y}));
      }
    }
    JoinGrid(mesh, columns.size(), rows.size());
  }
  return mesh;
}

MeshData Sphere(Vector3 size, const Finish& finish) {
  Outline profile;
  AddArc(profile, {}, std::max({size.x, size.y, size.z}) / 2, -90, 90, finish);
  return FittedTo(size, Spin(profile, finish));
}

// The profile crosses the flat underside, rounds the rim and climbs a quarter circle to the top.
// The rim hangs below y = 0, and FittedTo takes the extra height back.
MeshData Dome(Vector3 size, const Finish& finish) {
  const float radius = std::max(size.x, size.z) / 2;
  const float rim = std::min(std::max(finish.round, kSharpest), radius / 2);
  Outline profile{{{0, -rim}, Vector2::Down()}};
  AddArc(profile, {radius - rim, 0}, rim, -90, 0, finish);
  AddArc(profile, {}, radius, 0, 90, finish);
  return FittedTo(size, Spin(profile, finish));
}

// A size of (1, 2, 1) gives a radius of 0.5 and half circles centred at y = -0.5 and 0.5, with the
// straight wall between. When the height is no more than the width, the centres meet and the
// sphere is stretched to the size.
MeshData Capsule(Vector3 size, const Finish& finish) {
  const float radius = std::min(std::max(size.x, size.z), size.y) / 2;
  Outline profile;
  AddArc(profile, {0, radius - size.y / 2}, radius, -90, 0, finish);
  AddArc(profile, {0, size.y / 2 - radius}, radius, 0, 90, finish);
  return FittedTo(size, Spin(profile, finish));
}

// A top wider than the base makes the base shrink, so that the wider end keeps the given width: a
// top of 2 at width 1 means radii of 0.25 and 0.5.
MeshData Cylinder(Vector3 size, float top, const Finish& finish) {
  const float radius = std::max(size.x, size.z) / 2 / std::max(top, 1.0f);
  // A cone's point is a tiny flat, which the rounding turns into a soft tip.
  const float tip = std::min(std::max(finish.round, kSharpest), radius) / 2;
  const Vector2 profile[] = {{radius, 0}, {std::max(radius * top, tip), size.y}};
  return FittedTo(size, Lathe(profile, finish));
}

// The diameter is the outer one, so the middle of the ring lies half a thickness further in. A
// full ring is a circle spun about y; a part is a hose with round ends.
MeshData Torus(float diameter, float thickness, float degrees, const Finish& finish) {
  const float radius = (diameter - thickness) / 2;
  if (degrees >= 360) {
    Outline profile;
    AddArc(profile, {radius, 0}, thickness / 2, -180, 180, finish);
    return Spin(profile, finish);
  }
  const int steps = std::max(2, Math::RoundToInt(static_cast<float>(SegmentsAround(diameter, finish)) * degrees / 360));
  std::vector<Vector3> curve;
  for (int step = 0; step <= steps; ++step)
    curve.push_back(Quaternion::Euler(0, degrees * (Part(step, steps) - 0.5f), 0) * Vector3(0, 0, radius));
  return Hose(curve, {&thickness, 1}, finish);
}

MeshData Prism(Vector3 size, float peak, const Finish& finish) {
  const Vector2 corners[] = {{-size.x / 2, 0}, {size.x / 2, 0}, {peak * size.x / 2, size.y}};
  return FittedTo(size, Extrude(corners, size.z, finish));
}

MeshData Star(Vector3 size, int points, const Finish& finish) {
  std::vector<Vector2> corners;
  // The number of corners so far tells whether a tip or a notch is due; five points make ten
  // corners.
  for (const OutlinePoint& point : Circle(size.x / 2, points * 2))
    corners.push_back(point.position * (corners.size() % 2 == 0 ? 1.1f : 0.56f));
  return FittedTo(size, Extrude(corners, size.z, finish));
}

MeshData Heart(Vector3 size, const Finish& finish) {
  // Two round lobes, and straight sides down to the point.
  Outline lobe;
  AddArc(lobe, {0.23f * size.x, 0}, 0.27f * size.x, -48, 142, finish);
  std::vector<Vector2> corners{{0, -0.6f * size.x}};
  for (const OutlinePoint& point : lobe) corners.push_back(point.position);
  // Walked backwards, so that the outline goes on counter-clockwise down the left side.
  for (auto point = lobe.rbegin(); point != lobe.rend(); ++point)
    corners.emplace_back(-point->position.x, point->position.y);
  return FittedTo(size, Extrude(corners, size.z, finish));
}

// The quad's corner order already suits a view from above once y has become z, so its triangles
// and uvs stay.
MeshData Plane(Vector2 size) {
  MeshData mesh = Quad(size);
  for (Vector3& position : mesh.positions) position = {position.x, 0, position.y};
  mesh.normals.assign(4, Vector3::Up());
  return mesh;
}

MeshData Quad(Vector2 size) {
  MeshData mesh;
  for (Vector2 uv : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)})
    AddVertex(mesh, Vector3(Rect(-size / 2, size).PointAt(uv)), Vector3::Back(), uv);
  JoinGrid(mesh, 2, 2);
  return mesh;
}

MeshData Lathe(std::span<const Vector2> profile, const Finish& finish) {
  if (profile.size() < 2) throw ArgumentError("a lathe needs two points or more");
  // Points on the axis at the heights of both ends close the solid: a wall from (0.5, 0) to (0.5,
  // 1) becomes a rectangle with an area of 0.5.
  std::vector<Vector2> points{{0, profile.front().y}};
  points.insert(points.end(), profile.begin(), profile.end());
  points.emplace_back(0, profile.back().y);
  // Spin needs a profile that runs upwards with the axis on its left, so a list written from the
  // top down is turned round.
  if (SignedArea(points) < 0) std::reverse(points.begin(), points.end());
  if (SignedArea(points) < 1e-8f) throw ArgumentError("the lathe's points enclose nothing");
  return Spin(Rounded(points, false, finish.round, finish), finish);
}

MeshData Extrude(std::span<const Vector2> polygon, float depth, const Finish& finish) {
  std::vector<Vector2> corners(polygon.begin(), polygon.end());
  if (SignedArea(corners) < 0) std::reverse(corners.begin(), corners.end());
  const Outline outline = Rounded(corners, true, finish.round, finish);
  if (outline.size() < 3 || SignedArea(corners) < 1e-8f) throw ArgumentError("the outline's points enclose nothing");

  Rect extent{corners.front(), {}};
  for (Vector2 corner : corners) extent = extent.Union({corner, {}});
  const float bevel = std::min(std::max(finish.round, kSharpest), depth / 2);
  // In this profile x is outwards from the outline, and y runs along z.
  Outline profile;
  AddArc(profile, {-bevel, bevel - depth / 2}, bevel, -90, 0, finish);
  AddArc(profile, {-bevel, depth / 2 - bevel}, bevel, 0, 90, finish);
  // Uses at most 0.95 of the room a point has, so that tight corners don't fold over. With a bevel
  // of 0.04 and a room of 0.02 the factor is 0.475, and the innermost ring lies 0.019 in.
  const auto inset = [bevel](const OutlinePoint& point, float offset) {
    return point.position + point.normal * (offset * std::min(0.95f, 0.95f * point.room / bevel));
  };

  MeshData mesh;
  for (const OutlinePoint& ring : profile) {
    // Columns run against the outline, since from outside, with +z as up, clockwise is to the
    // right. The first and last are the same point, which closes the ring.
    for (size_t column = outline.size() + 1; column-- > 0;) {
      const OutlinePoint& point = outline[column % outline.size()];
      const Vector2 place = inset(point, ring.position.x);
      AddVertex(mesh, Vector3(place, ring.position.y), Vector3(point.normal * ring.normal.x, ring.normal.y),
                extent.Normalize(place));
    }
  }
  JoinGrid(mesh, outline.size() + 1, profile.size());
  std::vector<Vector2> cap;
  for (const OutlinePoint& point : outline) cap.push_back(inset(point, -bevel));
  AddCap(mesh, cap, -depth / 2, extent);
  AddCap(mesh, cap, depth / 2, extent);
  return mesh;
}

MeshData Tube(std::span<const Vector3> path, std::span<const float> thicknesses, const Finish& finish) {
  if (path.size() < 2 || thicknesses.empty()) throw ArgumentError("a tube needs two points or more, and a thickness");
  // Two rings are enough for a straight, even taper. A third thickness needs rings in between, so
  // the path is then divided like a curve, into 5 steps per span at detail 1.
  const bool straight = path.size() == 2 && thicknesses.size() <= 2;
  return Hose(Smoothed(path, straight ? 1 : Math::Clamp(Math::RoundToInt(5 * finish.detail), 1, 20)), thicknesses,
              finish);
}

}  // namespace pelluna::modelling
