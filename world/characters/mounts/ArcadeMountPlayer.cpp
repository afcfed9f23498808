/*
 * Seats that open something when the player's current pet gets on: the arcade window, or a store
 * for the showroom. A destination leads here if it bears the name of the seat's object, and
 * Execute then seats the pet at once without a walk.
 */
#include "world/characters/mounts/ArcadeMountPlayer.h"

#include "client/session/SessionManager.h"
#include "client/session/settings/Destination.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/places/ArcadeWindow.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "protocol/model/players/PlxPlayer.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/pets/PetController.h"
#include "world/characters/players/PlayerController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/homes/clicks/SetTarget.h"
#include "world/items/stores/StoreLoader.h"

namespace pelluna {

PELLUNA_COMPONENT(ArcadeMountPlayer);
PELLUNA_COMPONENT(ShowroomMountPlayer);

void ArcadeMountPlayer::Describe(Type<ArcadeMountPlayer>& type) {
  type.Operation("OnMounted", &ArcadeMountPlayer::OnMounted);
}

void ArcadeMountPlayer::Start() {
  MountPlayer::Start();
  // Set after the base class has started, because Execute must not mount anything earlier.
  initialized = true;
}

void ArcadeMountPlayer::OnMounted(const Weak<IPetBehaviour>& pet) {
  // Other pets can sit here without opening anything on this player's screen.
  if (IsCurrentPet(pet->ParentController())) Open();
}

void ArcadeMountPlayer::Open() {
  ArcadeWindow::Open();
  PlayerInstancesController::GetPlayerController(GetSession()->Player()->oid)->SetBusyStatus("Gaming");
  Reached();
}

bool ArcadeMountPlayer::DestinationFound(const Ref<Destination>& destination) {
  // Renaming the object in the scene would cut it off from its destinations.
  return destination->name == Object()->Name();
}

Routine ArcadeMountPlayer::Execute(List<Ref<Destination>>, Ref<Destination>) {
  Weak<PlayerAvatarController> avatar;
  // The pet is fetched anew at each check, as it may appear late or be replaced. There is no time
  // limit.
  co_await Until([&] {
    avatar = PlayerInstancesController::CurrentPlayerAvatar();
    return initialized && avatar && avatar->controller && avatar->IsInitialized;
  });
  // While a pet rides in a vehicle its controller is that vehicle, so this test fails and the
  // player gets the message instead.
  if (avatar->controller.Is<PetController>()) {
    MountImmediately(avatar, avatar->controller, avatar->GetPosition(), 0);
  } else {
    SystemMessageManager::DoSystemMessage("Cannot reach destination!", "Please remove the stroller and try again!",
                                          "OK");
  }
}

Routine ArcadeMountPlayer::Tutorial(List<Ref<Destination>>, Ref<Destination>, Ref<PointerEvent>) {
  GetComponent<SetTarget>()->OnSetTarget();
  co_return;
}

// Replaces the arcade's version entirely, so neither the busy status nor Reached applies here.
void ShowroomMountPlayer::Open() {
  // Its own store first: a place may have shops as well.
  Weak<StoreLoader> store = FindInChildren<StoreLoader>(Inactive::Include);
  if (!store) store = FindInScene<StoreLoader>();
  if (store) store->OnClick();
}

}  // namespace pelluna
