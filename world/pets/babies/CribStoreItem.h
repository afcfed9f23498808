#pragma once

#include "world/items/stores/StoreItem.h"

namespace pelluna {

class CribItemController;
class FloorController;
class PlxPlayerItem;
struct Bounds;

/// One crib in the crib shop. A tap buys it, puts it in a free spot of the room and moves the baby in.
class CribStoreItem : public StoreItem {
 public:
  using Self = CribStoreItem;
  static void Describe(Type<CribStoreItem>& type) {}

  /// A crib takes two cells along one side and one along the other.
  static constexpr int kLength = 2;
  static constexpr int kWidth = 1;
  /// Turned to lie along a free space that is two cells wide in x, else across.
  static float TurnFor(const Bounds& freeSpace);

  void OnCreate() override;
  void SetStoreItem(const Ref<PlxStoreItem>& offer, const Ref<Texture>& currencyTexture) override;
  void Onclick() override;
  void OnPlacedSuccess(const Bounds& freeSpace, Quaternion rotation, const Ref<PlxPlayerItem>& reserved,
                       const Weak<FloorController>& target);

 private:
  Promise<> Place();

  Weak<CribItemController> cic;
};

}  // namespace pelluna
