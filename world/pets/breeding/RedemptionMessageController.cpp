/*
 * Puts a pet's name and picture into a dialog and keeps the pet, so that code which finds the
 * dialog later can ask which pet it is about.
 */
#include "world/pets/breeding/RedemptionMessageController.h"

#include "engine/scene/ComponentSearch.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "world/pets/panels/RenderTexturePet.h"

namespace pelluna {

PELLUNA_COMPONENT(RedemptionMessageController);

void RedemptionMessageController::Describe(Type<RedemptionMessageController>& type) {
  type.Field("pet", &RedemptionMessageController::pet);
}

Weak<RedemptionMessageController> RedemptionMessageController::Find() {
  return FindInScene<RedemptionMessageController>();
}

void RedemptionMessageController::SetPetData(Ref<PlxPlayerAvatar> shown) {
  // Kept before the checks, so the pet is known even to a dialog with no place to show it.
  playerAvatar = shown;
  if (!pet || !shown) return;
  if (const auto name = pet->FindInChildren<Label>()) name->SetText(shown->name);
  if (const auto render = pet->GetComponent<RenderTexturePet>(); render && shown->avatar)
    render->RenderAvatar(shown, shown->avatarAccents);
}

}  // namespace pelluna
