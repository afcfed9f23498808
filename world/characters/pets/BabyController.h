#pragma once

#include "engine/scene/Template.h"
#include "world/characters/pets/PetController.h"

namespace pelluna {

/// The behaviour of a baby, which wears a diaper whenever no bottom clothing shows.
class BabyController : public PetController {
 public:
  static void Describe(Type<BabyController>& type);

  void OnAvatarOutfitLoaded() override;
  void HideBottomOutfit(bool hide, bool hideDiaper) override;

 private:
  Ref<Template> diaperPrefab;
  Weak<SceneObject> diaper;
};

}  // namespace pelluna
