#pragma once

#include "core/async/Promise.h"
#include "core/diagnostics/Failure.h"
#include "engine/physics/ContactHandler.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/WirePairs.h"

namespace pelluna {

class IPetBehaviour;
class MountingPoint;
class PetController;
class PlayerAvatarController;

/// The base of everything that a pet can sit on.
class IMountPlayer : public BaseController, public ContactHandler {
 public:
  /// Seats the pet on the seat that its target names.
  virtual Promise<> Mount(Weak<PetController> controller, Weak<PlayerAvatarController> parentController) {
    NotBuiltYet("seats");
    return Promise<>::Rejected();
  }
  virtual void MountImmediately(const Weak<PlayerAvatarController>& parentController,
                                const Weak<IPetBehaviour>& controller, Vector3 initialPosition, int ordinal) {}
  virtual Ref<PlxOIDIntPair> GetMountingPoint(int ordinal) const { return New<PlxOIDIntPair>(Id(), ordinal); }
  virtual bool IsFullyOccupied() const { return false; }
  virtual bool HasValidOccupiedMount() const { return false; }
  virtual Weak<MountingPoint> GetClosestAvailableSpot(Vector3 clickPosition) const { return nullptr; }
  /// The best point beside the object, or zero.
  Vector3 CheckBoundaries(Vector3 currentPosition, float radius, Vector3 finalPoint) const { return {}; }
};

}  // namespace pelluna
