/*
 * Fills a sell panel's slots with the player's earlier contest entries and sends newly chosen
 * instances to the quest. Initialize has to hand over the quest before InitSellList runs for those
 * entries to show, and SellItems rejects without it. OnUpdate and SellItems both judge a slot by
 * GetContestData, so the button and the submission agree on what is ready.
 */
#include "world/quests/contests/ContestPanelExtension.h"

#include "client/session/SessionManager.h"
#include "client/shell/dialogs/LoadControl.h"
#include "engine/ui/controls/Button.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "world/items/dock/ItemCategoriesController.h"
#include "world/items/dock/filters/ItemFilters.h"
#include "world/quests/contests/ContestPanelSlot.h"
#include "world/quests/framework/QuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(ContestPanelExtension);

namespace {

Weak<ContestPanelSlot> AsContest(const Weak<ShopSellPanelSlot>& slot) { return slot.As<ContestPanelSlot>(); }

}  // namespace

void ContestPanelExtension::Describe(Type<ContestPanelExtension>& type) {
  type.Field("submitButton", &ContestPanelExtension::submitButton);
}

// The filter is kept because the dock is given the same object back in OnDestroy. `filtered` stays
// false when the scene has no dock, and then nothing is removed.
void ContestPanelExtension::OnCreate() {
  SellPanelExtension::OnCreate();
  if (const auto dock = FindInScene<ItemCategoriesController>()) {
    dock->AddCategoriesFilter(filter = New<CompetitionFoodFilter>());
    filtered = true;
  }
}

void ContestPanelExtension::OnDestroy() {
  const auto dock = FindInScene<ItemCategoriesController>();
  if (dock && filtered) dock->RemoveCategoriesFilter(std::exchange(filter, nullptr));
  SellPanelExtension::OnDestroy();
}

void ContestPanelExtension::Initialize(const Weak<QuestController>& quest, bool) { controller = quest; }

Promise<SellPanelExtension::Slots> ContestPanelExtension::InitSellList(Slots oldSlots, String slotTemplatePath,
                                                                       int numberOfSellCells, PlxOID storeId) {
  const Slots slots = co_await SellPanelExtension::InitSellList(oldSlots, slotTemplatePath, numberOfSellCells, storeId);
  if (controller) {
    const PlxOID player = GetSession()->Player()->oid;
    const auto entries = co_await controller->GetQuestItems({player}, 0, 0, false);
    // Entries are matched to slots by position; those beyond the last slot are not shown.
    for (int i = 0; i < slots.Count() && i < entries.Count(); ++i) {
      if (const auto slot = AsContest(slots[i])) slot->AddQuestItem(entries[i]);
    }
  }
  // AddQuestItem marks a slot as sent before its item has loaded, so this count already includes
  // the earlier entries.
  OnUpdate(slots);
  co_return slots;
}

void ContestPanelExtension::OnUpdate(const Slots& slots) {
  int submitted = 0;
  int ready = 0;
  for (const auto& each : slots) {
    const auto slot = AsContest(each);
    if (!slot) continue;
    if (slot->AlreadySent()) ++submitted;
    if (slot->GetContestData()) ++ready;
  }
  // With two entries submitted and one ready, 3 - 2 leaves a place and the button works; with
  // three submitted it is disabled.
  if (submitButton) submitButton->SetInteractable(kMostEntries - submitted > 0 && ready > 0);
}

Promise<> ContestPanelExtension::SellItems(Slots slots, bool, bool) {
  if (!controller) throw Rejected();
  // Both lists grow together, so the answer at an index belongs to the slot at that index.
  auto ready = List<Weak<ContestPanelSlot>>::Create();
  auto entries = PlayerQuestServices::Pairs::Create();
  for (const auto& each : slots) {
    const auto slot = AsContest(each);
    const auto entry = slot ? slot->GetContestData() : nullptr;
    if (!entry) continue;
    ready.Add(slot);
    entries.Add(entry);
  }
  if (entries.IsEmpty()) throw Rejected();
  const auto answers = co_await controller->ContributeQuestItem(entries);
  for (int i = 0; i < ready.Count() && i < answers.Count(); ++i) {
    // A slot may be gone after the wait, and one whose entry was not accepted keeps its item.
    if (!ready[i] || !answers[i]->b.value_or(false)) continue;
    ready[i]->SetLocked(false);
    ready[i]->RemovePlayerItem(false);
  }
  LoadControl::Instantiate(kThanks, false);
}

}  // namespace pelluna
