#pragma once

#include <optional>
#include <vector>

#include "core/object/Event.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class ClothingFilter;
class DressPetPanelSlot;
class OutfitController;
class PlxPlayerItem;

/// The panel that shows what a pet wears, slot by slot. While it is open the dock offers only clothing, and taps on the
/// world wait, so that the pet stays where it is being dressed.
class DressYourPetController : public BaseController {
 public:
  static void Describe(Type<DressYourPetController>& type);

  Event<> onDestroy;

  /// Closes the panel if that is no pet with an outfit.
  void SetTargetPet(const Weak<SceneObject>& targetPet);
  // These two store the change. Whatever the server says, the slots end up showing what the pet really wears.
  void AddClothingItem(const Ref<PlxPlayerItem>& playerItem);
  void RemoveClothingItem(const Ref<PlxPlayerItem>& playerItem);
  /// Shows an item in the slots that it blocks.
  void NotifyMultiSlotAdd(const Ref<PlxPlayerItem>& playerItem);
  void NotifyMultiSlotRemove(const Ref<PlxPlayerItem>& playerItem);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { onDestroy.Raise(); }

 private:
  std::vector<Weak<DressPetPanelSlot>> SlotsBlockedBy(const PlxPlayerItem& playerItem) const;
  void ShowWhatIsWorn();

  std::vector<Weak<DressPetPanelSlot>> slots;
  Weak<OutfitController> outfitController;
  Ref<ClothingFilter> filter;
  /// What the session blocked before the panel opened, as a crib's care does.
  std::optional<bool> wasBlockingClicks;
};

}  // namespace pelluna
