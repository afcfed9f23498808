/*
 * Refills a fixed set of rows with one page of pets at a time instead of creating and destroying
 * cards. Received pets go through ListViewSort to the base class's builder, which hands them back
 * one by one to BuildPetCard. The tabs and paging buttons double as a lock: they are switched off
 * before a fill from OnAvatarsReceived and on again in PetCardsFinishedBuilding. Wheel, drag and
 * buttons all end in OnNextButton or OnPreviousButton, so the same lock holds for each.
 */
#include "world/pets/mypets/MyPetsListView.h"

#include <algorithm>
#include <cmath>

#include "core/time/Clock.h"
#include "engine/input/Input.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "world/pets/mypets/MyPetsListItem.h"
#include "world/pets/mypets/PetList.h"

namespace pelluna {

PELLUNA_COMPONENT(MyPetsListView);

void MyPetsListView::Describe(Type<MyPetsListView>& type) {
  using Self = MyPetsListView;
  type.Field("listContent", &Self::listContent)
      .Field("numPets", &Self::numPets)
      .Field("pagingText", &Self::pagingText)
      .Field("nextButton", &Self::nextButton)
      .Field("previousButton", &Self::previousButton)
      .Field("allButton", &Self::allButton)
      .Field("adultButton", &Self::adultButton)
      .Field("kidButton", &Self::kidButton)
      .Field("babyButton", &Self::babyButton)
      .Field("dragTreshold", &Self::dragTreshold)
      .Field("presetItems", &Self::presetItems);
  type.Operation("AllPetsSelected", &Self::AllPetsSelected)
      .Operation("FullGrownPetsSelected", &Self::FullGrownPetsSelected)
      .Operation("KidPetsSelected", &Self::KidPetsSelected)
      .Operation("BabyPetsSelected", &Self::BabyPetsSelected)
      .Operation("OnNextButton", &Self::OnNextButton)
      .Operation("OnPreviousButton", &Self::OnPreviousButton)
      .Operation("FilterAvatars", &Self::FilterAvatars);
}

void MyPetsListView::Start() {
  templateLocation = "UI/Controls/MyPets/MyPetsListItem";
  // One page holds as many pets as there are rows, but at least one, so that a list without rows
  // still has a usable page size.
  windowSize = std::max(1, presetItems.Count());
  Init();
  for (const auto& tab : {adultButton, kidButton, babyButton}) {
    if (tab) tab->SetOnSilently(false);
  }
  if (allButton) allButton->SetOnSilently(true);
  currentPage = 0;
  ClearPresetItems();
  // Set last, so that an OnEnable that comes before this setup returns early instead of filling
  // rows from a list that isn't there yet.
  started = true;
}

void MyPetsListView::OnEnable() {
  // Hiding the list stops its rows' pictures and countdowns: the page is filled anew when it shows again, rather than
  // keep its paging and tabs locked for pictures that no longer come.
  if (!started) return;
  ClearPresetItems();
  TabsEnabled(false);
  DisablePaging();
  BuildPetCardsPromise(currentAvatarList);
}

// Runs each frame, but the first step switches both buttons off, so a long turn of the wheel moves
// one page and then waits until that page is built.
void MyPetsListView::Update() {
  const float wheel = Input::Wheel().y;
  if (wheel > 0) OnPreviousButton();
  if (wheel < 0) OnNextButton();
}

void MyPetsListView::ShowTab(bool on, GetAvatarsType type) {
  // Changing tabs can report both the tab going off and the one going on; only the latter may load
  // pets.
  if (!on) return;
  currentPage = 0;
  ClearPresetItems();
  GetAvatars(type);
}

void MyPetsListView::AllPetsSelected(bool on) { ShowTab(on, GetAvatarsType::All); }
void MyPetsListView::FullGrownPetsSelected(bool on) { ShowTab(on, GetAvatarsType::Adult); }
void MyPetsListView::KidPetsSelected(bool on) { ShowTab(on, GetAvatarsType::Kid); }
void MyPetsListView::BabyPetsSelected(bool on) { ShowTab(on, GetAvatarsType::BabyAllStates); }

void MyPetsListView::OnAvatarsReceived() {
  TabsEnabled(false);
  DisablePaging();
  BuildPetCardsPromise(ListViewSort(unsortedAvatars, {}));
}

// Keeps the oldest pet first and counts only the pets that pass the filter, so the label follows
// the search text. The given list keeps its order, as the sorting is done on a clone.
PetListBase::Pets MyPetsListView::ListViewSort(const Pets& list, const String& filter) {
  for (const auto& pet : list) {
    // The comparison below dereferences createTS, so each pet needs one. A pet without it counts
    // as created now and sorts behind the older ones; the time stays on the pet itself, so later
    // sorts find it there.
    if (!pet->createTS) pet->createTS = Clock::UtcNow();
  }
  Pets sorted = list.Clone();
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return *a->createTS < *b->createTS; });
  sorted = sorted.Where([&](const auto& pet) { return PetList::Matches(*pet, filter); });
  if (numPets) numPets->SetText(fmt::format("{} Pets", sorted.Count()));
  return sorted;
}

