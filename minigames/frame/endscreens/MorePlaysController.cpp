/*
 * Offers ways to get more plays by sending the player to a store in another zone. The adoption
 * offer is worked out anew each time the component is enabled. Both store buttons go through
 * OpenStore, which loads the zone with a landing action that opens the right store on arrival.
 */
#include "minigames/frame/endscreens/MorePlaysController.h"

#include "client/session/SessionManager.h"
#include "client/shell/loaders/ZoneLoader.h"
#include "client/shell/places/LandingActionData.h"
#include "minigames/frame/arcade/ArcadeUIController.h"
#include "minigames/frame/endscreens/SinglePlayerEndScreen.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"

namespace pelluna {

namespace {

using Tag = RootConst::storeLandingTag;

constexpr PlxOID kAdoptionZone{4, 16, 0, 9220084};
/// Pets earn plays up to this many grown ones.
constexpr int kPetsThatEarnPlays = 2;

LandingActionData StoreOpening(Tag tag) {
  return {.actionType = LandingActionData::LandingActionType::Open_Store, .storeLandingTag = tag};
}

}  // namespace

PELLUNA_COMPONENT(MorePlaysController);

void MorePlaysController::Describe(Type<MorePlaysController>& type) {
  using Self = MorePlaysController;
  type.Field("adoptionButton", &Self::adoptionButton)
      .Field("adoptionText", &Self::adoptionText)
      .Field("endScreen", &Self::endScreen);
  type.Operation("AdoptionButton", &Self::AdoptionButton).Operation("BuyGameTokenButton", &Self::BuyGameTokenButton);
  type.Operation("CloseButton", &Self::CloseButton);
}

void MorePlaysController::OnEnable() {
  if (GetSession()) OfferAdoption();
}

// Only pets in state 0 are counted. With 0 or 1 of them the offer shows, with 2 or more it is
// hidden.
Promise<> MorePlaysController::OfferAdoption() {
  const auto pets = co_await GetSession()->Player()->GetPlayerAvatars();
  const bool offered = pets.Count([](const auto& pet) { return pet->state == 0; }) < kPetsThatEarnPlays;
  if (adoptionButton) adoptionButton->SetActive(offered);
  if (adoptionText) adoptionText->SetActive(offered);
}

void MorePlaysController::AdoptionButton() { OpenStore(kAdoptionZone, Tag::AdoptionTable); }

void MorePlaysController::BuyGameTokenButton() {
  // A false result means the player is already in the arcade's zone, so no zone is loaded. The end
  // screen, if there is one, then leaves the game with the same landing action.
  if (!OpenStore(ArcadeUIController::kArcadeZone, Tag::TokenStore) && endScreen)
    endScreen->KillAndExitGame(StoreOpening(Tag::TokenStore));
}

bool MorePlaysController::OpenStore(PlxOID zoneId, Tag tag) {
  if (GetSession()->CurrentZoneTemplateId() == zoneId) return false;
  // The landing action is attached to the loader that LoadZone returns, so it belongs to this one
  // journey.
  ZoneLoader::LoadZone(zoneId)->AddLandingAction(StoreOpening(tag));
  return true;
}

}  // namespace pelluna
