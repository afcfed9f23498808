/*
 * Turns presses of on-screen and physical keys into edits of an optional input field and into
 * changes of the keyboard's state. Both kinds of press enter through OnKeyDown, which remembers
 * the key as held and passes it to InputKey at once; Update calls InputKey again while the hold
 * lasts. StateChange stores the state and then raises it, which makes the String keys relabel
 * themselves. Only registered keys are searched for a physical counterpart.
 */
#include "world/social/keyboard/VirtualKeyboard.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/AlphaGroup.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/pointer/Focus.h"
#include "world/social/keyboard/ChatKeyboardKey.h"

namespace pelluna {

PELLUNA_COMPONENT(VirtualKeyboard);

void VirtualKeyboard::Describe(Type<VirtualKeyboard>& type) {
  using Self = VirtualKeyboard;
  type.Field("repeatDelay", &Self::repeatDelay)
      .Field("repeatFrequency", &Self::repeatFrequency)
      .Field("shiftKeySprites", &Self::shiftKeySprites)
      .Field("inputField", &Self::inputField)
      .Field("shiftKey", &Self::shiftKey)
      .Field("keyboardCanvasGroup", &Self::keyboardCanvasGroup);
}

void VirtualKeyboard::OnCreate() { rectTransform = UiRect::Of(Object()); }

void VirtualKeyboard::Start() { fieldHadFocus = false; }

void VirtualKeyboard::RegisterKey(const Weak<ChatKeyboardKey>& key) {
  if (!keyList.Contains(key)) keyList.Add(key);
}

void VirtualKeyboard::OnKeyDown(const Weak<ChatKeyboardKey>& key) {
  currentKey = key;
  keyPressTime = Time::PreciseReal();
  // Time left over from an earlier hold must not bring this key's first repeat forward.
  keyPressRepeatDelay = 0;
  InputKey(key);
}

void VirtualKeyboard::OnKeyUp(const Weak<ChatKeyboardKey>& key) {
  // Letting go of an earlier key does not end the hold of one pressed after it.
  if (currentKey == key) currentKey = nullptr;
}

void VirtualKeyboard::SetKeyboardState(ChatKeyboardState value) {
  if (value != keyboardState) StateChange(value, keyboardState);
}

void VirtualKeyboard::StateChange(ChatKeyboardState state, ChatKeyboardState) {
  // Stored before the event is raised, so listeners that ask for the state get the new one.
  keyboardState = state;
  // Needs all three sprites, as the index goes up to 2. The Emoji state leaves the Shift icon
  // alone.
  if (state != ChatKeyboardState::Emoji && shiftKey && shiftKeySprites.Count() > 2) {
    shiftKey->SetSprite(shiftKeySprites[state == ChatKeyboardState::ShiftedLock ? 2
                                        : state == ChatKeyboardState::Shifted   ? 1
                                                                                : 0]);
  }
  OnStateChange.Raise(state);
}

int VirtualKeyboard::TextLength() const { return inputField ? inputField->Text().Length() : 0; }

void VirtualKeyboard::SetKeyboardEnabled(bool value) {
  SetEnabled(value);
  if (!value || !inputField) return;
  inputField->SetText("");
  Focus::Set(inputField->Object());
}

void VirtualKeyboard::SetCanvasAlpha(const Weak<AlphaGroup>& group, float alpha) {
  if (!group) return;
  group->SetAlpha(alpha);
  // An alpha of 0.5 keeps the object active but not interactable; 0 switches it off.
  if (group->Object()->IsActiveSelf() != (alpha > 0)) group->Object()->SetActive(alpha > 0);
  if (group->IsInteractable() != (alpha >= 1)) group->SetInteractable(alpha >= 1);
}

void VirtualKeyboard::InputKey(const Weak<ChatKeyboardKey>& key) {
  if (!key) return;
  // The caret may lie on either side of the anchor: caret 2 and anchor 5 give start 2 and end 5,
  // the same as the reverse.
  const int start = inputField ? std::min(inputField->Caret(), inputField->SelectionAnchor()) : 0;
  const int end = inputField ? std::max(inputField->Caret(), inputField->SelectionAnchor()) : 0;
  String reported;
  using State = ChatKeyboardState;
  // The state before the press. The Shift tests below read this copy, so one press makes one step
  // and does not run on from Shifted to ShiftedLock and beyond.
  const State state = keyboardState;
  switch (key->Type()) {
    case ChatKeyboardKeyType::Shift:
      if (state == State::ShiftedLock) StateChange(State::Normal, state);
      if (state == State::Shifted) StateChange(State::ShiftedLock, state);
      if (state == State::Normal) StateChange(State::Shifted, state);
      break;
    case ChatKeyboardKeyType::Backspace:
      if (inputField) inputField->Press({.key = Key::Backspace});
      reported = "backspace";
      break;
    case ChatKeyboardKeyType::Symbols:
      StateChange(state == State::Symbols ? State::Normal : State::Symbols, state);
      break;
    case ChatKeyboardKeyType::String:
      if (inputField) {
        // Typing replaces a selection: with 2 to 5 selected, the three characters go, the text is
        // inserted at 2 and the caret ends at 3.
        if (end > start) {
          inputField->Select(start, end);
          inputField->Press({.key = Key::Backspace});
        }
        inputField->Select(start, start);
        inputField->Insert(key->Text());
        inputField->Select(start + 1, start + 1);
      }
      // Shifted lasts for one typed key, while ShiftedLock stays until Shift is pressed again.
      if (keyboardState == State::Shifted) StateChange(State::Normal, keyboardState);
      reported = key->Text();
      break;
    case ChatKeyboardKeyType::Emoji:
      if (state != State::Emoji) StateChange(State::Emoji, state);
      break;
    case ChatKeyboardKeyType::Blank: break;
    case ChatKeyboardKeyType::Enter: reported = "enter"; break;
  }
  // Gives the focus back to the field so that typing can go on; an Emoji key leaves it where it
  // is.
  if (key->Type() != ChatKeyboardKeyType::Emoji && inputField) Focus::Set(inputField->Object());
  OnKeyInputed.Raise(key, reported);
}

void VirtualKeyboard::FollowFocus() {
  const bool hasFocus = inputField && Focus::Current() == inputField->Object();
  // Reports only the frame in which the focus arrives, not each frame in which it stays.
  if (hasFocus && !fieldHadFocus) OnInputFieldSelected(inputField->Text());
  fieldHadFocus = hasFocus;
}

void VirtualKeyboard::Update() {
  FollowFocus();
  // A physical key is taken up only when nothing is held, and the first match in the list wins.
  if (!currentKey && !currentKeyFromKeyCode) {
    for (const Weak<ChatKeyboardKey>& key : keyList) {
      if (key && key->ListenToKeycodeInput && key->KeyCodeToListen != Key::None &&
          Input::KeyPressed(key->KeyCodeToListen)) {
        currentKeyFromKeyCode = key;
        OnKeyDown(key);
        break;
      }
    }
  }
  if (currentKeyFromKeyCode && Input::KeyReleased(currentKeyFromKeyCode->KeyCodeToListen)) {
    OnKeyUp(currentKeyFromKeyCode);
    currentKeyFromKeyCode = nullptr;
  }
  if (!currentKey) return;
  // Shift, Symbols and the rest act once per press, or a long hold would keep switching the state.
  if (currentKey->Type() != ChatKeyboardKeyType::Backspace && currentKey->Type() != ChatKeyboardKeyType::String) return;
  if (Time::PreciseReal() - keyPressTime < repeatDelay) return;
  keyPressRepeatDelay += Time::UnscaledDelta();
  // At 20 repeats a second the step is 0.05 s. Frames of 0.016 s reach 0.064 on the fourth, which
  // types once and carries 0.014 over, so the average rate holds.
  if (keyPressRepeatDelay < 1 / repeatFrequency) return;
  keyPressRepeatDelay -= 1 / repeatFrequency;
  InputKey(currentKey);
}

}  // namespace pelluna
