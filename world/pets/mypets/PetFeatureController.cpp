/*
 * Rebuilds the accent cards under one parent and writes the generation below them. Each
 * ShowAccents call removes the earlier cards first, so it can be repeated for another pet without
 * piling cards up. The card template is loaded on first need and then kept.
 */
#include "world/pets/mypets/PetFeatureController.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/model/pets/AvatarAccent.h"
#include "protocol/model/templates/PlxAvatarAccent.h"
#include "world/pets/panels/AccentCard.h"
#include "world/pets/panels/UIAvatarPanel.h"

namespace pelluna {

PELLUNA_COMPONENT(PetFeatureController);

void PetFeatureController::Describe(Type<PetFeatureController>& type) {
  using Self = PetFeatureController;
  type.Field("accentListParent", &Self::accentListParent)
      .Field("generation", &Self::generation)
      .Field("accentTemplate", &Self::accentTemplate);
}

// Values below 2, including 0 and negative ones, read as the first generation; 4 gives "4th
// Generation".
String PetFeatureController::GenerationText(int generationValue) {
  if (generationValue < 2) return "1st Generation";
  if (generationValue == 2) return "2nd Generation";
  if (generationValue == 3) return "3rd Generation";
  return fmt::format("{0}th Generation", generationValue);
}

void PetFeatureController::DeleteChildren(const Weak<SceneObject>& object) {
  if (object) object->DestroyChildrenNow();
}

void PetFeatureController::ShowAccents(const List<Ref<AvatarAccent>>& accents, int generationValue) {
  DeleteChildren(accentListParent);
  if (!accentTemplate) accentTemplate = Resources::Load<Template>(kAccentCard);
  for (const auto& accent : accents) {
    // Without a template or parent no card can be made, yet the loop is left rather than the
    // method, so the generation is still written.
    if (!accentTemplate || !accentListParent) break;
    const Weak<SceneObject> card = Instantiate(accentTemplate, accentListParent);
    card->SetLocalScale(Vector3::One());
    // An accent card fills itself; a plain one shows the accent's name in its rarity's colour.
    if (const auto accentCard = card->GetComponent<AccentCard>()) {
      accentCard->SetData(accent, false);
    } else {
      if (const auto name = card->FindInChildren<Label>()) {
        name->SetText(accent->avatarAccent ? accent->avatarAccent->description : String());
        // An accent without a rarity is coloured as rarity 0.
        UIAvatarPanel::SetRarityDecoration(accent->rarity.value_or(0), nullptr, name, nullptr);
      }
    }
  }
  if (generation) generation->SetText(GenerationText(generationValue));
}

}  // namespace pelluna
