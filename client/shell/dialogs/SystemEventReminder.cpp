/*
 * Shows queued banners one at a time from a single object that the first request creates.
 * DoEventReminder adds to the queue, DisplayNextMsg starts a banner if none is up, and
 * MessageComplete ends it on a timer and calls DisplayNextMsg again, until the queue is empty. The
 * banner's own controller receives its record by operation name.
 */
#include "client/shell/dialogs/SystemEventReminder.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Label.h"

namespace pelluna {
namespace {

constexpr float kBannerSeconds = 4;

Weak<SystemEventReminder> systemEventReminder;

}  // namespace

PELLUNA_COMPONENT(SystemEventReminder);
PELLUNA_COMPONENT(SystemEventReminderController);

void SystemEventReminder::DoEventReminder(const String& msg, const CallbackDelegate<bool>& callback) {
  if (!systemEventReminder) {
    const auto root = SceneObject::Create("SystemEventReminder");
    root->KeepAcrossScenes();
    systemEventReminder = root->AddComponent<SystemEventReminder>();
  }
  const auto reminder = New<SystemEventReminderObject>();
  reminder->msg = msg;
  reminder->callback = callback;
  systemEventReminder->queueToDisplay.push_back(reminder);
  systemEventReminder->DisplayNextMsg();
}

void SystemEventReminder::DisplayNextMsg() {
  // A set currentObject means that a banner is up. Of three requests made together, the first
  // shows at once, the second after about 4 seconds and the third after about 8.
  if (currentObject || queueToDisplay.empty()) return;
  currentObject = queueToDisplay.front();
  queueToDisplay.pop_front();
  currentMsgDisplay = Instantiate(Resources::Load<Template>("UI/Controls/SystemEventReminder"), Object());
  currentMsgDisplay->SendRequired("SetEventReminderData", currentObject);
  CallAfter(kBannerSeconds, &SystemEventReminder::MessageComplete);
}

void SystemEventReminder::MessageComplete() {
  Destroy(currentMsgDisplay);
  // currentObject is still set here, so a reminder raised by the callback only joins the queue and
  // shows after this banner is cleared.
  currentObject->callback.InvokeGuarded(true);
  currentObject = nullptr;
  DisplayNextMsg();
}

void SystemEventReminderController::Describe(Type<SystemEventReminderController>& type) {
  using Self = SystemEventReminderController;
  type.Field("msgText", &Self::msgText).Operation("SetEventReminderData", &Self::SetEventReminderData);
}

void SystemEventReminderController::SetEventReminderData(const Ref<SystemEventReminderObject>& reminder) {
  msgText->FindInChildren<Label>()->SetText(reminder->msg);
}

}  // namespace pelluna
