#pragma once

#include "engine/ui/pointer/PointerHandlers.h"
#include "world/pets/mypets/PetListBase.h"

namespace pelluna {

class Button;
class Label;
class MyPetsListItem;
class Toggle;

/// The list view of the my-pets window: a fixed set of rows refilled page by page, oldest pet first, with tabs by
/// life stage and paging by buttons, wheel and drag.
class MyPetsListView : public PetListBase, public PointerDragHandler {
 public:
  static void Describe(Type<MyPetsListView>& type);

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void InitPageInfo(const Pets& list) override;
  void OnAvatarsReceived() override;
  void PetCardsFinishedBuilding() override;
  void BuildPetCard(const Ref<PlxPlayerAvatar>& pet, int index, Deferred<> work) override;

  Pets ListViewSort(const Pets& list, const String& filter);
  void AllPetsSelected(bool on);
  void FullGrownPetsSelected(bool on);
  void KidPetsSelected(bool on);
  void BabyPetsSelected(bool on);
  void OnNextButton();
  void OnPreviousButton();
  void OnDragEnd(const Ref<PointerEvent>& event);
  void OnEndDrag(const Ref<PointerEvent>& event) override { OnDragEnd(event); }
  /// The page step that a drag asks for: 1, -1, or 0 for none.
  int DragStep(Vector2 drag) const;
  void FilterAvatars(String filter);
  void TabsEnabled(bool value);
  void DisablePaging();
  void UpdatePagingButtons();
  void ClearPresetItems();

 private:
  void ShowTab(bool on, GetAvatarsType type);
  void HandlePagingButtons(int step);
  void WritePage();

  Weak<SceneObject> listContent;
  Weak<Label> numPets;
  Weak<Label> pagingText;
  Weak<Button> nextButton;
  Weak<Button> previousButton;
  Weak<Toggle> allButton;
  Weak<Toggle> adultButton;
  Weak<Toggle> kidButton;
  Weak<Toggle> babyButton;
  float dragTreshold = 100;
  List<Weak<MyPetsListItem>> presetItems;
  bool started = false;
};

}  // namespace pelluna
