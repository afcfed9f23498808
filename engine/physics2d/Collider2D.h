#pragma once

#include <memory>
#include <vector>

#include "core/math/Bounds.h"
#include "core/math/Vector2.h"
#include "engine/scene/Component.h"

namespace pelluna {

class RigidBody2D;

namespace physics2d {
class Simulation;
struct Piece;
}  // namespace physics2d

/// A part of a collider's shape, in its object's own space.
struct Outline2D {
  enum class Kind { Circle, Polygon, Chain };

  Kind kind = Kind::Polygon;
  /// A polygon's corners in either turning sense, or a chain's points in order.
  std::vector<Vector2> points;
  Vector2 center;
  float radius = 0;
};

/// A flat shape in the x-y plane that queries find and that 2D bodies bump into or, if it is a trigger, pass through.
/// It belongs to the nearest RigidBody2D on its object or above. See docs/physics.md.
class Collider2D : public Component {
 public:
  Collider2D();
  ~Collider2D() override;

  static void Describe(Type<Collider2D>& type);

  bool IsTrigger() const { return trigger; }
  void SetTrigger(bool value);
  /// A one-way collider holds only what comes down onto it from above, as a ledge does: a body that rises into it or
  /// meets it from the side or below passes through. Its contacts are reported all the same.
  bool IsOneWay() const { return oneWay; }
  void SetOneWay(bool value) { oneWay = value; }
  /// In the object's space.
  Vector2 Offset() const { return offset; }
  void SetOffset(Vector2 value);

  Weak<RigidBody2D> Body() const;
  /// In the world, while the collider is enabled.
  Bounds GetBounds() const;
  bool OverlapPoint(Vector2 point) const;
  virtual std::vector<Outline2D> Outlines() const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChanged() override;
  void OnParentChanged() override;
  void OnLayerChanged() override;

 protected:
  void NoteChange();

 private:
  friend class physics2d::Simulation;

  Vector2 offset;
  bool trigger = false;
  bool oneWay = false;
  /// Exists while the collider is active and enabled.
  std::unique_ptr<physics2d::Piece> piece;
};

}  // namespace pelluna
