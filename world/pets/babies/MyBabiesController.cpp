/*
 * Lets the player choose a baby for the stroller that the active pet pushes. A click on a card
 * stores the pet's id and enables the choose button; OnSubmit reports the baby to the callback,
 * sends the move if there is a stroller, and closes the dialog.
 */
#include "world/pets/babies/MyBabiesController.h"

#include "client/session/SessionManager.h"
#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/dialogs/OkCancelUIScript.h"
#include "core/diagnostics/Log.h"
#include "engine/ui/controls/Button.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/pets/mypets/MyPetsAvatarController.h"

namespace pelluna {

PELLUNA_COMPONENT(MyBabiesController);

void MyBabiesController::Describe(Type<MyBabiesController>& type) {
  type.Field("choose", &MyBabiesController::choose);
  type.Operation("PetClickedOnInList", &MyBabiesController::PetClickedOnInList)
      .Operation("OnSubmit", &MyBabiesController::OnSubmit);
}

void MyBabiesController::ChooseForStroller(const Chosen& callback) {
  const auto dialog = LoadControl::Instantiate(kDialog, false);
  const auto chooser = dialog ? dialog->FindInChildren<MyBabiesController>(Inactive::Include) : nullptr;
  // The caller gets its answer even when no dialog can be made, as false and no baby.
  if (!chooser) {
    Log::Error("There is no dialog to choose a baby in");
    callback(false, nullptr);
    return;
  }
  chooser->SetCallback(callback);
}

void MyBabiesController::OnCreate() {
  if (choose) choose->SetInteractable(false);
}

void MyBabiesController::PetClickedOnInList(Weak<MyPetsAvatarController> card) {
  // All marks are cleared first, inactive cards included, so at most one card is marked
  // afterwards.
  for (const auto& each : Object()->FindAllInChildren<MyPetsAvatarController>(Inactive::Include))
    each->ShowSelectedForBreeding(false);
  if (!card || !card->PlayerAvatar) return;
  card->ShowSelectedForBreeding(true);
  selectedPetId = card->PlayerAvatar->oid;
  if (choose) choose->SetInteractable(true);
}

// Returns a changed copy and leaves the baby itself as it was; null means that none of the clothes
// is a stroller.
Ref<PlxPlayerAvatar> MyBabiesController::InStroller(const Ref<PlxPlayerAvatar>& baby,
                                                    const List<Ref<PlxPlayerItem>>& clothes) {
  const auto stroller = clothes.Find([](const auto& item) { return item->item && item->item->IsAStroller(); });
  if (!stroller) return nullptr;
  const auto riding = New<PlxPlayerAvatar>(baby);
  riding->parentID = stroller->oid;
  riding->buildingID = {};
  riding->parentOrdinal = 0;
  return riding;
}

void MyBabiesController::OnSubmit() {
  const auto player = GetSession() ? GetSession()->Player() : nullptr;
  const auto baby = player && !selectedPetId.IsNone() ? player->GetAvatar(selectedPetId) : nullptr;
  if (baby) {
    const auto active = player->GetCurrentPlayerAvatar();
    const auto pusher = active ? player->GetPlayerAvatar(active->oid) : nullptr;
    // Without an active pet the list is empty, so InStroller gives null and no move is sent.
    const auto riding = InStroller(baby, pusher ? pusher->GetClothesImmediate() : List<Ref<PlxPlayerItem>>{});
    // The callback hears of the choice before the move is sent, and also when there is no
    // stroller.
    if (callback) callback(true, baby);
    if (riding) {
      player->UpdateAvatar(riding);
    } else {
      Log::Warning("The active pet pushes no stroller, so {} stays where it is", baby->name);
    }
  }
  // Closes in each case, even when no baby was found.
  Close();
}

void MyBabiesController::Close() {
  if (const auto frame = Object()->FindInParents<OkCancelUIScript>(Inactive::Include)) frame->OnCancel();
}

}  // namespace pelluna
