/*
 * Closes the crib shop in two ways: after a placement, with word to the recipient, or back to the
 * map to pick another room.
 */
#include "world/pets/babies/CribStoreController.h"

#include "client/shell/dialogs/OkCancelUIScript.h"
#include "client/shell/nodes/SingletonRegistry.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "world/characters/babies/BabyAtHomeRecipient.h"
#include "world/homes/editing/MapMode.h"

namespace pelluna {
namespace {

void Close(const CribStoreController& shop) {
  if (const auto script = shop.GetComponent<OkCancelUIScript>()) {
    script->OnCancel();
  } else {
    Destroy(shop.Object());
  }
}

}  // namespace

PELLUNA_COMPONENT(CribStoreController);

void CribStoreController::Describe(Type<CribStoreController>& type) {
  type.Operation("ChooseOtherRoom", &Self::ChooseOtherRoom);
}

// The recipient is told before the shop closes. Without a recipient or a baby the shop still
// closes.
void CribStoreController::DestroyPanel(const Ref<PlxPlayerAvatar>& playerAvatar, bool success) {
  if (Container && playerAvatar) Container->OnSuccess(playerAvatar, success);
  Close(*this);
}

void CribStoreController::ChooseOtherRoom() {
  // Container goes along to the map, so the same recipient serves the next choice.
  if (const auto map = SingletonRegistry::Lookup<MapMode>()) map->SetState("ChooseBabyRoom", Container);
  Close(*this);
}

}  // namespace pelluna
