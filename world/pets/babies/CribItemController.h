#pragma once

#include "core/async/Promise.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class CribStoreController;
class CribStoreItem;
class FloorController;
class PlxPlayerAvatar;
class PlxPlayerItem;
class PlxStoreItem;

/// Buys one crib, and once it stands in the room, moves the baby into it, puts on its first diaper and celebrates.
/// What follows the server's move of the baby runs on the home, since the shop has closed by then, and leaves it when
/// done.
class CribItemController : public BaseController {
 public:
  using Self = CribItemController;
  static void Describe(Type<CribItemController>& type) {}

  /// The diaper store, its category and the name of its offer.
  static constexpr PlxOID kDiaperStore{4, 72, 0, 9227101};
  static constexpr PlxOID kDiaperCategory{4, 88, 0, 9508356};
  static constexpr const char* kDiaperName = "Diaper";

  /// The diaper among the diaper store's offers, or none.
  static Ref<PlxStoreItem> FindDiaper(const List<Ref<PlxStoreItem>>& offers);
  /// Buys one diaper from the diaper store: none when the store has no diaper, rejected when the purchase is.
  static Promise<List<Ref<PlxPlayerItem>>> BuyDiaper();

  /// Buys the offer; rejected when the purchase is.
  Promise<List<Ref<PlxPlayerItem>>> ReserveItem(Weak<FloorController> destination);
  void Success(Vector3 position, Quaternion rotation, const Ref<PlxPlayerItem>& item,
               const Weak<FloorController>& floor);
  void AddCelebratoryEffects(const Weak<FloorController>& floor, const Ref<PlxPlayerItem>& item);
  static void AddHearts(const List<Ref<PlxPlayerAvatar>>& pets);
  void CribItemController_OnPlayerAvatarParentChanged(PlxOID oldParentId, PlxOID oldBuildingId);

  Weak<CribStoreController> StoreController;
  Ref<PlxStoreItem> StoreItem;
  Weak<CribStoreItem> StoreItemController;

 private:
  Promise<> DressBaby();

  Weak<FloorController> target;
  Ref<PlxPlayerItem> playerItem;
  Ref<PlxPlayerAvatar> playerAvatar;
};

}  // namespace pelluna
