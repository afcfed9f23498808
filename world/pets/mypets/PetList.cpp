/*
 * Shows the player's pets as cards created for the current page and destroyed when the page or
 * filter changes. Received pets are sorted by last play, then built card by card, and each card is
 * stored under its pet's oid, which selection later uses to find it. The flags babiesOnly,
 * adultsOnly and showBreedingUI narrow both what is requested and how cards look. Paging stays off
 * from the start of a build until PetCardsFinishedBuilding.
 */
#include "world/pets/mypets/PetList.h"

#include <algorithm>

#include "client/session/SessionManager.h"
#include "core/text/Text.h"
#include "core/time/Clock.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "world/pets/mypets/MyPetsAvatarController.h"

namespace pelluna {

PELLUNA_COMPONENT(PetList);

void PetList::Describe(Type<PetList>& type) {
  using Self = PetList;
  type.Field("seachField", &Self::seachField)
      .Field("numberOfPets", &Self::numberOfPets)
      .Field("autoSelectCurrentPet", &Self::autoSelectCurrentPet)
      .Field("showBreedingUI", &Self::showBreedingUI)
      .Field("nextButton", &Self::nextButton)
      .Field("previousButton", &Self::previousButton)
      .Field("babiesOnly", &Self::babiesOnly)
      .Field("adultsOnly", &Self::adultsOnly)
      .Field("showGrowthInfo", &Self::showGrowthInfo)
      .Field("allowSelect", &Self::allowSelect);
  type.Operation("SelectPetCard", &Self::SelectPetCard)
      .Operation("FilterAvatars", &Self::FilterAvatars)
      .Operation("OnNextButton", &Self::OnNextButton)
      .Operation("OnPreviousButton", &Self::OnPreviousButton);
}

void PetList::OnEnable() {
  templateLocation = "UI/Controls/MyPetsCard";
  Init();
  if (seachField) seachField->SetTextSilently("");
}

void PetList::Init() {
  PetListBase::Init();
  if (showBreedingUI) {
    // The argument is the wanted visibility, so false hides the search field and, below, the
    // count.
    HidePetSearch(false);
    HidePetCount(false);
  }
}

// The flags outrank the requested type and are tried in this order: with both babiesOnly and
// showBreedingUI set, babies are requested. The argument counts only when none of the three is
// set.
Promise<> PetList::GetAvatars(GetAvatarsType type) {
  if (babiesOnly) return PetListBase::GetAvatars(GetAvatarsType::Baby);
  if (adultsOnly) return PetListBase::GetAvatars(GetAvatarsType::Adult);
  if (showBreedingUI) return PetListBase::GetAvatars(GetAvatarsType::Breedable);
  return PetListBase::GetAvatars(type);
}

bool PetList::MayBreed(const PlxPlayerAvatar& pet) {
  return pet.state == PlxAvatar::STATE_ADULT && pet.breed > 0 && pet.avatar && pet.avatar->isBreedable;
}

// Ignores case and accepts a part of either the pet's own name or its template's name, so "rex"
// finds a pet called "Trexie". An empty filter accepts each pet. MyPetsListView uses the same
// rule.
bool PetList::Matches(const PlxPlayerAvatar& pet, const String& filter) {
  if (filter.IsEmpty()) return true;
  const std::string wanted = Text::ToLower(filter);
  return Text::ToLower(pet.name).find(wanted) != std::string::npos ||
         (pet.avatar && Text::ToLower(pet.avatar->name).find(wanted) != std::string::npos);
}

PetList::Pets PetList::SortAvatars(const Pets& list, const String& filter) const {
  const auto player = GetSession() ? GetSession()->Player() : nullptr;
  const auto active = player ? player->GetCurrentPlayerAvatar() : nullptr;
  for (const auto& pet : list) {
    // The active pet counts as being played with right now, which puts it at the front. This
    // writes to the shared pet object, not to a copy, so the new time is also seen outside this
    // sort.
    if (active && pet->oid == active->oid) pet->lastPlay = Clock::UtcNow();
  }
  // A pet that was never played with sorts as though last played long ago, but keeps no such time: the list's row
  // would show it as the day it was last played.
  const auto lastPlay = [](const auto& pet) { return pet->lastPlay.value_or(DateTime(2000, 1, 1)); };
  // Where and Clone both give a new list, so unsortedAvatars keeps its order and a later filter
  // can start from it again.
  Pets sorted = showBreedingUI ? list.Where([](const auto& pet) { return MayBreed(*pet); }) : list.Clone();
  // The stable sort leaves pets with equal times, such as those never played with, in the order
  // they were received.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&](const auto& a, const auto& b) { return lastPlay(a) > lastPlay(b); });
  return sorted.Where([&](const auto& pet) { return Matches(*pet, filter); });
}

void PetList::OnAvatarsReceived() {
  const Pets sorted = SortAvatars(unsortedAvatars, {});
  if (numberOfPets) {
    if (const auto count = numberOfPets->GetComponent<Label>())
      count->SetText(fmt::format("{} Pets", unsortedAvatars.Count()));
  }
  DisablePaging();
  // An earlier build may still be running; stopped here, it can't add its cards among the new
  // ones.
  listBuilder.Stop();
  listBuilder = StartRoutine(BuildPetCards(sorted));
  if (autoSelectCurrentPet && !sorted.IsEmpty()) SetSelectedAvatar(sorted.First());
}

void PetList::BuildPetCard(const Ref<PlxPlayerAvatar>& pet, int, Deferred<> work) {
  if (!myPetsCardTemplate) return;
  myPetAvatarCard = Instantiate(myPetsCardTemplate, Object());
  myPetAvatarCard->SetLocalScale(Vector3::One());
  myPetsAvatarController = myPetAvatarCard->GetComponent<MyPetsAvatarController>();
  myPetsAvatarController->SetParentController(this);
  myPetsAvatarController->ShowSelected(false);
  myPetsAvatarController->SetAvatarData(pet);
  // Picks between three kinds of card. Outside the breeding UI the first two flags are false;
  // within it, a pet that qualifies gets true and false, and one that doesn't gets true and true.
  // With babiesOnly set no pet qualifies.
  const bool mayBreedHere =
      pet->state == PlxAvatar::STATE_ADULT && pet->breed != 0 && pet->avatar && pet->avatar->isBreedable && !babiesOnly;
  if (!showBreedingUI || mayBreedHere) {
    myPetsAvatarController->BuildPetCard(showBreedingUI, false, showGrowthInfo);
  } else {
    myPetsAvatarController->BuildPetCard(true, true, showGrowthInfo);
  }
  // Selection, ShowAvatar and DestroyCards reach cards through this collection, so a card left out
  // of it would be neither found nor removed.
  AddObject(pet->oid, myPetAvatarCard);
  if (work) work.Resolve();
}

void PetList::SelectPetCard(Ref<PlxPlayerAvatar> pet) {
  if (allowSelect && pet) SetSelectedAvatar(pet);
}

// Clears the mark on all cards before setting the new one, so at most one stays selected. If the
// pet has no card on this page, the selection ends up empty and no message is sent.
void PetList::SetSelectedAvatar(const Ref<PlxPlayerAvatar>& pet) {
  for (const auto& card : GetObjects()) {
    if (const auto view = card ? card->GetComponent<MyPetsAvatarController>() : nullptr) view->ShowSelected(false);
  }
  const auto card = GetObject(pet->oid);
  const auto view = card ? card->GetComponent<MyPetsAvatarController>() : nullptr;
  if (!view) return;
  view->ShowSelected(true);
  Object()->SendUp("PetClickedOnInList", view);
}

void PetList::ShowAvatar(const Ref<PlxPlayerAvatar>& pet) {
  const auto card = GetObject(pet->oid);
  if (const auto view = card ? card->GetComponent<MyPetsAvatarController>() : nullptr) view->InitCreateAvatar(false);
}

void PetList::MarkPetsSelectedForBreeding(const Ref<PlxPlayerAvatar>& pet1, const Ref<PlxPlayerAvatar>& pet2) {
  for (const auto& card : GetObjects()) {
    const auto view = card ? card->GetComponent<MyPetsAvatarController>() : nullptr;
    // Compares the references, not the oids: another object for the same pet would not be marked.
    // Cards that match neither pet lose their mark.
    if (view) view->ShowSelectedForBreeding(view->PlayerAvatar == pet1 || view->PlayerAvatar == pet2);
  }
}

void PetList::DestroyCards() {
  for (const auto& card : GetObjects()) Destroy(card);
  // Emptying the collection along with the cards keeps later lookups from returning destroyed
  // ones.
  ClearObjectCollection();
}

void PetList::FilterAvatars(String filter) {
  const Pets found = SortAvatars(unsortedAvatars, filter);
  // The page count has to fit the filtered list before its cards are built.
  InitPageInfo(found);
  DestroyCards();
  DisablePaging();
  BuildPetCardsPromise(found);
}

void PetList::OnNextButton() {
  if (currentPage + 1 < numberOfPages) StartRoutine(Page(1));
}

void PetList::OnPreviousButton() {
  if (currentPage - 1 >= 0) StartRoutine(Page(-1));
}

// Destroys the old cards and lets the frame end before building the new page. Callers check that
// the page exists, as the step isn't limited here.
Routine PetList::Page(int step) {
  currentPage += step;
  DestroyCards();
  DisablePaging();
  co_await FrameEnd();
  // Stopped only after the wait, so that a build started in the meantime ends as well and a single
  // one goes on.
  listBuilder.Stop();
  listBuilder = StartRoutine(BuildPetCards(currentAvatarList));
}

void PetList::PetCardsFinishedBuilding() {
  listBuilder = {};
  UpdatePagingButtons();
}

// With one page, or none, both buttons stay off: page 0 is neither below numberOfPages - 1 nor
// above 0.
void PetList::UpdatePagingButtons() {
  if (nextButton) nextButton->SetInteractable(currentPage < numberOfPages - 1);
  if (previousButton) previousButton->SetInteractable(currentPage > 0);
}

void PetList::DisablePaging() {
  if (nextButton) nextButton->SetInteractable(false);
  if (previousButton) previousButton->SetInteractable(false);
}

void PetList::HidePetSearch(bool visible) {
  if (seachField) seachField->Object()->SetActive(visible);
}

void PetList::HidePetCount(bool visible) {
  if (numberOfPets) numberOfPets->SetActive(visible);
}

}  // namespace pelluna
