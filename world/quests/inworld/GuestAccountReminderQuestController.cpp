/*
 * Registers the quest kind that reminds guests to sign up and supplies its dialog. The pop-in
 * loads the quest's default prefab, queues it as a dialog and passes its own callback on to the
 * buttons. The dialog's own button opens the account window and then cancels the dialog.
 */
#include "world/quests/inworld/GuestAccountReminderQuestController.h"

#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/LoadControl.h"
#include "core/diagnostics/Failure.h"
#include "engine/scene/Template.h"
#include "protocol/model/quests/PlxQuest.h"
#include "world/quests/framework/QuestController.h"
#include "world/quests/framework/QuestKind.h"

namespace pelluna {

PELLUNA_COMPONENT(GuestAccountReminderQuestController);
PELLUNA_COMPONENT(GuestAccountEvent);
PELLUNA_COMPONENT(GuestAccountReminder);
const QuestKind<GuestAccountReminderQuestController> kGuestAccountReminderKind({"GuestAccountReminder"});

Promise<Weak<SceneObject>> GuestAccountEvent::InstantiateOffer() {
  // The pop-in's end then leaves the callback to the dialog.
  instantiateOffer = true;
  const Ref<PlxQuest> quest = questController ? questController->GetQuest() : nullptr;
  if (!quest) co_return nullptr;
  const Ref<Template> reminder = co_await DownloadManager::LoadDefaultPrefab<Template>(quest);
  const Weak<SceneObject> dialog = LoadControl::QueueTemplate(reminder);
  if (const auto buttons = dialog ? dialog->FindInChildren<OkCancelUIScript>(Inactive::Include) : nullptr) {
    // OK and Cancel get the same callback, so the reminder ends the same way whichever button
    // closes the dialog.
    buttons->OnOKCallback(onClickCallback);
    buttons->OnCancelCallback(onClickCallback);
  }
  co_return dialog;
}

void GuestAccountReminder::Describe(Type<GuestAccountReminder>& type) {
  type.Operation("OnClick", &GuestAccountReminder::OnClick);
}

void GuestAccountReminder::OnClick() {
  if (!LoadControl::Instantiate(kAccountWindow, false)) NotBuiltYet("the account sign-up panel");
  // The dialog is cancelled even when the account window could not be opened, so it does not stay
  // up after a tap.
  if (const auto dialog = GetComponent<OkCancelUIScript>()) dialog->OnCancel();
}

}  // namespace pelluna
