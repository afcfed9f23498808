#pragma once

#include <optional>

#include "client/shell/pets/PetAnimations.h"
#include "core/object/Event.h"
#include "world/characters/mounts/IMountPlayer.h"

namespace pelluna {

class PlxPlayerAvatar;

/// A chair, a bed or a ride, whose seats are reserved on the sync server. See docs/mounts.md.
class MountPlayer : public IMountPlayer {
 public:
  static void Describe(Type<MountPlayer>& type);
  /// The seat's object. None for an object that has not started, or an ordinal that it has no seat for.
  static Weak<SceneObject> TargetByOID(PlxOID objectId, int ordinal);
  /// The id by which every client knows the object: its item's, or else one made of its x and z.
  static PlxOID SpatialIndex(const SceneObject& object);

  void Start() override;
  void OnDestroy() override;
  void OnTriggerEnter(const Weak<Collider>& other) override;

  /// False for a ride, which sets the pet down again by itself.
  bool WaitAtStart() const { return waitsAtStart; }
  AnimationState Animation() const { return animation; }
  bool RequireReservation() const override { return requireReservation; }
  Weak<MountingPoint> GetClosestAvailableSpot(Vector3 clickPosition) const override;
  List<std::optional<int>> GetAvailableSeatPositions() const;
  Ref<PlxOIDIntPair> GetMountingPoint(int ordinal) const override;

  /// Rejected when the server refuses or fails.
  Promise<Ref<PlxOIDIntPair>> Reserve(Ref<PlxOIDIntPair> spot, PlxOID playerAvatarId) override;
  /// Resolves when the pet sits or, for a ride, has been set down again.
  Promise<> Mount(Weak<PetController> controller, Weak<PlayerAvatarController> parentController) override;
  void MountImmediately(const Weak<PlayerAvatarController>& parentController, const Weak<IPetBehaviour>& controller,
                        Vector3 initialPosition, int ordinal) override;
  /// Frees the seat that a pet is leaving, here and on the server.
  virtual Promise<> OnUnMounted(Weak<SceneObject> mountPoint);
  /// Frees the seat here, without telling the server.
  void OnUnmountImmediate(const Weak<SceneObject>& mountPoint, const Weak<PlayerAvatarController>& rider);

  // These store in a pet's record that it sits on this placed item.
  Promise<Ref<PlxPlayerAvatar>> UpdateMountedAvatarCoordinates(PlxOID playerAvatarId, int ordinal);
  void UpdateMountedAvatarsCoordinates();

  /// After a slide onto a seat.
  Event<Weak<IPetBehaviour>> OnMount;
  Event<Weak<IPetBehaviour>> OnMountImmediately;
  Event<Weak<IPetBehaviour>> OnUnMount;

 protected:
  /// Whether a pet's record follows it on and off this object, at home.
  bool persistPosition = true;

 private:
  bool StoresPositions() const;
  Promise<> ReserveAndMount(Weak<PetController> pet, Weak<PlayerAvatarController> rider);
  Promise<> Release(PlxOID playerAvatarId, int ordinal);
  Promise<> StoreLanding(const Ref<PlxPlayerAvatar>& pet, Vector3 seatPosition);
  Promise<> SetDownAfterRide(Weak<PetController> pet, Weak<MountingPoint> seat);
  void ShowSeated(const Weak<PlayerAvatarController>& rider, const Weak<SceneObject>& seat);
  void TakeSeatedLayer();
  void RestoreLayer();

  bool waitsAtStart = false;
  /// How long a ride lasts.
  float waitTime = 3;
  bool requireReservation = true;
  AnimationState animation = AnimationState::Sit;
  /// Where a ride sets the pet down. Without it, at the object itself.
  Weak<SceneObject> exitPoint;
  AnimationAccent exitAnimation = AnimationAccent::Jump;
  /// A placed item's own layer, while it has that of items with a pet on them.
  std::optional<int> saveLayer;
};

}  // namespace pelluna
