/*
 * Hangs a diaper on the baby once its outfit is loaded, then switches it on and off as bottom
 * clothing goes and comes.
 */
#include "world/characters/pets/BabyController.h"

#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/outfits/OutfitController.h"
#include "world/characters/pets/PetBaseController.h"

namespace pelluna {
namespace {

constexpr int kHipSlot = 9;

}  // namespace

PELLUNA_COMPONENT(BabyController);

void BabyController::Describe(Type<BabyController>& type) { type.Field("diaperPrefab", &BabyController::diaperPrefab); }

void BabyController::OnAvatarOutfitLoaded() {
  const auto outfit = ParentController() ? GetComponent<OutfitController>() : nullptr;
  if (diaper || !outfit) return;
  // Made once and without telling the slot, so the slot's ActivePlayerItem never shows the diaper.
  diaper = outfit->InstantiateClothingItem(diaperPrefab, outfit->GetSlotByOrdinal(kHipSlot));
  HideBottomOutfit(false, false);
}

void BabyController::HideBottomOutfit(bool hide, bool hideDiaper) {
  bool noBottom = true;
  if (const auto view = ParentController().As<PlayerAvatarController>()) {
    noBottom = !view->HasClothingInSlot(kHipSlot);
    // A pet past the baby state shows no diaper, whatever the caller asks.
    hideDiaper = hideDiaper || view->PlayerAvatar->state != PlxAvatar::STATE_BABY;
  }
  PetController::HideBottomOutfit(hide, hideDiaper);
  // With a bottom on, hide = true brings the diaper out and hide = false covers it; hideDiaper
  // overrules both.
  if (diaper) diaper->SetActive((hide || noBottom) && !hideDiaper);
}

}  // namespace pelluna
