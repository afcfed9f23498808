#pragma once

#include "client/shell/nodes/IQuestView.h"
#include "protocol/model/PlxOID.h"
#include "world/items/selling/SellPanelExtension.h"

namespace pelluna {

class Button;
class ItemCategoriesFilter;

/// Turns a sell panel into a contest's entry panel: its slots show the entries submitted before, and its action
/// submits the chosen instances to the contest's quest. While it is open the dock shows competition food only.
class ContestPanelExtension : public SellPanelExtension, public IQuestView {
 public:
  static constexpr int kMostEntries = 3;
  static constexpr const char* kThanks = "UI/Controls/DialogueWindows/FarmersMessage";

  static void Describe(Type<ContestPanelExtension>& type);

  Promise<Slots> InitSellList(Slots oldSlots, String slotTemplatePath, int numberOfSellCells, PlxOID storeId) override;
  Promise<> SellItems(Slots slots, bool keep, bool useDiamonds) override;
  int GetLimit() override { return kMostEntries; }
  void OnUpdate(const Slots& slots) override;
  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  Weak<QuestController> GetQuestController() const override { return controller; }

  void OnCreate() override;
  void OnDestroy() override;

 protected:
  /// It narrows the dock from its creation on.
  Ref<ItemCategoriesFilter> DockFilter() override { return nullptr; }

 private:
  Weak<QuestController> controller;
  Weak<Button> submitButton;
  bool filtered = false;
  Ref<ItemCategoriesFilter> filter;
};

}  // namespace pelluna
