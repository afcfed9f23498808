#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace pelluna {

struct ContactPoint {
  Vector3 point;
  /// Points from the other collider towards the own one.
  Vector3 normal;
};

/// Two solid colliders that touch, as one of them sees it.
struct Contact {
  Weak<Collider> own;
  Weak<Collider> other;
  /// The object of the other's body, or the other's own if it has none.
  Weak<SceneObject> object;
  /// The other's velocity less the own, before they met.
  Vector3 relativeVelocity;
  /// What the own side received in this step.
  Vector3 impulse;
  /// At least one, except on exit.
  std::vector<ContactPoint> points;
};

/// A base for components that want to know what touches the colliders of their object, or of their object's body.
/// The calls come after each physics step, to both sides, and to disabled components too. A collider that is
/// disabled or destroyed causes no exit.
class ContactHandler {
 public:
  virtual ~ContactHandler() = default;

  virtual void OnTriggerEnter(const Weak<Collider>& other) {}
  virtual void OnTriggerStay(const Weak<Collider>& other) {}
  virtual void OnTriggerExit(const Weak<Collider>& other) {}
  virtual void OnContactEnter(const Contact& contact) {}
  /// Not while the bodies sleep.
  virtual void OnContactStay(const Contact& contact) {}
  virtual void OnContactExit(const Contact& contact) {}
};

}  // namespace pelluna
