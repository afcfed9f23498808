#pragma once

#include <optional>
#include <vector>

#include "engine/physics2d/internal/Parts.h"

namespace pelluna::physics2d {

/// An object's place in the x-y plane, and its turn about z.
b2Transform PoseOf(const SceneObject& object);

/// The collider's outlines as Box2D shapes, in the space of a body at `holder`. Concave polygons become several.
std::vector<b2Shape*> MakeShapes(const Collider2D& collider, const b2Transform& holder);

bool Overlaps(const b2Fixture& a, const b2Transform& poseA, const b2Fixture& b, const b2Transform& poseB);
bool Overlaps(const b2Shape& a, const b2Transform& poseA, const b2Fixture& b, const b2Transform& poseB);

/// The earliest part of the move from `from` to `to` after which `moving` touches `still`, if any.
std::optional<float> TimeOfImpact(const std::vector<b2Fixture*>& moving, const b2Transform& from, const b2Transform& to,
                                  const std::vector<b2Fixture*>& still, const b2Transform& pose);
b2Transform Between(const b2Transform& from, const b2Transform& to, float part);

struct Touching {
  b2Vec2 point;
  /// From the first shape towards the second.
  b2Vec2 normal;
};

/// Where two fixtures touch.
std::vector<Touching> Collide(const b2Fixture& a, const b2Transform& poseA, const b2Fixture& b,
                              const b2Transform& poseB);

/// Splits a simple polygon into convex parts that Box2D takes, of at most 8 corners each.
std::vector<std::vector<b2Vec2>> ConvexParts(std::vector<b2Vec2> polygon);

}  // namespace pelluna::physics2d
