#pragma once

#include "engine/physics/CapsuleCollider.h"

namespace pelluna {

/// A capsule that the game walks about by hand. It slides along what is solid instead of entering it.
class CharacterCapsule : public CapsuleCollider {
 public:
  void Move(Vector3 offset);
  /// Of the last move, as far as it got.
  Vector3 Velocity() const { return velocity; }
  /// Whether the last move ended on something solid.
  bool IsGrounded() const { return grounded; }

 private:
  void LeaveSolids();

  Vector3 velocity;
  bool grounded = false;
};

}  // namespace pelluna
