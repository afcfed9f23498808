#include "world/characters/pets/BabyController.h"

namespace pelluna {

PELLUNA_COMPONENT(BabyController);

void BabyController::Describe(Type<BabyController>& type) { type.Field("diaperPrefab", &BabyController::diaperPrefab); }

void BabyController::OnAvatarOutfitLoaded() { HideBottomOutfit(false, false); }

void BabyController::HideBottomOutfit(bool hide, bool hideDiaper) {
  bool noBottom = true;
  PetController::HideBottomOutfit(hide, hideDiaper);
  if (diaper) diaper->SetActive((hide || noBottom) && !hideDiaper);
}

}  // namespace pelluna
