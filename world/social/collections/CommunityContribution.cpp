/*
 * Lets the player choose how much of the offered items to give to a shared quest goal. Initialize
 * works out the largest useful amount from what the player has and what the goal still lacks, and
 * the buttons and the text field then move within it. AcceptedAmount judges the field both for
 * enabling the OK button and for the final press, after which Split spreads the amount over the
 * item stacks.
 */
#include "world/social/collections/CommunityContribution.h"

#include <algorithm>

#include "client/session/rules/RuledObject.h"
#include "core/text/Parse.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/items/dock/ItemController.h"
#include "world/quests/framework/QuestController.h"

namespace pelluna {
namespace {

constexpr std::string_view kShared = "Shared";

}  // namespace

PELLUNA_COMPONENT(CommunityContribution);

void CommunityContribution::Describe(Type<CommunityContribution>& type) {
  using Self = CommunityContribution;
  type.Field("itemController", &Self::itemController).Field("quantity", &Self::quantity).Field("ok", &Self::ok);
  type.Operation("OnIncreasedContribution", &Self::OnIncreasedContribution);
  type.Operation("OnDecreasedContribution", &Self::OnDecreasedContribution);
  type.Operation("UpdateButtons", &Self::UpdateButtons).Operation("OnOK", &Self::OnOK);
}

// Yields nothing for text that is not a number or lies outside 1 to possible: with 2 possible, "2"
// passes while "0" and "3" do not.
std::optional<int> CommunityContribution::AcceptedAmount(const String& text, int possible) {
  const auto amount = Parse::TryInt(text.View());
  if (!amount || *amount < 1 || *amount > possible) return std::nullopt;
  return amount;
}

// Takes from the stacks in their given order: an amount of 4 from stacks of 3 and 5 gives 3 and
// then 1. Stacks that hold less than the amount in total are all given whole.
List<Ref<PlxOIDIntPair>> CommunityContribution::Split(const Items& items, int amount) {
  auto given = List<Ref<PlxOIDIntPair>>::Create();
  for (const auto& item : items) {
    if (amount <= 0) break;
    if (item->quantity < amount) {
      given.Add(New<PlxOIDIntPair>(item->oid, item->quantity));
      amount -= item->quantity;
    } else {
      given.Add(New<PlxOIDIntPair>(item->oid, amount));
      break;
    }
  }
  return given;
}

Promise<> CommunityContribution::Initialize(Items offered, Weak<QuestController> quest) {
  contribution = offered;
  controller = quest;
  const auto questItems = co_await quest->GetQuestItems();
  for (const auto& item : questItems) {
    // Quest items with this word in their name make up what has been contributed so far.
    if (item->item && item->item->name.View().find(kShared) != std::string_view::npos)
      currentContribution += item->quantity;
  }
  for (const auto& goal : co_await quest->GetPlayerQuestRuledObjects({}))
    maxContribution += static_cast<int>(goal->totalAmount);
  for (const auto& item : contribution) {
    if (itemController) itemController->AddPlayerItem(item, false);
    availableQuantity += item->quantity;
  }
  // With 5 available and 98 of 100 contributed, 2 are possible; a goal already exceeded gives 0
  // instead of a negative amount.
  possibleContribution = std::max(0, std::min(availableQuantity, maxContribution - currentContribution));
  if (quantity) quantity->SetText(String(std::to_string(possibleContribution)));
  UpdateButtons();
}

void CommunityContribution::OnIncreasedContribution() {
  if (const auto amount = Parse::TryInt(quantity->Text().View()))
    quantity->SetText(String(std::to_string(std::min(*amount + 1, possibleContribution))));
  UpdateButtons();
}

void CommunityContribution::OnDecreasedContribution() {
  // May go down to 0, which AcceptedAmount refuses, so the OK button is then disabled. Text that
  // is not a number stays untouched.
  if (const auto amount = Parse::TryInt(quantity->Text().View()))
    quantity->SetText(String(std::to_string(std::max(*amount - 1, 0))));
  UpdateButtons();
}

// Also run as the amount is typed, so that the button follows what the field holds.
void CommunityContribution::UpdateButtons() {
  if (ok) ok->SetInteractable(AcceptedAmount(quantity->Text(), possibleContribution).has_value());
}

void CommunityContribution::OnOK() {
  const auto amount = AcceptedAmount(quantity->Text(), possibleContribution);
  if (!amount || !controller) return;
  controller->Contribute(Split(contribution, *amount));
}

}  // namespace pelluna
