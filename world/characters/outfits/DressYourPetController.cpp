/*
 * Links the slots of the dressing panel to the outfit of one pet and, while enabled, filters the
 * item dock and blocks clicks on the world. SetTargetPet has to find the outfit controller before
 * clothing is changed, as adding and removing go straight to it. Both end in ShowWhatIsWorn, so
 * the slots follow the outfit whatever the result. An item that blocks further slots is shown in
 * and cleared from those by the two Notify methods.
 */
#include "world/characters/outfits/DressYourPetController.h"

#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/shell/camera/CameraModeController.h"
#include "client/shell/dialogs/OkCancelUIScript.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/players/PlxPlayer.h"
#include "world/characters/outfits/DressPetPanelSlot.h"
#include "world/characters/outfits/OutfitController.h"
#include "world/characters/outfits/SlotOrdinals.h"
#include "world/characters/players/PlayerController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/items/dock/ItemCategoriesController.h"
#include "world/items/dock/filters/ItemFilters.h"

namespace pelluna {

PELLUNA_COMPONENT(DressYourPetController);

void DressYourPetController::Describe(Type<DressYourPetController>& type) {
  type.Field("slots", &DressYourPetController::slots);
}

void DressYourPetController::OnEnable() {
  if (const auto dock = FindInScene<ItemCategoriesController>())
    dock->AddCategoriesFilter(filter = New<ClothingFilter>());
  // A second tap of the button that opened the panel would otherwise land on the ground where the button was.
  if (const auto context = GetSessionContext(); context && !wasBlockingClicks)
    wasBlockingClicks = std::exchange(context->systemIsBlockingClicks, true);
}

void DressYourPetController::OnDisable() {
  const auto dock = FindInScene<ItemCategoriesController>();
  // The member is emptied even when the dock has gone, so the next OnEnable starts with a filter
  // of its own.
  if (const auto own = std::exchange(filter, nullptr); own && dock) dock->RemoveCategoriesFilter(own);
  // Whoever let the world have its taps back meanwhile keeps it so.
  const auto context = GetSessionContext();
  // The optional tells a saved false from nothing saved. If the flag was false, OnEnable saved
  // false and set true, and false is put back here. If it was true already, it stays true.
  if (const auto was = std::exchange(wasBlockingClicks, std::nullopt);
      was && context && context->systemIsBlockingClicks)
    context->systemIsBlockingClicks = *was;
}

void DressYourPetController::SetTargetPet(const Weak<SceneObject>& targetPet) {
  if (const auto player = PlayerInstancesController::GetPlayerController(GetSession()->Player()->oid)) {
    player->SetBusyStatus("Dressing");
  }
  outfitController = targetPet ? targetPet->FindInChildren<OutfitController>() : nullptr;
  // With no outfit there is nothing to dress, so the panel cancels itself before a slot is bound
  // or the camera moves.
  if (!outfitController) return GetComponent<OkCancelUIScript>()->OnCancel();

  for (const auto& slot : slots) {
    if (slot->Ordinal >= 1) slot->AddSlot(outfitController->GetSlotByOrdinal(slot->Ordinal));
  }
  if (const auto camera = FindInScene<CameraModeController>()) {
    camera->SetCameraMode(CameraMode::Preview, targetPet, std::nullopt);
  }
}

void DressYourPetController::AddClothingItem(const Ref<PlxPlayerItem>& playerItem) {
  // Finally runs after a failure as well, so a slot that already shows a refused item goes back to
  // what the pet wears.
  outfitController->AddClothingItem(playerItem, true).Finally(this, &DressYourPetController::ShowWhatIsWorn);
}

void DressYourPetController::RemoveClothingItem(const Ref<PlxPlayerItem>& playerItem) {
  outfitController->RemoveClothingItem({playerItem}, true).Finally(this, &DressYourPetController::ShowWhatIsWorn);
}

void DressYourPetController::ShowWhatIsWorn() {
  for (const auto& slot : slots) {
    if (slot) slot->ShowWhatIsWorn();
  }
}

std::vector<Weak<DressPetPanelSlot>> DressYourPetController::SlotsBlockedBy(const PlxPlayerItem& playerItem) const {
  const List<int> blocked = SlotOrdinals::Of(playerItem).blocked;
  std::vector<Weak<DressPetPanelSlot>> found = slots;
  // Erases from a copy, so the panel's own list stays whole. With slots 1, 2 and 3 and blocked
  // ordinals 2 and 3, slot 1 goes and two remain. With nothing blocked the result is empty.
  std::erase_if(found, [&](const auto& slot) { return !blocked.Contains(slot->Ordinal); });
  return found;
}

void DressYourPetController::NotifyMultiSlotAdd(const Ref<PlxPlayerItem>& playerItem) {
  // The slots that the item is worn in see to themselves in AddPlayerItemFromPet. This reaches the
  // further ones that it blocks.
  for (const auto& slot : SlotsBlockedBy(*playerItem)) slot->AddPlayerItem(playerItem, false);
}

void DressYourPetController::NotifyMultiSlotRemove(const Ref<PlxPlayerItem>& playerItem) {
  for (const auto& slot : SlotsBlockedBy(*playerItem)) slot->ClearSlot();
}

}  // namespace pelluna
