/*
 * Opens a crib once the camera has swung in: it finds the pet whose parent is this crib's item,
 * then loads either the care screen or the daycare sign. While one is open, the crib's own
 * collider is off and the front rail is down. OnExit reverses both and is also the way out when
 * the search fails.
 */
#include "world/pets/babies/CribActivityLoader.h"

#include "client/session/SessionContext.h"
#include "client/shell/dialogs/GUIDialogController.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "protocol/model/homes/PlxPlayerMaze.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "world/homes/placement/PlacedItemController.h"
#include "world/homes/property/HomeController.h"
#include "world/pets/babies/CribActivity.h"
#include "world/pets/babies/DaycareWindow.h"

namespace pelluna {

PELLUNA_COMPONENT(CribActivityLoader);

void CribActivityLoader::Describe(Type<CribActivityLoader>& type) {
  type.Field("frontRail", &Self::frontRail).Field("distance", &Self::distance).Field("speed", &Self::speed);
}

Weak<IPetBehaviour> CribActivityLoader::PetBehaviour() const { return FindInChildren<IPetBehaviour>(); }

// The session flag and the collider move in opposite directions: blocking true sets the flag and
// turns the box off.
void CribActivityLoader::SetBlockingClicks(bool blocking) const {
  if (const auto context = GetSessionContext()) context->systemIsBlockingClicks = blocking;
  // The box by which the crib is opened holds the baby and the toys that come to it: while the crib is open it would
  // take the presses meant for them.
  if (const auto box = GetComponent<Collider>()) box->SetEnabled(!blocking);
}

void CribActivityLoader::ZoomInReached() {
  CameraSwingInteractiveObject::ZoomInReached();
  FindBaby();
}

Promise<> CribActivityLoader::FindBaby() {
  const auto placed = FindInParents<PlacedItemController>();
  const auto home = FindInScene<HomeController>();
  const auto property = home ? home->CurrentPlayerMaze() : nullptr;
  if (!placed || !placed->GetPlayerItem() || !property) {
    OnExit();
    co_return;
  }
  // The id is copied before the wait, so the search below needs neither the placed item nor its
  // controller again.
  const PlxOID crib = placed->GetPlayerItem()->oid;
  const auto pets = co_await property->GetPlayerAvatars();
  // The crib may be destroyed while the pets are fetched; nothing of it may be touched then.
  if (IsGameObjectNull()) co_return;
  playerAvatar = pets.Find([crib](const auto& pet) { return pet->parentID == crib; });
  if (!playerAvatar) {
    OnExit();
    co_return;
  }
  const auto dialogs = GUIDialogController::Current();
  if (!dialogs) {
    OnExit();
    co_return;
  }
  dialogs->LoadDialog(playerAvatar->InDaycare() ? "Placeholders/DaycareSign" : "UI/Controls/CribActivity",
                      {this, &Self::CompleteStoreLoad});
}

void CribActivityLoader::CompleteStoreLoad(Weak<SceneObject> instance) {
  SetBlockingClicks(true);
  // The drop is relative: from a local y of 0 with the default distance of 50 the rail goes to
  // -50. OnExit moves it to 0 itself, so a closed rail has to rest at 0.
  if (frontRail) Tween::MoveLocalY(frontRail, frontRail->LocalPosition().y - distance, speed);
  if (const auto activity = instance->GetComponent<CribActivity>()) {
    activity->Initialize(this);
  } else if (const auto sign = instance->GetComponent<DaycareSign>()) {
    // The sign swings the camera back out when it goes.
    sign->Initialize(playerAvatar, {this, [this](Weak<SceneObject>) { OnExit(); }});
  }
}

void CribActivityLoader::OnExit() {
  SetBlockingClicks(false);
  if (frontRail) Tween::MoveLocalY(frontRail, 0, speed);
  CameraSwingInteractiveObject::OnExit();
}

}  // namespace pelluna
