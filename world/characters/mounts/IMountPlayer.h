#pragma once

#include <vector>

#include "core/async/Promise.h"
#include "engine/physics/ContactHandler.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class IPetBehaviour;
class MountingPoint;
class PetController;
class PlayerAvatarController;
class PlxOID;
struct PlxOIDIntPair;

/// The base of everything that a pet can sit on. Its object's first collider is the trigger that a pet walks into.
class IMountPlayer : public BaseController, public ContactHandler {
 public:
  static void Describe(Type<IMountPlayer>& type);
  /// Gives the seats their identities, so a subclass sets its id first.
  void Start() override;

  /// Seats the pet on the seat that its target names.
  virtual Promise<> Mount(Weak<PetController> controller, Weak<PlayerAvatarController> parentController) = 0;
  /// Without a slide or a reservation.
  virtual void MountImmediately(const Weak<PlayerAvatarController>& parentController,
                                const Weak<IPetBehaviour>& controller, Vector3 initialPosition, int ordinal) {}
  virtual bool RequireReservation() const = 0;
  /// Yields the seat that was granted, which may be another than `spot`.
  virtual Promise<Ref<PlxOIDIntPair>> Reserve(Ref<PlxOIDIntPair> spot, PlxOID playerAvatarId) = 0;
  virtual Weak<MountingPoint> GetClosestAvailableSpot(Vector3 clickPosition) const = 0;
  virtual Ref<PlxOIDIntPair> GetMountingPoint(int ordinal) const = 0;

  /// Unless content has listed the seats, takes the enabled ones at or below the object.
  void UpdateMountingPoints();
  const std::vector<Weak<MountingPoint>>& Seats() const { return mountingPoints; }
  /// None for an ordinal that no seat has.
  Weak<MountingPoint> SeatAt(int ordinal) const;

  int GetAvailableMountCount() const;
  bool IsFullyOccupied() const { return GetAvailableMountCount() == 0; }
  bool IsOccupied() const { return GetAvailableMountCount() < std::ssize(mountingPoints); }
  /// Whether a pet sits here that is neither getting up nor in daycare.
  bool HasValidOccupiedMount() const;

  /// The free point beside the object that makes the shortest way from `currentPosition` to `finalPoint`, or zero.
  Vector3 CheckBoundaries(Vector3 currentPosition, float radius, Vector3 finalPoint) const;

  bool enterFromBack = true;
  bool enterFromFront = true;
  bool enterFromLeft = true;
  bool enterFromRight = true;

 protected:
  /// The seat of this object that the pet is heading for, if any.
  Weak<MountingPoint> TargetSeatOf(const IPetBehaviour& pet) const;
  /// Whether that is the signed-in player's current pet.
  static bool IsCurrentPet(const Weak<BaseController>& avatar);

 private:
  std::vector<Weak<MountingPoint>> mountingPoints;
};

}  // namespace pelluna
