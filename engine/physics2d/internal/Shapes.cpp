/*
 * Turns collider outlines into Box2D shapes and answers geometric questions about them outside
 * Box2D's own step. MakeShapes brings each outline into the holder's space; polygons then pass
 * through ConvexParts and MakePolygon, since Box2D takes only convex parts of few corners.
 * Overlaps, TimeOfImpact and Collide work on finished fixtures at poses that the caller gives,
 * which need not be those of their bodies. Nothing here keeps state between calls.
 */
#include "engine/physics2d/internal/Shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"

namespace pelluna::physics2d {
namespace {

/// Box2D refuses parts thinner than this.
constexpr float kSmallestArea = 1e-5f;

// The area is positive when the corners run counterclockwise and negative when they run clockwise.
// The triangle (-0.5, -0.5), (0.5, -0.5), (0, 0.5) sums to 0.5 + 0.25 + 0.25 = 1, so its area is
// 0.5.
float Area(const std::vector<b2Vec2>& polygon) {
  float twice = 0;
  for (size_t at = 0; at < polygon.size(); ++at) twice += b2Cross(polygon[at], polygon[(at + 1) % polygon.size()]);
  return twice / 2;
}

bool IsConvex(const std::vector<b2Vec2>& polygon) {
  const size_t count = polygon.size();
  for (size_t at = 0; at < count; ++at) {
    const b2Vec2 a = polygon[at], b = polygon[(at + 1) % count], c = polygon[(at + 2) % count];
    // Expects counterclockwise corners, where a right turn means a dent. Corners on a straight
    // line give 0 and are let through.
    if (b2Cross(b - a, c - b) < 0) return false;
  }
  return true;
}

// Needs a counterclockwise triangle. Its border counts as inside, so a corner that lies just on
// the cut also keeps ConvexParts from cutting there.
bool IsInside(b2Vec2 point, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
  return b2Cross(b - a, point - a) >= 0 && b2Cross(c - b, point - b) >= 0 && b2Cross(a - c, point - c) >= 0;
}

b2Shape* MakePolygon(const std::vector<b2Vec2>& part) {
  // Box2D merges corners nearer than half its slop, and stops the program on what is then too thin, as a box scaled
  // almost to nothing is: such a sliver is dropped here, as a shape of no area is.
  constexpr float kMerged = 0.5f * b2_linearSlop * (0.5f * b2_linearSlop);
  std::vector<b2Vec2> corners;
  for (const b2Vec2 corner : part) {
    const auto isNear = [&](b2Vec2 kept) { return b2DistanceSquared(corner, kept) < kMerged; };
    if (std::none_of(corners.begin(), corners.end(), isNear)) corners.push_back(corner);
  }
  // Also when a corner is not a number.
  if (corners.size() < 3 || !(std::abs(Area(corners)) >= kSmallestArea)) return nullptr;
  auto* shape = new b2PolygonShape;
  shape->Set(corners.data(), static_cast<int>(corners.size()));
  return shape;
}

const b2Shape& ShapeOf(const b2Fixture& fixture) { return *fixture.GetShape(); }

void Flip(std::vector<Touching>& touches) {
  for (Touching& touch : touches) touch.normal = -touch.normal;
}

}  // namespace

b2Transform PoseOf(const SceneObject& object) {
  const Vector3 position = object.Position();
  // The angle is that of the turned x axis as seen in the x-y plane: a quarter turn about z gives
  // (0, 1) and so half of pi. A tilt about x leaves that axis alone and adds nothing.
  const Vector3 right = object.Rotation() * Vector3::Right();
  return {{position.x, position.y}, b2Rot(std::atan2(right.y, right.x))};
}

std::vector<std::vector<b2Vec2>> ConvexParts(std::vector<b2Vec2> polygon) {
  // The turn tests below rely on counterclockwise corners. Mirroring by a negative scale reverses
  // them as well.
  if (Area(polygon) < 0) std::reverse(polygon.begin(), polygon.end());
  if (polygon.size() <= b2_maxPolygonVertices && IsConvex(polygon)) return {polygon};
  // Ear clipping: cut off corners that hold no other corner, until a triangle is left.
  std::vector<std::vector<b2Vec2>> parts;
  // Each round cuts one triangle, so n corners give n - 2 of them. In the L of (0,0), (2,0),
  // (2,1), (1,1), (1,2), (0,2), the corner (0,0) is no ear, as (1,1) lies on its cut; (2,0) goes
  // first, and four triangles result.
  while (polygon.size() > 3) {
    const size_t count = polygon.size();
    size_t ear = count;
    for (size_t at = 0; at < count && ear == count; ++at) {
      const b2Vec2 a = polygon[(at + count - 1) % count], b = polygon[at], c = polygon[(at + 1) % count];
      // A dent or a straight corner cannot be an ear.
      if (b2Cross(b - a, c - b) <= 0) continue;
      bool empty = true;
      for (size_t other = 0; other < count && empty; ++other) {
        if (other == at || other == (at + 1) % count || other == (at + count - 1) % count) continue;
        empty = !IsInside(polygon[other], a, b, c);
      }
      if (empty) ear = at;
    }
    // Only a polygon that crosses itself has no ear; what is left is dropped.
    if (ear == count) return parts;
    parts.push_back({polygon[(ear + count - 1) % count], polygon[ear], polygon[(ear + 1) % count]});
    polygon.erase(polygon.begin() + static_cast<ptrdiff_t>(ear));
  }
  parts.push_back(polygon);
  return parts;
}

// The shapes are made with new and belong to the caller. Box2D copies a shape into a fixture, so
// they still have to be deleted after that. The list may be empty, when every part is too small.
std::vector<b2Shape*> MakeShapes(const Collider2D& collider, const b2Transform& holder) {
  const SceneObject& object = *collider.Object();
  // Goes through world space, so that the object's scale and its place relative to the holder are
  // built into the points.
  const auto local = [&](Vector2 point) { return b2MulT(holder, ToBox(object.TransformPoint(Vector3(point)).XY())); };
  const Vector3 scale = object.WorldScale();
  std::vector<b2Shape*> shapes;
  for (const Outline2D& outline : collider.Outlines()) {
    switch (outline.kind) {
      case Outline2D::Kind::Circle: {
        auto* circle = new b2CircleShape;
        circle->m_p = local(outline.center);
        // A circle cannot become an ellipse, so the larger scale counts: a radius of 0.5 at a
        // scale of (2, -3) becomes 1.5.
        circle->m_radius =
            std::max(std::abs(outline.radius) * std::max(std::abs(scale.x), std::abs(scale.y)), b2_linearSlop);
        shapes.push_back(circle);
        break;
      }
      case Outline2D::Kind::Polygon: {
        std::vector<b2Vec2> points;
        for (const Vector2 point : outline.points) points.push_back(local(point));
        for (const std::vector<b2Vec2>& part : ConvexParts(points)) {
          if (b2Shape* shape = MakePolygon(part)) shapes.push_back(shape);
        }
        break;
      }
      case Outline2D::Kind::Chain:
        for (size_t at = 1; at < outline.points.size(); ++at) {
          const b2Vec2 from = local(outline.points[at - 1]), to = local(outline.points[at]);
          // Box2D cannot work with an edge of hardly any length, so such a segment is left out.
          if (b2Distance(from, to) <= b2_linearSlop) continue;
          auto* edge = new b2EdgeShape;
          edge->SetTwoSided(from, to);
          shapes.push_back(edge);
        }
        break;
    }
  }
  return shapes;
}

bool Overlaps(const b2Shape& a, const b2Transform& poseA, const b2Fixture& b, const b2Transform& poseB) {
  const b2Shape& other = ShapeOf(b);
  for (int childA = 0; childA < a.GetChildCount(); ++childA) {
    for (int childB = 0; childB < other.GetChildCount(); ++childB) {
      if (b2TestOverlap(&a, childA, &other, childB, poseA, poseB)) return true;
    }
  }
  return false;
}

bool Overlaps(const b2Fixture& a, const b2Transform& poseA, const b2Fixture& b, const b2Transform& poseB) {
  return Overlaps(ShapeOf(a), poseA, b, poseB);
}

// Turns the short way round: from 170 to -170 degrees the difference of -340 becomes 20, and a
// `part` of 0.5 gives 180. One correction is enough, as both angles lie within half a turn of 0.
b2Transform Between(const b2Transform& from, const b2Transform& to, float part) {
  const float start = from.q.GetAngle();
  float turn = to.q.GetAngle() - start;
  if (turn > b2_pi) turn -= 2 * b2_pi;
  if (turn < -b2_pi) turn += 2 * b2_pi;
  return {from.p + part * (to.p - from.p), b2Rot(start + part * turn)};
}

// Gives the part of the way, from 0 to 1, at which any moving fixture first touches a still one,
// or nothing if none does.
std::optional<float> TimeOfImpact(const std::vector<b2Fixture*>& moving, const b2Transform& from, const b2Transform& to,
                                  const std::vector<b2Fixture*>& still, const b2Transform& pose) {
  b2Sweep sweep;
  // The sweep turns about the pose's origin, as the poses given are those of origins and not of
  // centres of mass.
  sweep.localCenter.SetZero();
  sweep.c0 = from.p;
  sweep.c = to.p;
  sweep.a0 = from.q.GetAngle();
  sweep.a = Between(from, to, 1).q.GetAngle();
  // The angle comes back wrapped to half a turn either way, so it is brought near the start again.
  // Otherwise a turn from 170 to -170 degrees would sweep 340 degrees backwards.
  if (sweep.a - sweep.a0 > b2_pi) sweep.a -= 2 * b2_pi;
  if (sweep.a - sweep.a0 < -b2_pi) sweep.a += 2 * b2_pi;
  sweep.alpha0 = 0;
  b2Sweep standing;
  standing.localCenter.SetZero();
  standing.c0 = standing.c = pose.p;
  standing.a0 = standing.a = pose.q.GetAngle();
  standing.alpha0 = 0;
  std::optional<float> earliest;
  for (const b2Fixture* first : moving) {
    for (const b2Fixture* second : still) {
      for (int childA = 0; childA < ShapeOf(*first).GetChildCount(); ++childA) {
        for (int childB = 0; childB < ShapeOf(*second).GetChildCount(); ++childB) {
          b2TOIInput input;
          input.proxyA.Set(first->GetShape(), childA);
          input.proxyB.Set(second->GetShape(), childB);
          input.sweepA = sweep;
          input.sweepB = standing;
          input.tMax = 1;
          b2TOIOutput output;
          b2TimeOfImpact(&output, &input);
          // Pairs that Box2D calls separated or overlapped give no time.
          if (output.state == b2TOIOutput::e_touching && (!earliest || output.t < *earliest)) earliest = output.t;
        }
      }
    }
  }
  return earliest;
}

// Gives the points where two fixtures touch, with normals that point from `a` to `b`.
std::vector<Touching> Collide(const b2Fixture& a, const b2Transform& poseA, const b2Fixture& b,
                              const b2Transform& poseB) {
  const b2Shape& first = ShapeOf(a);
  const b2Shape& second = ShapeOf(b);
  using Kind = b2Shape::Type;
  const Kind kindA = first.GetType(), kindB = second.GetType();
  b2Manifold manifold;
  // Stays 0 for two edges, for which no branch below runs.
  manifold.pointCount = 0;
  bool flipped = false;
  const auto circle = [](const b2Shape& shape) { return static_cast<const b2CircleShape*>(&shape); };
  const auto polygon = [](const b2Shape& shape) { return static_cast<const b2PolygonShape*>(&shape); };
  const auto edge = [](const b2Shape& shape) { return static_cast<const b2EdgeShape*>(&shape); };
  if (kindA == Kind::e_circle && kindB == Kind::e_circle) {
    b2CollideCircles(&manifold, circle(first), poseA, circle(second), poseB);
  } else if (kindA == Kind::e_polygon && kindB == Kind::e_circle) {
    b2CollidePolygonAndCircle(&manifold, polygon(first), poseA, circle(second), poseB);
  } else if (kindA == Kind::e_circle && kindB == Kind::e_polygon) {
    // Box2D has this test in one order only, so the shapes swap places. The manifold is then read
    // with the poses and radii swapped too, and the normals are turned round at the end.
    b2CollidePolygonAndCircle(&manifold, polygon(second), poseB, circle(first), poseA);
    flipped = true;
  } else if (kindA == Kind::e_polygon && kindB == Kind::e_polygon) {
    b2CollidePolygons(&manifold, polygon(first), poseA, polygon(second), poseB);
  } else if (kindA == Kind::e_edge && kindB == Kind::e_circle) {
    b2CollideEdgeAndCircle(&manifold, edge(first), poseA, circle(second), poseB);
  } else if (kindA == Kind::e_circle && kindB == Kind::e_edge) {
    b2CollideEdgeAndCircle(&manifold, edge(second), poseB, circle(first), poseA);
    flipped = true;
  } else if (kindA == Kind::e_edge && kindB == Kind::e_polygon) {
    b2CollideEdgeAndPolygon(&manifold, edge(first), poseA, polygon(second), poseB);
  } else if (kindA == Kind::e_polygon && kindB == Kind::e_edge) {
    b2CollideEdgeAndPolygon(&manifold, edge(second), poseB, polygon(first), poseA);
    flipped = true;
  }
  std::vector<Touching> touches;
  if (manifold.pointCount > 0) {
    b2WorldManifold world;
    if (flipped) {
      world.Initialize(&manifold, poseB, second.m_radius, poseA, first.m_radius);
    } else {
      world.Initialize(&manifold, poseA, first.m_radius, poseB, second.m_radius);
    }
    for (int at = 0; at < manifold.pointCount; ++at) touches.push_back({world.points[at], world.normal});
    if (flipped) Flip(touches);
    return touches;
  }
  // Two edges, or shapes too deep in one another for a manifold: the nearest points serve.
  if (!Overlaps(a, poseA, b, poseB)) return touches;
  b2DistanceInput input;
  input.proxyA.Set(&first, 0);
  input.proxyB.Set(&second, 0);
  input.transformA = poseA;
  input.transformB = poseB;
  input.useRadii = false;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  b2Vec2 normal = output.pointB - output.pointA;
  // Where the shapes cross, both nearest points are the same and give no direction; the line
  // between the two origins serves instead.
  if (normal.Normalize() < b2_epsilon) normal = poseB.p - poseA.p;
  normal.Normalize();
  touches.push_back({0.5f * (output.pointA + output.pointB), normal});
  return touches;
}

}  // namespace pelluna::physics2d
