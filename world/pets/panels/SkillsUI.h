#pragma once

#include "world/pets/panels/PetPresentationArea.h"

namespace pelluna {

class ItemCategoriesController;
class ItemCollectionController;
class NPCAnimationController;
class OkCancelUIScript;
class PlxItem;
class PlxPlayerAvatar;
class PlxPlayerItem;
class RawPicture;
class SkillDescriptionCardItemController;
class SkillItemsFilter;
class SkillSlot;

/// The skills window: the player chooses a pet and teaches it skills with the skill cards of the dock, which are
/// dropped onto its slots. The teacher speaks after each lesson.
class SkillsUI : public PetPresentationArea {
 public:
  using Self = SkillsUI;
  using Card = Ref<PlxPlayerItem>;

  static constexpr int kDisplaySize = 512;

  static void Describe(Type<SkillsUI>& type);

  /// Whether the card teaches that skill: one of their categories is the same.
  static bool MatchCategory(const Ref<PlxItem>& skillType, const Card& playerItem);

  void Start() override;
  void PetClickedOnInList(Weak<MyPetsAvatarController> pet) override;
  void OnDestroy() override;

  /// The level of the first slot whose skill the card teaches, else 0.
  int HasSkillLevelInSlot(const Card& playerItem) const;
  void SkillsUI_OnHoverOverItem(Card playerItem);
  void SkillsUI_OnSlotHoverOverItem(const Weak<SkillSlot>& slot);
  void ConfirmUpgrade();
  void SkillUIClose();

  const List<Weak<SkillSlot>>& GetSlots() const { return slots; }
  Ref<PlxPlayerAvatar> GetCurrentAvatar() const;
  Weak<NPCAnimationController> Npc();
  bool IsUpgradePurchased() const { return isUpgradePurchased; }

 private:
  List<Weak<SkillSlot>> slots;
  /// Where the display's camera shows the chosen pet.
  Weak<RawPicture> petImage;
  Weak<SkillDescriptionCardItemController> skillCard;
  Weak<OkCancelUIScript> cancelUI;
  Weak<NPCAnimationController> npc;
  List<String> skillUpgradedAudioList;
  bool isUpgradePurchased = false;
  Weak<ItemCategoriesController> dockCategories;
  /// The filter this panel put on the dock, which it takes off again when it closes.
  Ref<SkillItemsFilter> dockFilter;
  Weak<ItemCollectionController> dockItems;
};

}  // namespace pelluna
