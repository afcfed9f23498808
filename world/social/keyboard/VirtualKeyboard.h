#pragma once

#include "core/object/Event.h"
#include "protocol/components/BaseController.h"
#include "world/social/keyboard/ChatKeyboardKeyType.h"

namespace pelluna {

class AlphaGroup;
class ChatKeyboardKey;
class InputField;
class UiRect;

/// An on-screen keyboard: its keys, their states (letters, capitals, symbols or put away), a held key that repeats,
/// physical keys that press their on-screen counterparts, and editing of an input field at its caret. Any screen may
/// use one, with or without a field, and hear every press through OnKeyInputed.
class VirtualKeyboard : public BaseController {
 public:
  static void Describe(Type<VirtualKeyboard>& type);

  void OnCreate() override;
  void Start() override;
  void Update() override;

  virtual void RegisterKey(const Weak<ChatKeyboardKey>& key);
  virtual void OnKeyDown(const Weak<ChatKeyboardKey>& key);
  virtual void OnKeyUp(const Weak<ChatKeyboardKey>& key);
  /// When the input field takes the focus, with its text.
  virtual void OnInputFieldSelected(const String& text) {}
  virtual void StateChange(ChatKeyboardState state, ChatKeyboardState last);
  virtual void InputKey(const Weak<ChatKeyboardKey>& key);

  ChatKeyboardState KeyboardState() const { return keyboardState; }
  void SetKeyboardState(ChatKeyboardState value);
  int TextLength() const;
  float RepeatDelay() const { return repeatDelay; }
  float RepeatFrequency() const { return repeatFrequency; }
  bool IsHoldingInputFromKeycode() const { return static_cast<bool>(currentKeyFromKeyCode); }
  const Weak<InputField>& GetInputField() const { return inputField; }
  /// The field that the keys edit, if any.
  void UseInputField(const Weak<InputField>& field) { inputField = field; }
  /// With an input field, empties it and gives it the focus.
  void SetKeyboardEnabled(bool value);

  /// The group's object shows only while it is seen, and it takes input only when it is opaque.
  static void SetCanvasAlpha(const Weak<AlphaGroup>& group, float alpha);

  Event<ChatKeyboardState> OnStateChange;
  Event<Weak<ChatKeyboardKey>, String> OnKeyInputed;

 protected:
  ChatKeyboardState keyboardState = ChatKeyboardState::Normal;
  float repeatDelay = 0.63f;
  float repeatFrequency = 20;
  /// Unshifted, shifted and locked.
  List<String> shiftKeySprites;
  Weak<InputField> inputField;
  Weak<ChatKeyboardKey> shiftKey;
  Weak<AlphaGroup> keyboardCanvasGroup;
  Weak<UiRect> rectTransform;

 private:
  void FollowFocus();

  double keyPressTime = 0;
  float keyPressRepeatDelay = 0;
  Weak<ChatKeyboardKey> currentKey;
  Weak<ChatKeyboardKey> currentKeyFromKeyCode;
  List<Weak<ChatKeyboardKey>> keyList;
  bool fieldHadFocus = false;
};

}  // namespace pelluna
