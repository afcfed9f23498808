#pragma once

#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace pelluna {

struct ContactPoint2D {
  Vector2 point;
  /// Points from the other collider towards the own one.
  Vector2 normal;
};

/// Two solid 2D colliders that touch, as one of them sees it.
struct Contact2D {
  Weak<Collider2D> own;
  Weak<Collider2D> other;
  /// The object of the other's body, or the other's own if it has none.
  Weak<SceneObject> object;
  /// The other's velocity less the own, at the time of the report.
  Vector2 relativeVelocity;
  /// At least one, except on exit.
  std::vector<ContactPoint2D> points;
};

/// A base for components that want to know what touches the 2D colliders of their object, or of their object's body.
/// The calls come after each physics step, to both sides, and to disabled components too. A collider that is
/// disabled or destroyed causes no exit.
class ContactHandler2D {
 public:
  virtual ~ContactHandler2D() = default;

  virtual void OnTriggerEnter2D(const Weak<Collider2D>& other) {}
  virtual void OnTriggerStay2D(const Weak<Collider2D>& other) {}
  virtual void OnTriggerExit2D(const Weak<Collider2D>& other) {}
  virtual void OnContactEnter2D(const Contact2D& contact) {}
  /// Not while both sides sleep.
  virtual void OnContactStay2D(const Contact2D& contact) {}
  virtual void OnContactExit2D(const Contact2D& contact) {}
};

}  // namespace pelluna
