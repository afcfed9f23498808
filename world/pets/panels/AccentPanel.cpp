/*
 * Deals a pet's accents out to cards and reveals them one after another. SetData builds two
 * parallel lists, cards and accents, and Show starts the routine that walks them with
 * cardShownCount. OnClose stops it and empties both lists, so SetData is needed before the next
 * Show.
 */
#include "world/pets/panels/AccentPanel.h"

#include "core/diagnostics/Log.h"
#include "protocol/model/pets/AvatarAccent.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "world/pets/panels/AccentCard.h"
#include "world/pets/panels/RarityBadge.h"

namespace pelluna {

PELLUNA_COMPONENT(AccentPanel);

void AccentPanel::Describe(Type<AccentPanel>& type) {
  using Self = AccentPanel;
  type.Field("topCard", &Self::topCard).Field("tlCard", &Self::tlCard).Field("trCard", &Self::trCard);
  type.Field("blCard", &Self::blCard).Field("brCard", &Self::brCard);
  type.Operation("OnClose", &Self::OnClose);
}

// The order runs from left to right along an arc. Odd counts use the top place and even ones leave
// it out: 3 gives TopLeft, Top, TopRight. Six accents give an empty list, so no card is shown.
List<AccentPanel::Slot> AccentPanel::RevealOrder(int count) {
  switch (count) {
    case 1: return {Slot::Top};
    case 2: return {Slot::TopLeft, Slot::TopRight};
    case 3: return {Slot::TopLeft, Slot::Top, Slot::TopRight};
    case 4: return {Slot::BottomLeft, Slot::TopLeft, Slot::TopRight, Slot::BottomRight};
    case 5: return {Slot::BottomLeft, Slot::TopLeft, Slot::Top, Slot::TopRight, Slot::BottomRight};
    default: return List<Slot>::Create();
  }
}

Weak<SceneObject> AccentPanel::CardAt(Slot slot) const {
  switch (slot) {
    case Slot::Top: return topCard;
    case Slot::TopLeft: return tlCard;
    case Slot::TopRight: return trCard;
    case Slot::BottomLeft: return blCard;
    case Slot::BottomRight: return brCard;
  }
  return nullptr;
}

void AccentPanel::SetData(Ref<PlxPlayerAvatar> pet) {
  rarity = pet->rarity;
  cardShownCount = 0;
  panelsToActivate = List<Weak<SceneObject>>::Create();
  // Accents with no rarity, or a rarity of 0, are left out and take up no place.
  accentToShow = pet->GetAccents().Where([](const auto& accent) { return accent->rarity.value_or(0) > 0; });
  Log::Info("Got {}accents", accentToShow.Count());
  // A card that is not assigned is added as null too, which keeps each index matched to its
  // accent.
  for (const Slot slot : RevealOrder(accentToShow.Count())) panelsToActivate.Add(CardAt(slot));
  for (int index = 0; index < panelsToActivate.Count(); ++index) {
    const auto& card = panelsToActivate[index];
    if (const auto accentCard = card ? card->GetComponent<AccentCard>() : nullptr)
      accentCard->SetData(accentToShow[index], true);
  }
}

void AccentPanel::Show() {
  // Two running routines would both advance cardShownCount and skip cards.
  showCards.Stop();
  showCards = StartRoutine(ShowCards());
  if (const auto badge = Object()->FindChild("Rarity")) {
    if (const auto rarityBadge = badge->GetComponent<RarityBadge>()) rarityBadge->SetRarity(rarity);
  }
}

// Three accents appear at about 0, 1 and 2 seconds. A missing card still uses up its second.
Routine AccentPanel::ShowCards() {
  while (cardShownCount < panelsToActivate.Count()) {
    const auto& card = panelsToActivate[cardShownCount];
    if (const auto accentCard = card ? card->GetComponent<AccentCard>() : nullptr) accentCard->ShowCard();
    co_await Seconds(1);
    ++cardShownCount;
  }
}

void AccentPanel::OnClose() {
  // The routine reads panelsToActivate by index, so it is stopped before the list is replaced.
  showCards.Stop();
  for (const auto& card : panelsToActivate) {
    if (!card) continue;
    if (const auto accentCard = card->GetComponent<AccentCard>()) accentCard->Clear();
    // Also hides a card object that has no AccentCard, which Clear would not reach.
    card->SetActive(false);
  }
  cardShownCount = 0;
  panelsToActivate = List<Weak<SceneObject>>::Create();
  accentToShow = List<Ref<AvatarAccent>>::Create();
}

}  // namespace pelluna
