/*
 * Ties one on-screen key to its VirtualKeyboard: pointer presses and releases go to the board,
 * which asks the key for its type and text and does the typing. In return the board's state
 * changes come back through Relabel, so the label holds what the key types next. Setup has to run
 * before Start, because Start registers with whichever board Keyboard() returns at that moment.
 */
#include "world/social/keyboard/ChatKeyboardKey.h"

#include "engine/scene/ComponentSearch.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "world/social/keyboard/ChatKeyboardKeysData.h"
#include "world/social/keyboard/VirtualKeyboard.h"

namespace pelluna {

PELLUNA_COMPONENT(ChatKeyboardKey);

void ChatKeyboardKey::Describe(pelluna::Type<ChatKeyboardKey>& type) {
  using Self = ChatKeyboardKey;
  type.Field("keyType", &Self::keyType)
      .Field("normalString", &Self::normalString)
      .Field("shiftedString", &Self::shiftedString)
      .Field("symbolString", &Self::symbolString)
      .Field("ListenToKeycodeInput", &Self::ListenToKeycodeInput)
      .Field("KeyCodeToListen", &Self::KeyCodeToListen)
      .Field("keyboard", &Self::keyboard)
      .Field("keyImage", &Self::keyImage)
      .Field("textComponent", &Self::textComponent);
}

Weak<VirtualKeyboard> ChatKeyboardKey::Keyboard() {
  // The search runs once even if it finds nothing, so a key without a board does not search the
  // scene on each press.
  if (!keyboard && !lookedUp) keyboard = FindInScene<VirtualKeyboard>(Inactive::Include);
  lookedUp = true;
  return keyboard;
}

void ChatKeyboardKey::Start() {
  if (const auto board = Keyboard()) {
    board->RegisterKey(this);
    board->OnStateChange.Add(this, &ChatKeyboardKey::Relabel);
  }
}

void ChatKeyboardKey::OnDestroy() {
  // Uses the field and not Keyboard(), so that a key being destroyed never starts a scene search.
  if (keyboard) keyboard->OnStateChange.Remove(this, &ChatKeyboardKey::Relabel);
}

void ChatKeyboardKey::Relabel(ChatKeyboardState state) {
  if (keyType != ChatKeyboardKeyType::String) return;
  // A key set up with "q", "Q" and "!" shows Q in both shifted states and ! in Symbols. Emoji
  // leaves the last label as it was.
  switch (state) {
    case ChatKeyboardState::Shifted:
    case ChatKeyboardState::ShiftedLock: SetText(shiftedString); break;
    case ChatKeyboardState::Symbols: SetText(symbolString); break;
    case ChatKeyboardState::Normal: SetText(normalString); break;
    case ChatKeyboardState::Emoji: break;
  }
}

void ChatKeyboardKey::OnPointerDown(const Ref<PointerEvent>&) {
  const auto board = Keyboard();
  if (!board || board->IsHoldingInputFromKeycode()) return;
  board->OnKeyDown(this);
}

void ChatKeyboardKey::OnPointerUp(const Ref<PointerEvent>&) {
  const auto board = Keyboard();
  // A release is ignored as well while a physical key is held, since it could otherwise end that
  // key's hold and repeat.
  if (!board || board->IsHoldingInputFromKeycode()) return;
  board->OnKeyUp(this);
}

void ChatKeyboardKey::OnDrag(const Ref<PointerEvent>&) {
  // Sliding the finger off ends the hold and its repeat.
  const auto board = Keyboard();
  if (board && !board->IsHoldingInputFromKeycode()) board->OnKeyUp(this);
}

Weak<Label> ChatKeyboardKey::TextComponent() {
  // Inactive children count because Setup switches the label off before it knows whether the type
  // needs it.
  if (!textComponent) textComponent = FindInChildren<Label>(Inactive::Include);
  return textComponent;
}

String ChatKeyboardKey::Text() {
  // The text comes from the label and not from the three strings, so what is typed is what is
  // shown.
  if (keyType != ChatKeyboardKeyType::String) return "";
  const auto label = TextComponent();
  return label ? label->Text() : String("");
}

void ChatKeyboardKey::SetText(const String& value) {
  if (keyType != ChatKeyboardKeyType::String) return;
  if (const auto label = TextComponent()) label->SetText(value);
}

Color ChatKeyboardKey::KeyColor() const {
  const auto background = GetComponent<Image>();
  return background ? background->GetColor() : Color::White();
}

void ChatKeyboardKey::SetKeyColor(Color value) {
  if (const auto background = GetComponent<Image>()) background->SetColor(value);
}

void ChatKeyboardKey::SetSprite(const String& icon) {
  if (keyImage) keyImage->SetIcon(icon);
}

Weak<ChatKeyboardKey> ChatKeyboardKey::Setup(const Weak<VirtualKeyboard>& board, const ChatKeyboardKeyData& data,
                                             const String& icon) {
  if (const auto label = TextComponent()) label->SetText("");
  keyboard = board;
  // Counts as looked up even if the given board is empty, so Keyboard() will not replace it with
  // one from the scene.
  lookedUp = true;
  UiRect::Of(Object())->SetWidth(data.width);
  keyType = data.type;
  // Label and icon both go off first, and the type then turns on the one it needs. Blank and Enter
  // keep neither.
  if (const auto label = TextComponent()) label->Object()->SetActive(false);
  if (keyImage) keyImage->Object()->SetActive(false);
  SetKeyColor(Color(data.color[0], data.color[1], data.color[2], data.color[3]));
  switch (keyType) {
    case ChatKeyboardKeyType::Symbols:
      if (const auto label = TextComponent()) {
        label->Object()->SetActive(true);
        // Written to the label directly, because SetText ignores keys that are not String.
        label->SetText("&123");
      }
      break;
    case ChatKeyboardKeyType::String:
      if (const auto label = TextComponent()) label->Object()->SetActive(true);
      // Only the strings are stored here; the label stays empty until Relabel picks one.
      normalString = data.normalString;
      shiftedString = data.shiftedString;
      symbolString = data.symbolString;
      break;
    case ChatKeyboardKeyType::Shift:
    case ChatKeyboardKeyType::Backspace:
    case ChatKeyboardKeyType::Emoji:
      if (keyImage) {
        keyImage->Object()->SetActive(true);
        SetSprite(icon);
      }
      break;
    case ChatKeyboardKeyType::Blank:
    case ChatKeyboardKeyType::Enter: break;
  }
  return this;
}

}  // namespace pelluna
