/*
 * Drives the HUD control for one rider and one vehicle item. SetController binds both and listens
 * for a change of the current pet, which can destroy the control. SetUnmountedState shows or hides
 * the restore mark, and OnClick reads that mark to decide between acting on the pet and putting
 * the vehicle back on.
 */
#include "world/characters/vehicles/UsingVehicle.h"

#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/characters/avatars/PlayerAvatarController.h"

namespace pelluna {
namespace {

constexpr float kSecondsBetweenClicks = 5;

}  // namespace

PELLUNA_COMPONENT(UsingVehicle);

void UsingVehicle::Describe(Type<UsingVehicle>& type) {
  using Self = UsingVehicle;
  type.Field("rawImage", &Self::rawImage).Field("restore", &Self::restore).Field("button", &Self::button);
  type.Operation("OnClick", &Self::OnClick);
}

void UsingVehicle::SetController(const Weak<PlayerAvatarController>& rider, const Ref<PlxPlayerItem>& vehicle,
                                 bool enabled) {
  controller = rider;
  playerItem = vehicle;
  button->SetInteractable(enabled);
  auto& petChanged = GetSession()->Player()->OnCurrentAvatarChanged;
  // Removing first keeps a repeated call from subscribing twice.
  petChanged.RemoveAll(this);
  petChanged.Add(this, &UsingVehicle::OnCurrentAvatarChanged);
  DownloadManager::LoadDefaultRawImage(vehicle->item, rawImage, false);
}

void UsingVehicle::SetUnmountedState(bool unmounted) {
  isMounted = !unmounted;
  restore->SetActive(unmounted);
}

void UsingVehicle::OnClick() {
  // The control can outlast its rider, who may have left as it was tapped: then there is no pet to act on.
  if (GetSessionContext()->isPlayingGroupGame || !controller || !controller->controller) return;
  if (!restore->IsActiveSelf()) {
    // A hidden restore mark means the pet is mounted. Otherwise the vehicle returns only if the
    // pet is on the mesh.
    controller->ActOnPetClicked(nullptr);
  } else if (controller->controller->IsOnMeshState()) {
    controller->RestoreAvatarItem(playerItem);
  }
  // The pause of 5 seconds follows even when the pet was off the mesh and nothing was restored.
  button->SetInteractable(false);
  CallAfter(kSecondsBetweenClicks, &UsingVehicle::RestoreInteractableState);
}

void UsingVehicle::RestoreInteractableState() { button->SetInteractable(true); }

// Goes away when the rider is gone or was the pet just replaced; a change from some other pet
// leaves it alone.
void UsingVehicle::OnCurrentAvatarChanged(Ref<PlxPlayerAvatar> oldPet, Ref<PlxPlayerAvatar>) {
  if (!controller || (oldPet && oldPet->oid == controller->PlayerAvatar->oid)) Destroy(Object());
}

}  // namespace pelluna
