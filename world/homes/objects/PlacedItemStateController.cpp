/*
 * Carries an item's state to the subclass hook, and the owner's click back as a request. Start
 * applies the stored state and subscribes to the item; later events that bring a different value
 * reach the same hook. SetState never calls the hook itself, so a new look waits for the status
 * event.
 */
#include "world/homes/objects/PlacedItemStateController.h"

#include "client/session/SessionManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "protocol/model/collections/ICollectionManager.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/players/PlxPlayer.h"
#include "world/homes/editing/EditModeControl.h"
#include "world/homes/placement/PlacedItemController.h"

namespace pelluna {

PELLUNA_COMPONENT(PlacedItemStateController);

void PlacedItemStateController::Start() {
  controller = GetComponent<PlacedItemController>();
  if (controller) {
    playerItem = controller->GetPlayerItem();
    currentState = playerItem->itemState;
    // Comes before initialized is set, which keeps PlayAudioList silent for the state the item
    // already had.
    PlacedItemStateController_OnStateChanged(currentState);
    playerItem->OnStatusChanged.Add(this, &PlacedItemStateController::PlayerItem_OnStatusChanged);
  }
  initialized = true;
}

void PlacedItemStateController::OnDestroy() {
  if (playerItem) playerItem->OnStatusChanged.RemoveAll(this);
}

bool PlacedItemStateController::MayChange() const {
  return playerItem && playerItem->playerId == GetSession()->Player()->oid && !EditModeControl::EditMode();
}

void PlacedItemStateController::OnPointerUp(const Ref<PointerEvent>& event) {
  // A drag or a pinch that began on the item ends here too, and switches nothing.
  if (!event->canClick || !MayChange()) return;
  OnPointerUp();
  event->Use();
}

void PlacedItemStateController::SetState(int state) {
  // Asks MayChange again because a subclass may call this at other times than a click. A refusal,
  // or an item without a parent collection, drops the request silently.
  const auto collection = MayChange() ? controller->GetParentCollection() : nullptr;
  if (!collection) return;
  // The wanted state goes into a new record, so playerItem still holds the old one here.
  const auto wanted = New<PlxPlayerItem>(playerItem);
  wanted->itemState = state;
  collection->TryUpdateDataObject(wanted);
}

void PlacedItemStateController::PlayerItem_OnStatusChanged(int oldStatus, int newStatus) {
  if (oldStatus != newStatus) PlacedItemStateController_OnStateChanged(newStatus);
  currentState = newStatus;
}

void PlacedItemStateController::PlayAudioList(const Sounds& sounds) const {
  for (const auto& sound : sounds) {
    if (sound && initialized) sound->Play();
  }
}

void PlacedItemStateController::StopAudioList(const Sounds& sounds) {
  for (const auto& sound : sounds) {
    if (sound) sound->Stop();
  }
}

}  // namespace pelluna
