/*
 * Carries out tasks that were left for a place until it had loaded. Execute either starts a
 * routine that looks every half second for objects that may appear late, or waits for the loading
 * screen's notification first. CleanUp ends both kinds of waiting, and also runs on destruction.
 */
#include "client/shell/places/LandingActions.h"

#include "client/session/SessionManager.h"
#include "client/shell/loaders/LoadingScreenManager.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "client/shell/places/ArcadeWindow.h"
#include "client/shell/places/IBabyRoomChooser.h"
#include "core/diagnostics/Log.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "world/items/stores/StoreLoader.h"
#include "world/quests/npcs/ClickOnNpc.h"

namespace pelluna {
namespace {

constexpr float kSecondsBetweenLooks = 0.5f;
// With half a second between looks, 20 looks take about 10 seconds.
constexpr int kLooks = 20;

Weak<IPetBehaviour> PlayersPet() {
  const auto model = SceneObject::FindWithTag("Player");
  return model ? model->GetComponent<IPetBehaviour>() : nullptr;
}

/// The mark of a quest on the shop's keeper. Other characters of the place may carry marks of their own, and a tap on
/// one of those would walk the pet to someone else.
Weak<ClickOnNpc> KeepersMark() { return ClickOnNpc::FindOn("mirabelOddment"); }

}  // namespace

PELLUNA_COMPONENT(BaseLandingAction);
PELLUNA_COMPONENT(PlaceBabyLandingAction);
PELLUNA_COMPONENT(MirabelGemOfferLandingAction);
PELLUNA_COMPONENT(GrowBabyLandingAction);
PELLUNA_COMPONENT(PurchaseLandingOffer);

void BaseLandingAction::CleanUp() {
  StopAllRoutines();
  StopListening();
}

void BaseLandingAction::AwaitLoadingScreen() {
  NotificationService<bool>::AddListener(LoadingScreenManager::kLoadingScreenFinished, {this, [this] {
                                                                                          // Removed before the hook runs, so a second
                                                                                          // notification cannot run the action again.
                                                                                          StopListening();
                                                                                          OnLoadingScreenFinished();
                                                                                        }});
}

void BaseLandingAction::StopListening() {
  NotificationService<bool>::RemoveListeners(LoadingScreenManager::kLoadingScreenFinished, this);
}

Routine PlaceBabyLandingAction::FindRecipient() {
  // One look at once, then up to kLooks more, half a second apart.
  for (int look = 0;; ++look) {
    if (const auto chooser = FindInScene<IBabyRoomChooser>()) {
      chooser->ChooseRoomFor(data.playerAvatar);
      co_return;
    }
    if (look == kLooks) break;
    co_await Seconds(kSecondsBetweenLooks);
  }
  Log::Error("Error : polling failed to find the required BabyAtHomeRecipient script");
}

// Waits before its first look and sets no limit: it goes on until both the mark and the pet exist,
// or until CleanUp stops it.
Routine MirabelGemOfferLandingAction::WalkUpToKeeper() {
  do {
    co_await Seconds(kSecondsBetweenLooks);
  } while (!KeepersMark() || !PlayersPet());
  // The loop's condition has just found both, with no wait since, so neither is checked again.
  const auto keeper = KeepersMark();
  PlayersPet()->TeleportImmediately(keeper->Object()->Position(), Quaternion::Identity());
  keeper->OnClick();
}

void GrowBabyLandingAction::OnLoadingScreenFinished() {
  // The change is made on a new avatar, which leaves the one in `data` as it was. Stages count
  // down: a state of 3 becomes 2.
  const auto grown = New<PlxPlayerAvatar>(data.playerAvatar);
  --grown->state;
  GetSession()->Player()->UpdateAvatar(grown);
}

// Looks up to 20 times, each after a wait, and ends without a message if no store has the tag.
Routine PurchaseLandingOffer::OpenStore() {
  for (int look = 0; look < kLooks; ++look) {
    co_await Seconds(kSecondsBetweenLooks);
    for (const auto& store : FindAllInScene<StoreLoader>()) {
      if (store->storeIdentifier != data.storeLandingTag) continue;
      // Closing the arcade puts the pet back on its seat, so it must come before the teleport, or
      // the pet would be taken away from the store again.
      if (const auto arcade = ArcadeWindow::Find()) arcade->OnCloseButtonClick();
      // A missing pet does not keep the store from opening.
      if (const auto pet = PlayersPet()) pet->TeleportImmediately(store->RestingPosition(), Quaternion::Identity());
      store->OnClick();
      co_return;
    }
  }
}

}  // namespace pelluna
