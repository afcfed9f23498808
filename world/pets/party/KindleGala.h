#pragma once

#include "engine/ui/pointer/PointerHandlers.h"
#include "world/social/parties/QueueDetailsController.h"

namespace pelluna {

class ClickBreedingMachine;

/// The breeding party at the breeding machine: one player at a time breeds, the others watch and may queue. A tap on
/// it joins, as the one to breed when the player can, or else to watch.
class KindleGala : public QueueDetailsController, public PointerDownHandler {
 public:
  static void Describe(Type<KindleGala>& type);

  /// Whether the player has two grown pets that may breed.
  static bool CheckValidAvatars();
  static bool CheckValidAvatars(const List<Ref<PlxPlayerAvatar>>& pets);

  void Initialize(const Weak<PlayerQuestListController>& list) override;
  void OnPointerDown(const Ref<PointerEvent>& event) override;
  /// Joins to watch.
  void OnClick();
  void EnableColliders(bool enabled);
  void SetButtonsActive();
  /// The breeding screen has closed.
  void OnExit();

  void OnDestroy() override;

 private:
  void Open();

  Weak<SceneObject> buttonsContainer;
  Weak<SceneObject> joinWithOwnerMenu;
  Weak<ClickBreedingMachine> breedingMachine;
};

}  // namespace pelluna
