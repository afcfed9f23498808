#pragma once

#include "world/items/stores/StoreController.h"

namespace pelluna {

class BabyAtHomeRecipient;
class PlxPlayerAvatar;

/// The crib shop, opened for one baby that waits for a room. Buying a crib there places it and moves the baby in.
class CribStoreController : public StoreController {
 public:
  using Self = CribStoreController;
  static void Describe(Type<CribStoreController>& type);

  /// Tells the recipient how the placement went, and closes the shop.
  void DestroyPanel(const Ref<PlxPlayerAvatar>& playerAvatar, bool success);
  /// Back to the map, to choose another room for the same babies.
  void ChooseOtherRoom();

  /// The baby to be placed.
  Ref<PlxPlayerAvatar> PlayerAvatar;
  Weak<BabyAtHomeRecipient> Container;
};

}  // namespace pelluna
