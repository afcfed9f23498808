#pragma once

#include "client/shell/pets/PetAnimations.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/collections/ICollectionManager.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "world/characters/mounts/IMountPlayer.h"

namespace pelluna {

/// The driver's seat of a vehicle. When a pet gets in at home, it turns the placed item into something that is ridden.
class MountOnMobileObject : public IMountPlayer {
 public:
  static void Describe(Type<MountOnMobileObject>& type);
  void Start() override;
  void OnDestroy() override;
  void OnTriggerEnter(const Weak<Collider>& other) override;

  const Ref<PlxPlayerItem>& ParentItem() const { return parentItem; }
  void Init(const Ref<PlxPlayerItem>& playerItem);

  /// Moves the item from the home onto the pet, whose slide follows from that on every client.
  Promise<> Mount(Weak<PetController> controller, Weak<PlayerAvatarController> playerAvatar) override;
  using IMountPlayer::MountImmediately;
  void MountImmediately(const Weak<PetController>& controller, Vector3 initialPosition, int ordinal,
                        const Ref<PlxPlayerItem>& playerItem);
  void OnUnMounted(const Weak<SceneObject>& mountPoint);
  /// Follows the home's items again, once the vehicle is one of them.
  void RestoreSubscription() { StartRoutine(WaitUntilPlaced()); }

  bool RequireReservation() const override { return false; }
  Promise<Ref<PlxOIDIntPair>> Reserve(Ref<PlxOIDIntPair>, PlxOID) override { co_return GetMountingPoint(0); }
  Weak<MountingPoint> GetClosestAvailableSpot(Vector3) const override { return SeatAt(0); }
  Ref<PlxOIDIntPair> GetMountingPoint(int) const override { return New<PlxOIDIntPair>(Id(), 0); }

 private:
  void FollowHome();
  void LeaveHome();
  Routine WaitUntilPlaced();
  void OnChangeObjectParent(Ref<PlxPlayerItem> item, bool toDestination);
  Routine TakeRider(Weak<PetController> pet, Weak<PlayerAvatarController> avatar);
  /// Gives the pet's tag, body and collider to the vehicle.
  void ResetPlayerProperties(const PetController& pet);

  AnimationState animation = AnimationState::Sit;
  Ref<PlxPlayerItem> parentItem;
  /// The home's items, while the vehicle is among them.
  Ref<ICollectionManager<PlxPlayerItem>> parentCollection;
};

}  // namespace pelluna
