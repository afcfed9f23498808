#pragma once

#include <box2d/b2_distance.h>
#include <box2d/b2_time_of_impact.h>
#include <box2d/box2d.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/RigidBody2D.h"

namespace pelluna::physics2d {

/// Colliders and bodies join the simulation before the game components that become active with them.
constexpr int kCreationOrder = -1000;

/// How much of a piece is out of date. Each includes those before it.
enum class Staleness { Fresh, Moved, Changed };

struct Mover;

/// The simulation's side of an enabled collider.
struct Piece {
  b2Body* Holder() const;

  Collider2D* collider = nullptr;
  /// Never used twice, and grows with the order of enabling, which is the order of everything that is reported.
  uint64_t id = 0;
  Mover* mover = nullptr;
  /// The static body of a collider that belongs to no RigidBody2D.
  b2Body* ownBody = nullptr;
  std::vector<b2Fixture*> fixtures;
  int layer = 0;
  bool trigger = false;
  /// The object's scale, and its pose in the body's, when the fixtures were made.
  Vector3 madeScale;
  b2Transform madeInBody;
  /// Unless the holder is dynamic, its pose at the end of the last step, from where a move by the transform is swept.
  b2Transform earlier;

  Staleness staleness = Staleness::Fresh;
  /// Its overlaps have to be looked at again.
  bool stirred = false;
  /// It has been moved since its first step.
  bool roams = false;
  int64_t firstStep = 0;
  /// Whether anybody handles its contacts, as found in that step.
  bool heard = false;
  int64_t heardStep = -1;
  /// The counts and last components of the collider's object and of the body's, when `heard` was found.
  std::pair<std::pair<size_t, const Component*>, std::pair<size_t, const Component*>> heardCast;
};

/// The simulation's side of an enabled body.
struct Mover {
  RigidBody2D* body = nullptr;
  b2Body* b2 = nullptr;
  std::vector<Piece*> pieces;
  bool stale = false;
  bool massStale = false;
  /// Box2D's velocity before the last step.
  b2Vec2 earlierVelocity{0, 0};
  /// Where a kinematic body is to be after the next step.
  std::optional<Vector2> target;
};

inline b2Body* Piece::Holder() const { return mover ? mover->b2 : ownBody; }

inline Piece& PieceOf(const b2Fixture& fixture) {
  return *reinterpret_cast<Piece*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

inline b2Vec2 ToBox(Vector2 vector) { return {vector.x, vector.y}; }
inline Vector2 FromBox(b2Vec2 vector) { return {vector.x, vector.y}; }

}  // namespace pelluna::physics2d
