#pragma once

#include "client/shell/nodes/NodeController.h"
#include "core/async/Promise.h"

namespace pelluna {

class PlxAsset;
class PlxPlayerAvatarOutfit;
class PlxPlayerItem;

/// One body slot of a pet's model, with the garment that is worn there. Its id is that of the slot's definition.
class SlotController : public NodeController {
 public:
  /// The name of the empty object that stands for a garment which is worn elsewhere and takes this slot too.
  static constexpr const char* kPlaceHolder = "Place Holder";

  int Ordinal = 0;
  Ref<PlxPlayerItem> ActivePlayerItem;
  Ref<PlxPlayerAvatarOutfit> PlayerOutfit;

  /// Takes over the garment's object and download, and lets go of both if the item is refused.
  Promise<bool> AddClothingItem(Ref<PlxPlayerItem> playerItem, Weak<SceneObject> clothingItem, bool persist,
                                Ref<PlxAsset> clothingAsset);
  Promise<bool> RemoveSlotItem(bool persist);
  bool HasPlaceHolder();

  void OnDestroy() override;

 private:
  Promise<bool> Store(const Ref<PlxPlayerItem>& playerItem);
  void Clear();

  Ref<PlxAsset> asset;
};

}  // namespace pelluna