void MyPetsListView::BuildPetCard(const Ref<PlxPlayerAvatar>& pet, int index, Deferred<> work) {
  // Without rows there is nothing to fill and the modulo below would divide by zero, so the work
  // counts as done.
  if (presetItems.IsEmpty()) {
    work.Resolve();
    return;
  }
  // The index wraps round the rows: with five of them, index 7 lands in row 2.
  const auto row = presetItems[index % presetItems.Count()];
  if (!row) {
    work.Reject("The row is gone");
    return;
  }
  // Clearing comes first, so that nothing of the row's previous pet carries over into the new one.
  row->ClearData();
  row->arrayIndex = index;
  row->SetAvatarData(pet, work);
}

void MyPetsListView::InitPageInfo(const Pets& list) {
  PetListBase::InitPageInfo(list);
  WritePage();
}

void MyPetsListView::WritePage() {
  if (pagingText) pagingText->SetText(fmt::format("{}/{}", currentPage + 1, numberOfPages));
}

void MyPetsListView::PetCardsFinishedBuilding() {
  UpdatePagingButtons();
  WritePage();
  TabsEnabled(true);
}

void MyPetsListView::UpdatePagingButtons() {
  if (nextButton) nextButton->SetInteractable(currentPage < numberOfPages - 1);
  if (previousButton) previousButton->SetInteractable(currentPage > 0);
}

void MyPetsListView::DisablePaging() {
  if (nextButton) nextButton->SetInteractable(false);
  if (previousButton) previousButton->SetInteractable(false);
}

void MyPetsListView::HandlePagingButtons(int step) {
  // Clamping needs an upper bound of at least 0, so call this only when there is a page.
  currentPage = std::clamp(currentPage + step, 0, numberOfPages - 1);
  ClearPresetItems();
  DisablePaging();
  BuildPetCardsPromise(currentAvatarList);
}

void MyPetsListView::OnNextButton() {
  // The wheel and drags call this without touching the button, so its state is checked here too;
  // otherwise they could turn the page in the middle of a fill.
  if (currentPage + 1 < numberOfPages && nextButton && nextButton->IsInteractable()) HandlePagingButtons(1);
}

void MyPetsListView::OnPreviousButton() {
  if (currentPage - 1 >= 0 && previousButton && previousButton->IsInteractable()) HandlePagingButtons(-1);
}

// Compares squared lengths, which saves the root. With a threshold of 100, a drag of (-150, 40) is
// long enough, since 24100 exceeds 10000, and 150 exceeds 1.5 * 40, so it gives 1, the next page.
// A drag of (120, 100) is also long enough, but neither direction outweighs the other by half, so
// it gives 0.
int MyPetsListView::DragStep(Vector2 drag) const {
  if (drag.SqrMagnitude() <= dragTreshold * dragTreshold) return 0;
  const float across = std::abs(drag.x);
  const float down = std::abs(drag.y);
  if (across > 1.5f * down) return drag.x > 0 ? -1 : 1;
  if (down > 1.5f * across) return drag.y > 0 ? 1 : -1;
  return 0;
}

void MyPetsListView::OnDragEnd(const Ref<PointerEvent>& event) {
  const int step = DragStep(event->position - event->pressPosition);
  if (step > 0) OnNextButton();
  if (step < 0) OnPreviousButton();
}

void MyPetsListView::FilterAvatars(String filter) {
  // Starts from all received pets rather than the filtered ones, so that a shorter filter brings
  // pets back.
  const Pets found = ListViewSort(unsortedAvatars, filter);
  InitPageInfo(found);
  ClearPresetItems();
  DisablePaging();
  BuildPetCardsPromise(found);
}

void MyPetsListView::TabsEnabled(bool value) {
  for (const auto& tab : {allButton, adultButton, kidButton, babyButton}) {
    if (tab) tab->SetInteractable(value);
  }
}

void MyPetsListView::ClearPresetItems() {
  for (const auto& row : presetItems) {
    if (row) row->ClearData();
  }
}

}  // namespace pelluna
