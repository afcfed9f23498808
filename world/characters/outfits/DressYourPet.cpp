/*
 * Keeps a button's visibility in step with the current pet and opens the dressing panel on a
 * click. The choice is made anew when another pet becomes current, when the pet gets another
 * parent and when a reservation notice names it. The first two go through ShowUnlessInBed, while
 * the notice goes by its own reserved flag. Once the panel has opened, dressController points to
 * it and further clicks do nothing until it is destroyed, when the camera and the busy status are
 * reset.
 */
#include "world/characters/outfits/DressYourPet.h"

#include "client/services/homes/HomeServices.h"
#include "client/session/SessionManager.h"
#include "client/shell/camera/CameraModeController.h"
#include "protocol/messages/world/pushes/PlxReserveObjectNotify.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/homes/PlxPlayerMaze.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"
#include "protocol/model/world/PlxReserveState.h"
#include "world/characters/outfits/DressYourPetController.h"
#include "world/characters/players/PlayerController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/homes/property/HomeController.h"
#include "world/homes/property/HomeTheme.h"

namespace pelluna {

PELLUNA_COMPONENT(DressYourPet);

void DressYourPet::Describe(Type<DressYourPet>& type) {
  // The HUD switches the button on again when a window that hid it closes, although the pet may still lie in bed.
  type.Operation("ShowGUI", +[](DressYourPet& self) { self.ShowUnlessInBed(); });
}

// Answers for whatever item is passed, not just the current pet's: true when the item is in the
// building's present list and has the category "Bedroom". A zero itemId, no home or an unlisted
// item gives false.
bool DressYourPet::DoesCurrentAvatarSitOnABed(PlxOID buildingId, PlxOID itemId) {
  const auto home = itemId ? FindInScene<HomeController>() : nullptr;
  const auto property = home ? home->GetHomeTheme(buildingId) : nullptr;
  if (!property || !property->Services()) return false;
  const auto seat =
      property->Services()->GetItemsImmediate().Find([&](const auto& item) { return item->oid == itemId; });
  return seat && seat->item &&
         seat->item->itemCategories.Any([](const auto& category) { return category->name == "Bedroom"; });
}

void DressYourPet::OnCreate() {
  const auto player = GetSession() ? GetSession()->Player() : nullptr;
  // Without a player no pet is followed, and ShowUnlessInBed then leaves the button as it is.
  if (!player) return;
  FollowPet(player->GetCurrentPlayerAvatar());
  player->OnCurrentAvatarChanged.Add(this, &DressYourPet::OnCurrentAvatarChanged);
  Subscribe(PlxReserveObjectNotify::kChannel, {this, &DressYourPet::OnReservation});
}

void DressYourPet::Start() { ShowUnlessInBed(); }

void DressYourPet::FollowPet(const Ref<PlxPlayerAvatar>& pet) {
  // The old pet has to be let go first, or its moves would still switch the button.
  if (currentPlayerAvatar) currentPlayerAvatar->OnPlayerAvatarParentChanged.RemoveAll(this);
  currentPlayerAvatar = pet;
  if (pet) pet->OnPlayerAvatarParentChanged.Add(this, &DressYourPet::ShowUnlessInBed);
}

void DressYourPet::OnCurrentAvatarChanged(Ref<PlxPlayerAvatar>, Ref<PlxPlayerAvatar> newPet) {
  FollowPet(newPet);
  ShowUnlessInBed();
}

void DressYourPet::ShowUnlessInBed() {
  if (!currentPlayerAvatar) return;
  Object()->SetActive(!DoesCurrentAvatarSitOnABed(currentPlayerAvatar->buildingID, currentPlayerAvatar->parentID));
}

void DressYourPet::OnReservation(Ref<PlxClientNotify> push) {
  const auto state = push->BodyAs<PlxReserveObjectNotify::PlxRequest>()->reserveState;
  if (!state || !state->objectOrdinalPair || state->pid != GetSession()->Player()->oid) return;
  if (currentPlayerAvatar && state->playerVillagerID == currentPlayerAvatar->oid) FollowReservation(state);
}

// Not a routine, as it must run while the button is hidden too.
Promise<> DressYourPet::FollowReservation(Ref<PlxReserveState> state) {
  // The notice can come before the home has its maze, so this waits frame by frame. The home and
  // the button are both tested again afterwards, as either may have gone during the wait.
  const auto home = FindInScene<HomeController>();
  while (home && !home->CurrentPlayerMaze()) co_await NextFrame();
  if (home && Object() && DoesCurrentAvatarSitOnABed(home->CurrentPlayerMaze()->oid, state->objectOrdinalPair->a)) {
    // The notice decides here without a look at the pet's parentID: reserved hides the button,
    // released shows it.
    Object()->SetActive(!state->reserved);
  }
}

void DressYourPet::OnClick() {
  if (!dressController) OnClick({this, &DressYourPet::OnPanelOpened}, nullptr);
}

void DressYourPet::OnPanelOpened(Weak<SceneObject> panel) {
  dressController = panel->GetComponent<DressYourPetController>();
  if (!dressController) return;
  // Hooked up before SetTargetPet, which cancels the panel when it finds no outfit controller.
  // OnPanelClosed has to hear of that closing too.
  dressController->onDestroy.Add(this, &DressYourPet::OnPanelClosed);
  dressController->SetTargetPet(SceneObject::FindWithTag("Player"));
}

void DressYourPet::OnPanelClosed() {
  if (const auto camera = FindInScene<CameraModeController>()) camera->RestoreCamera(nullptr);
  const auto player = GetSession() ? GetSession()->Player() : nullptr;
  if (const auto controller = player ? PlayerInstancesController::GetPlayerController(player->oid) : nullptr) {
    controller->SetBusyStatus({});
  }
  dressController = nullptr;
}

}  // namespace pelluna
