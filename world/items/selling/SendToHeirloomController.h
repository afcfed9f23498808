#pragma once

#include "world/items/selling/SellPanelController.h"

namespace pelluna {

class ItemCategoriesFilter;
class Toggle;

/// The dialog that sends an item to the player's account in the older edition, or copies it there for a price.
class SendToHeirloomController : public SellPanelController {
 public:
  static void Describe(Type<SendToHeirloomController>& type);

  void OnFilterDock(bool isOn);
  void CopyItemsForPibbCash() { Begin(true, false); }
  void CopyItemsForDiamonds();
  // A send passes on the currency of the last copy made in this dialog; the server decides whether it reads it.
  void SellItems() override { Begin(false, useDiamonds); }
  void SellItemChanged() override;

  void Start() override;
  void OnDestroy() override;

 protected:
  Promise<bool> KeepItems() override;

 private:
  void Begin(bool keep, bool forDiamonds);

  Weak<SceneObject> pibbcashCopy;
  Weak<SceneObject> diamondsCopy;
  Weak<Toggle> toggle;
  Weak<SceneObject> copyText;
  bool keepItems = false;
  bool filtersDock = false;
  Ref<ItemCategoriesFilter> filter;
};

}  // namespace pelluna
