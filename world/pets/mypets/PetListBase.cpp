/*
 * Fetches the player's pets, keeps those of one type and builds the cards of one page. Init calls
 * GetAvatars, which stores the filtered list, resets the paging and hands over to
 * OnAvatarsReceived, the hook for subclasses. Both builders take their cards from PageRange and
 * end in PetCardsFinishedBuilding.
 */
#include "world/pets/mypets/PetListBase.h"

#include <algorithm>

#include "client/session/SessionManager.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/PlxAvatar.h"

namespace pelluna {

PELLUNA_COMPONENT(PetListBase);

void PetListBase::Describe(Type<PetListBase>& type) {
  type.Field("myPetsCardTemplate", &PetListBase::myPetsCardTemplate).Field("windowSize", &PetListBase::windowSize);
}

Ref<IPlayer> PetListBase::GetPlayer() const {
  const auto session = GetSession();
  return session ? session->Player() : nullptr;
}

void PetListBase::Init() {
  if (const auto player = GetSession() ? GetSession()->Player() : nullptr) SetId(player->oid);
  if (!myPetsCardTemplate) myPetsCardTemplate = Resources::Load<Template>(templateLocation);
  GetAvatars(GetAvatarsType::All);
}

PetListBase::Pets PetListBase::OfType(const Pets& pets, GetAvatarsType type, PlxOID currentLocation) {
  return pets.Where([&](const Ref<PlxPlayerAvatar>& pet) {
    switch (type) {
      case GetAvatarsType::Baby:
        // The baby must be in the current building, have a parent and be out of daycare;
        // BabyAllStates drops these conditions.
        return pet->state == PlxAvatar::STATE_BABY && pet->buildingID == currentLocation && !pet->parentID.IsNone() &&
               !pet->InDaycare();
      case GetAvatarsType::BabyAllStates: return pet->state == PlxAvatar::STATE_BABY;
      case GetAvatarsType::Kid: return pet->state == PlxAvatar::STATE_KID;
      case GetAvatarsType::Adult: return pet->state == PlxAvatar::STATE_ADULT;
      case GetAvatarsType::Breedable:
        return pet->state == PlxAvatar::STATE_ADULT && pet->breed > 0 && pet->avatar && pet->avatar->isBreedable;
      default: return true;
    }
  });
}

Promise<> PetListBase::GetAvatars(GetAvatarsType type) {
  const auto player = GetSession()->Player();
  const Pets pets = co_await player->GetPlayerAvatars();
  // The list may have been destroyed during the wait, so its fields must not be touched before
  // this check.
  if (!Object()) co_return;
  unsortedAvatars = OfType(pets, type, GetSession()->CurrentLocation());
  InitPageInfo(unsortedAvatars);
  OnAvatarsReceived();
}

void PetListBase::InitPageInfo(const Pets& list) {
  currentPage = 0;
  // Rounds up: with windowSize 5, 11 pets give (11 + 4) / 5 = 3 pages. No pets still give one
  // page. windowSize must be above zero.
  numberOfPages = std::max(1, (list.Count() + windowSize - 1) / windowSize);
}

std::pair<int, int> PetListBase::PageRange(int count) const {
  // The end is exclusive: for 11 pets, currentPage 2 gives 10 to 11, a single card.
  return {windowSize * currentPage, std::min(windowSize * (currentPage + 1), count)};
}

// Takes the list by value because the routine runs on over several frames, when the caller's list
// may be gone.
Routine PetListBase::BuildPetCards(Pets list) {
  currentAvatarList = list;
  const auto [first, end] = PageRange(list.Count());
  for (int index = first; index < end; ++index) {
    BuildPetCard(list[index], index, nullptr);
    co_await FrameEnd();
  }
  PetCardsFinishedBuilding();
}

void PetListBase::BuildPetCardsPromise(const Pets& list) {
  currentAvatarList = list;
  const auto [first, end] = PageRange(list.Count());
  if (first >= end) {
    PetCardsFinishedBuilding();
    return;
  }
  std::vector<Promise<>> pictures;
  for (int index = first; index < end; ++index) {
    Deferred<> work;
    pictures.push_back(work.GetPromise());
    BuildPetCard(list[index], index, work);
  }
  // An override of BuildPetCard has to settle the work it receives, or this finish does not come.
  // A failed picture still leads to it.
  All(pictures).Finally(this, [this] { PetCardsFinishedBuilding(); });
}

// Stopping listBuilder keeps a build held there from adding cards to the emptied list.
void PetListBase::OnDisable() {
  for (const auto& card : GetObjects()) Destroy(card);
  ClearObjectCollection();
  listBuilder.Stop();
}

}  // namespace pelluna
