/*
 * Fills the skill slots from the chosen pet and shows one shared description card for whatever the
 * pointer is over. Start hooks the window into the dock and the cancel button, and OnDestroy takes
 * the filter and the listeners off the dock again. Choosing a pet deals its skills out to the
 * slots. Hovering over a dock card or a slot then fills the description card, with the level read
 * back from the slots. Dock, slots and card are held weakly, so they are checked before use.
 */
#include "world/pets/panels/SkillsUI.h"

#include "client/shell/dialogs/OkCancelUIScript.h"
#include "core/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"
#include "world/characters/npcs/NPCAnimationController.h"
#include "world/items/dock/ItemCategoriesController.h"
#include "world/items/dock/ItemCollectionController.h"
#include "world/items/dock/filters/ItemFilters.h"
#include "world/pets/mypets/MyPetsAvatarController.h"
#include "world/pets/panels/SkillDescriptionCardItemController.h"
#include "world/pets/panels/SkillSlot.h"

namespace pelluna {

PELLUNA_COMPONENT(SkillsUI);

void SkillsUI::Describe(Type<SkillsUI>& type) {
  type.Field("slots", &Self::slots)
      .Field("skillCard", &Self::skillCard)
      .Field("petImage", &Self::petImage)
      .Field("skillUpgradedAudioList", &Self::skillUpgradedAudioList);
  type.Operation("SkillUIClose", &Self::SkillUIClose).Operation("ConfirmUpgrade", &Self::ConfirmUpgrade);
}

// Compares categories by oid, not by object, so separate copies of one category still match. With
// skill categories 7 and 12 and a card of category 12 the result is true; a missing skill, card or
// item gives false.
bool SkillsUI::MatchCategory(const Ref<PlxItem>& skillType, const Card& playerItem) {
  if (!skillType || !playerItem || !playerItem->item) return false;
  return playerItem->item->itemCategories.Any([&](const Ref<PlxItemCategory>& cardCategory) {
    return cardCategory && skillType->itemCategories.Any([&](const Ref<PlxItemCategory>& skillCategory) {
      return skillCategory && skillCategory->oid == cardCategory->oid;
    });
  });
}

void SkillsUI::Start() {
  PetPresentationArea::Start();
  if (!petRenderTexture) petRenderTexture = New<RenderTarget>(kDisplaySize, kDisplaySize, true);
  if (const auto camera = cameraHolder ? cameraHolder->FindInChildren<Camera>() : nullptr) {
    camera->target = petRenderTexture;
  }
  if (petImage) petImage->SetTexture(petRenderTexture);
  dockCategories = FindInScene<ItemCategoriesController>();
  // Kept in a field so that OnDestroy can remove this same filter from the dock.
  if (dockCategories) dockCategories->AddCategoriesFilter(dockFilter = New<SkillItemsFilter>());
  dockItems = FindInScene<ItemCollectionController>();
  if (dockItems) {
    // Clicking and hovering share one handler, so either shows the card's description.
    dockItems->OnClickItem.Add(this, &Self::SkillsUI_OnHoverOverItem);
    dockItems->OnHoverOverItem.Add(this, &Self::SkillsUI_OnHoverOverItem);
  }
  cancelUI = GetComponent<OkCancelUIScript>();
  if (cancelUI) cancelUI->OnCancelCallback({this, &Self::SkillUIClose});
  isUpgradePurchased = false;
  for (const auto& slot : slots) {
    if (slot) slot->Reset();
  }
  if (skillCard) skillCard->Reset();
}

void SkillsUI::OnDestroy() {
  PetPresentationArea::OnDestroy();
  if (const auto own = std::exchange(dockFilter, nullptr); own && dockCategories) {
    dockCategories->RemoveCategoriesFilter(own);
  }
  if (dockItems) {
    dockItems->OnClickItem.Remove(this, &Self::SkillsUI_OnHoverOverItem);
    dockItems->OnHoverOverItem.Remove(this, &Self::SkillsUI_OnHoverOverItem);
  }
}

void SkillsUI::SkillUIClose() {
  if (cancelUI) cancelUI->OnCancelCallback({});
}

void SkillsUI::PetClickedOnInList(Weak<MyPetsAvatarController> pet) {
  PetPresentationArea::PetClickedOnInList(pet);
  List<Ref<PlxOIDIntPair>> shown;
  if (pet && pet->PlayerAvatar && pet->PlayerAvatar->skills) {
    // A skill without a level counts as level 0 and is left out. Levels 3, 0 and 1 dealt to four
    // slots give the first slot 3, the second 1 and the last two nothing.
    shown = pet->PlayerAvatar->skills.Where([](const auto& skill) { return skill && skill->b.value_or(0) > 0; });
  }
  int next = 0;
  for (const auto& slot : slots) {
    // A slot that is gone uses up no skill, because next moves on only for live slots.
    if (!slot) continue;
    slot->Reset();
    slot->SetParent(this, shown.HasIndex(next) ? shown[next] : nullptr);
    ++next;
  }
}

Ref<PlxPlayerAvatar> SkillsUI::GetCurrentAvatar() const { return selectedPet ? selectedPet->PlayerAvatar : nullptr; }

int SkillsUI::HasSkillLevelInSlot(const Card& playerItem) const {
  const auto slot = slots.Find([&](const Weak<SkillSlot>& each) {
    // While a slot has no skill type, MatchCategory answers false for it, so it cannot supply the
    // level.
    return each && each->GetSkill() && MatchCategory(each->SkillType(), playerItem);
  });
  return slot ? slot->Level() : 0;
}

void SkillsUI::SkillsUI_OnHoverOverItem(Card playerItem) {
  if (!playerItem || !skillCard) return;
  skillCard->Reset();
  skillCard->SetCurrentLevel(HasSkillLevelInSlot(playerItem));
  skillCard->Object()->SetActive(true);
  skillCard->AddPlayerItem(playerItem, false);
}

void SkillsUI::SkillsUI_OnSlotHoverOverItem(const Weak<SkillSlot>& slot) {
  // An empty slot leaves the card showing whatever it showed before.
  if (!slot || !slot->SkillType() || !skillCard) return;
  skillCard->Reset();
  skillCard->SetCurrentLevel(slot->Level());
  skillCard->Object()->SetActive(true);
  skillCard->LoadTextFromCategory(slot->SkillType());
  skillCard->LoadImageFromCategory(slot->SkillType());
}

Weak<NPCAnimationController> SkillsUI::Npc() {
  // Looked up on first use, and again once the one found earlier has gone.
  if (!npc) npc = NPCAnimationController::Find(NPCAnimationController::NPCName::moozette);
  return npc;
}

void SkillsUI::ConfirmUpgrade() {
  if (const auto teacher = Npc(); teacher && !skillUpgradedAudioList.IsEmpty()) {
    teacher->Speech(skillUpgradedAudioList[Random::Shared().Range(0, skillUpgradedAudioList.Count())]);
  }
  // Set even when there is no teacher or no speech to play.
  isUpgradePurchased = true;
}

}  // namespace pelluna
