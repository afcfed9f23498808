/*
 * Runs a queue of messages with at most one dialog on screen. DoSystemMessage queues a message,
 * DisplayNextMsg turns the front one into a dialog, and a button press comes back through Answer,
 * which calls back, closes the dialog and moves on. currentObject is the lock between them: while
 * it is set no other message starts, and Close releases it.
 */
#include "client/shell/dialogs/SystemMessageManager.h"

#include "client/shell/dialogs/SystemMessageObject.h"
#include "core/diagnostics/Log.h"
#include "core/object/Resets.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "protocol/model/RootConst.h"

namespace pelluna {
namespace {

Weak<SystemMessageManager> systemMessageManager;
// Registered during static initialisation, so it can run at a logout before any message has
// created the manager.
const Reset kReset(Reset::OnLogout, &SystemMessageManager::WithdrawSessionMessages);

}  // namespace

PELLUNA_COMPONENT(SystemMessageManager);

void SystemMessageManager::Describe(Type<SystemMessageManager>& type) {
  using Self = SystemMessageManager;
  // These names are the strings that SystemMessageController sends up; a change to one side needs
  // the same change on the other.
  type.Operation("MessageOkClicked", &Self::MessageOkClicked)
      .Operation("MessageCancelClicked", &Self::MessageCancelClicked);
}

Ref<SystemMessageObject> SystemMessageManager::Tell(const String& title, const String& text,
                                                    const CallbackDelegate<bool>& callback) {
  return DoSystemMessage(title, text, RootConst::msg_ButtonOk, NEGATIVE_FEEBACK_BUTTON, callback);
}

void SystemMessageManager::Ask(const String& title, const String& text, const CallbackDelegate<bool>& callback,
                               const String& yes, const String& no) {
  DoSystemMessage(title, text, yes, NEGATIVE_FEEBACK_BUTTON, callback, kDefaultSkin, kQuestionTemplate, no);
}

Ref<SystemMessageObject> SystemMessageManager::DoSystemMessage(const String& titleText, const String& contentText,
                                                               const String& buttonText, int buttonType,
                                                               const CallbackDelegate<bool>& callback,
                                                               const String& skinName, const String& dialogTemplate,
                                                               const String& cancelButtonText) {
  if (!systemMessageManager) {
    const auto root = SceneObject::Create("SystemMessageManager");
    root->KeepAcrossScenes();
    systemMessageManager = root->AddComponent<SystemMessageManager>();
  }
  const auto message = New<SystemMessageObject>();
  message->titleText = titleText;
  message->contentText = contentText;
  message->buttonText = buttonText;
  message->cancelButtonText = cancelButtonText;
  message->callback = callback;
  message->buttonType = buttonType;
  message->skinName = skinName;
  message->dialogTemplate = dialogTemplate;
  systemMessageManager->queueToDisplay.push_back(message);
  // With the screen free, the dialog is created within this call.
  systemMessageManager->DisplayNextMsg();
  // The session flags are still false here. The caller can set them even with the dialog up,
  // because they are read when messages are withdrawn, not when they are shown.
  return message;
}

void SystemMessageManager::Cleanup() {
  if (!systemMessageManager) return;
  systemMessageManager->Close();
  systemMessageManager->queueToDisplay.clear();
}

void SystemMessageManager::CleanupLostSession() {
  if (!systemMessageManager) return;
  systemMessageManager->Close();
  std::erase_if(systemMessageManager->queueToDisplay,
                [](const auto& message) { return !message->outlivesLostSession; });
  systemMessageManager->DisplayNextMsg();
}

void SystemMessageManager::WithdrawSessionMessages() {
  // Nothing is left to take back while everything goes, as when the program ends.
  if (!systemMessageManager || systemMessageManager->Object()->IsBeingDestroyed()) return;
  // The waiting messages go first, so that DisplayNextMsg below cannot pick one that has just
  // ended. If A is on screen with B and C waiting, and A and B end with the session, B is erased,
  // A is closed and C shows.
  std::erase_if(systemMessageManager->queueToDisplay, [](const auto& message) { return message->endsWithSession; });
  if (!systemMessageManager->currentObject || !systemMessageManager->currentObject->endsWithSession) return;
  systemMessageManager->Close();
  systemMessageManager->DisplayNextMsg();
}

Ref<SystemMessageObject> SystemMessageManager::CurrentMessage() {
  return systemMessageManager ? systemMessageManager->currentObject : nullptr;
}

void SystemMessageManager::DisplayNextMsg() {
  // Loops only to get past messages whose template does not load; the first that loads sets
  // currentObject and ends it.
  while (!currentObject && !queueToDisplay.empty()) {
    const Ref<SystemMessageObject> message = queueToDisplay.front();
    queueToDisplay.pop_front();
    const auto dialog = Resources::Load<Template>(message->dialogTemplate.View());
    if (!dialog) {
      Log::Error("There is no system message template {}", message->dialogTemplate);
      continue;
    }
    // Set before the dialog is created, so that a message raised while the dialog sets itself up
    // waits in the queue.
    currentObject = message;
    // As a child of the manager's object, the dialog is kept across scenes with it, and its
    // answers sent upwards arrive here.
    currentMsgDisplay = Instantiate(dialog, Object());
    currentMsgDisplay->Send("SetSystemMessageData", message);
  }
}

void SystemMessageManager::Answer(bool accepted) {
  // Holds the message, and with it the running callback, even if that callback clears
  // currentObject.
  const Ref<SystemMessageObject> message = currentObject;
  if (!message) return;
  message->callback.InvokeGuarded(accepted);
  // The callback may have cleaned up and raised another message, which is not the one that was answered.
  if (currentObject == message) Close();
  // A message raised by the callback was only queued, since currentObject was still set, and shows
  // now. If the callback cleaned up first, its new message is already on screen and this does
  // nothing.
  DisplayNextMsg();
}

// Leaves the queue alone and starts nothing, so each caller decides what follows.
void SystemMessageManager::Close() {
  // Switched off at once, so that a second press in this frame cannot answer the next message.
  if (currentMsgDisplay) currentMsgDisplay->SetActive(false);
  Destroy(currentMsgDisplay);
  currentMsgDisplay = nullptr;
  currentObject = nullptr;
}

}  // namespace pelluna
