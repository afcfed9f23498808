#pragma once

#include <deque>

#include "core/object/CallbackDelegate.h"
#include "engine/scene/Component.h"

namespace pelluna {

struct SystemEventReminderObject : Counted {
  String msg;
  /// Called with true when the banner goes.
  CallbackDelegate<bool> callback;
};

/// Shows banners that go by themselves, one after another.
class SystemEventReminder : public Component {
 public:
  static void DoEventReminder(const String& msg, const CallbackDelegate<bool>& callback = {});

 private:
  void DisplayNextMsg();
  void MessageComplete();

  std::deque<Ref<SystemEventReminderObject>> queueToDisplay;
  Ref<SystemEventReminderObject> currentObject;
  Weak<SceneObject> currentMsgDisplay;
};

/// The banner itself.
class SystemEventReminderController : public Component {
 public:
  static void Describe(Type<SystemEventReminderController>& type);

  void SetEventReminderData(const Ref<SystemEventReminderObject>& reminder);
  void Start() override { Object()->SetAsLastSibling(); }

 private:
  Weak<SceneObject> msgText;
};

}  // namespace pelluna
