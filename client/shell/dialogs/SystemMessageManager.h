#pragma once

#include <deque>

#include "client/shell/dialogs/SystemMessageObject.h"
#include "core/object/CallbackDelegate.h"
#include "engine/scene/Component.h"

namespace pelluna {

/// Shows notices and questions to the player, one at a time and in order, above everything and across scene loads.
/// A callback runs while its dialog still exists.
class SystemMessageManager : public Component {
 public:
  static constexpr int POSITIVE_FEEBACK_BUTTON = 1;
  static constexpr int NEGATIVE_FEEBACK_BUTTON = 2;
  static constexpr int BOTH_FEEBACK_BUTTON = 3;
  static constexpr const char* kDefaultSkin = "SystemMessageDefault";
  static constexpr const char* kNoticeTemplate = "UI/Controls/SystemMessage";
  static constexpr const char* kQuestionTemplate = "UI/Controls/SystemMessageOkCancel";

  static void Describe(Type<SystemMessageManager>& type);

  /// A notice with an "Okay" button.
  static Ref<SystemMessageObject> Tell(const String& title, const String& text,
                                       const CallbackDelegate<bool>& callback = {});
  /// A question with two buttons.
  static void Ask(const String& title, const String& text, const CallbackDelegate<bool>& callback,
                  const String& yes = "Yes", const String& no = "No");
  static Ref<SystemMessageObject> DoSystemMessage(const String& titleText, const String& contentText,
                                                  const String& buttonText, int buttonType = NEGATIVE_FEEBACK_BUTTON,
                                                  const CallbackDelegate<bool>& callback = {},
                                                  const String& skinName = kDefaultSkin,
                                                  const String& dialogTemplate = kNoticeTemplate,
                                                  const String& cancelButtonText = "Cancel");
  /// Drops the message on screen and those that wait, without calling back.
  static void Cleanup();
  /// The same, but for the messages that outlive a lost session; the next of them shows.
  static void CleanupLostSession();
  /// Drops the messages that end with the session, on screen or waiting, without calling back; the next one shows.
  static void WithdrawSessionMessages();
  /// The message on screen, if any.
  static Ref<SystemMessageObject> CurrentMessage();

  void MessageOkClicked() { Answer(true); }
  void MessageCancelClicked() { Answer(false); }

 private:
  void DisplayNextMsg();
  void Answer(bool accepted);
  void Close();

  std::deque<Ref<SystemMessageObject>> queueToDisplay;
  Ref<SystemMessageObject> currentObject;
  Weak<SceneObject> currentMsgDisplay;
};

}  // namespace pelluna
