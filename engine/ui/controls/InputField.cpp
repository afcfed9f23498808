/*
 * Edits a text by keys, pointer and clipboard, and shows it in a label. Typing, pasting and
 * erasing meet in Insert, which replaces what lies between anchor and caret; SetText replaces the
 * whole text. Both filter new characters through Accepts, one at a time. Changes of the text or
 * the selection end in Select, which clamps both places, restarts the blinking and calls Show.
 * Places count characters, so the text is decoded before it is cut.
 */
#include "engine/ui/controls/InputField.h"

#include <algorithm>

#include "core/text/Utf8.h"
#include "engine/input/Clipboard.h"
#include "engine/text/Symbols.h"
#include "engine/ui/graphics/Label.h"

namespace pelluna {
namespace {

constexpr float kBlinkSeconds = 1.06f;

bool IsDigit(char32_t character) { return character >= '0' && character <= '9'; }
// Setting bit 0x20 turns a capital into its small letter, as 'A' (0x41) into 'a' (0x61). Letters
// outside ASCII do not count.
bool IsLetter(char32_t character) { return (character | 0x20) >= 'a' && (character | 0x20) <= 'z'; }

}  // namespace

PELLUNA_COMPONENT(InputField);

void InputField::Describe(Type<InputField>& type) {
  type.Field("text", &InputField::text).Field("kind", &InputField::kind).Field("maxLength", &InputField::maxLength);
  type.Field("multiline", &InputField::multiline).Field("readOnly", &InputField::readOnly);
  type.Field("deviceKeyboard", &InputField::deviceKeyboard).Field("label", &InputField::label);
  type.Field("placeholder", &InputField::placeholder).Field("shownWhenFocused", &InputField::shownWhenFocused);
  type.Field("onChanged", &InputField::onChanged).Field("onSubmit", &InputField::onSubmit);
  type.Field("onEndEdit", &InputField::onEndEdit).Operation("SetText", &InputField::SetText);
}

void InputField::SetText(const String& value) {
  const String before = text;
  SetTextSilently(value);
  if (text != before) onChanged.Raise(String(text));
}

void InputField::SetTextSilently(const String& value) {
  // Read before the text changes. An empty field counts as at its end, so the caret lands behind
  // the first text it is given.
  const bool atEnd = anchor == caret && caret == text.Length();
  text = Utf8::Encode(Extended({}, value, {}));
  Select(atEnd ? text.Length() : anchor, atEnd ? text.Length() : caret);
}

void InputField::SetKind(InputKind value) {
  // Setting the text again drops what the new kind refuses, and redraws the label even if nothing
  // is dropped, as when dots replace letters.
  if (Change(kind, value)) SetText(text);
}

void InputField::SetMaxLength(int value) {
  if (Change(maxLength, value)) SetText(text);
}

void InputField::Select(int newAnchor, int newCaret) {
  anchor = Math::Clamp(newAnchor, 0, text.Length());
  caret = Math::Clamp(newCaret, 0, text.Length());
  blinkStart = Time::Unscaled();
  caretShown = true;
  Show();
}

bool InputField::Accepts(char32_t character, const std::u32string& before, const std::u32string& after) const {
  // `before` and `after` leave out the selection, so a full field still takes characters that
  // replace selected ones.
  if (maxLength > 0 && static_cast<int>(before.size() + after.size()) >= maxLength) return false;
  // A line break is settled here, before the kind is looked at: a multiline field of any kind
  // takes it.
  if (character < ' ' || character == 0x7F) return character == '\n' && multiline;
  const auto isFirst = [&] { return before.find(character) == before.npos && after.find(character) == after.npos; };
  switch (kind) {
    case InputKind::Text:
    case InputKind::Password: return true;
    case InputKind::Pin: return IsDigit(character);
    case InputKind::Alphanumeric: return IsDigit(character) || IsLetter(character);
    case InputKind::Email: return character == '@' ? isFirst() : character != ' ';
    case InputKind::Integer:
    case InputKind::Decimal:
      // Nothing may come before a minus: a 3 typed at the start of "-5" would make "3-5".
      if (before.empty() && after.starts_with('-')) return false;
      return IsDigit(character) || (character == '-' && before.empty()) ||
             (character == '.' && kind == InputKind::Decimal && isFirst());
  }
  return false;
}

std::u32string InputField::Extended(std::u32string before, const String& typed, const std::u32string& after) const {
  for (const char32_t character : Utf8::Decode(typed)) {
    // Each accepted character counts for the next one, and a refused one is skipped without ending
    // the loop: "1.2.3" in a Decimal field becomes "1.23".
    if (Accepts(character, before, after)) before += character;
  }
  return before;
}

void InputField::Insert(const String& typed) {
  if (readOnly) return;
  const std::u32string characters = Utf8::Decode(text);
  const std::u32string before = characters.substr(0, std::min(anchor, caret));
  const std::u32string after = characters.substr(std::max(anchor, caret));
  const std::u32string extended = Extended(before, typed, after);
  // Typing that is refused altogether leaves the selection alone. Empty `typed` must pass, as that
  // is how Erase and cutting remove the selection.
  if (!typed.IsEmpty() && extended == before) return;
  const bool changed = Change(text, String(Utf8::Encode(extended + after)));
  // The caret is placed before the event is raised, so that listeners find text and caret in
  // agreement.
  SetCaret(static_cast<int>(extended.size()));
  if (changed) onChanged.Raise(String(text));
}

// Passes over places where a character joins the one before it, so that the caret does not stop
// inside a joined symbol.
int InputField::Step(int direction) const {
  const std::u32string characters = Utf8::Decode(text);
  int place = Math::Clamp(caret + direction, 0, static_cast<int>(characters.size()));
  while (JoinsPrevious(characters, place)) place += direction;
  return place;
}

int InputField::LineStep(int direction) const {
  // Without lines to move between, up goes to the start and down to the end.
  if (!multiline || !label) return direction < 0 ? 0 : text.Length();
  const Rect place = label->Arranged().CaretAt(caret);
  return label->Arranged().CharacterNear(place.Center() - Vector2(0, place.height * static_cast<float>(direction)));
}

void InputField::Erase(int direction) {
  // Insert would refuse too, but only after the anchor had moved and left a selection behind.
  if (readOnly) return;
  // Selects the neighbouring symbol for Insert to remove. At the edge of the text the step goes
  // nowhere, and nothing changes.
  if (anchor == caret) anchor = Step(direction);
  Insert("");
}

void InputField::Press(const Keystroke& stroke) {
  if (!stroke.text.empty()) return Insert(stroke.text);
  if (stroke.control) return PressWithControl(stroke.key);
  // Without shift, an arrow leaves a selection by its edge: with anchor 2 and caret 5, Left goes
  // to 2 and Right to 5. With shift, Left moves the caret to 4 and keeps the anchor.
  const bool collapses = anchor != caret && !stroke.shift;
  switch (stroke.key) {
    case Key::Left: return MoveCaret(collapses ? std::min(anchor, caret) : Step(-1), stroke.shift);
    case Key::Right: return MoveCaret(collapses ? std::max(anchor, caret) : Step(1), stroke.shift);
    case Key::Up: return MoveCaret(LineStep(-1), stroke.shift);
    case Key::Down: return MoveCaret(LineStep(1), stroke.shift);
    case Key::Home: return MoveCaret(0, stroke.shift);
    case Key::End: return MoveCaret(text.Length(), stroke.shift);
    case Key::Backspace: return Erase(-1);
    case Key::Delete: return Erase(1);
    case Key::Return:
    case Key::KeypadEnter: return multiline ? Insert("\n") : Submit();
    // Press also works without the focus, and must not take it from another control then.
    case Key::Escape: return HasFocus() ? Focus::Set(nullptr) : void();
    default: return;
  }
}

void InputField::PressWithControl(Key key) {
  if (key == Key::A) SelectAll();
  if (key == Key::V) Insert(Clipboard::Text());
  if ((key == Key::C || key == Key::X) && anchor != caret && !IsSecret()) {
    Clipboard::SetText(Utf8::Encode(Utf8::Decode(text).substr(std::min(anchor, caret), std::abs(anchor - caret))));
    // In a read-only field Insert does nothing, so cutting only copies.
    if (key == Key::X) Insert("");
  }
}

void InputField::Submit() {
  // The focus goes before the event is raised, so that a listener can give it back to the field.
  if (HasFocus()) Focus::Set(nullptr);
  onSubmit.Raise(String(text));
}

void InputField::OnEnable() {
  Control::OnEnable();
  if (label) {
    label->SetRich(false);
    label->SetWrap(multiline);
    label->SetMinSize(0);
  }
  Show();
}

void InputField::OnFocus() {
  Input::SetTextInputActive(deviceKeyboard || !Input::IsMobile());
  Select(anchor, caret);
  Control::OnFocus();
}

void InputField::OnBlur() {
  Input::SetTextInputActive(false);
  Show();
  Control::OnBlur();
  // A field that loses the focus because it was disabled does not report an end of editing.
  if (IsActiveAndEnabled()) onEndEdit.Raise(String(text));
}

void InputField::OnPointerDown(const Ref<PointerEvent>& event) {
  Control::OnPointerDown(event);
  // The press may not have brought the focus, as when the field is not usable.
  if (!HasFocus()) return;
  if (event->clickCount > 1) return SelectAll();
  PointAt(event->position, Input::ShiftHeld());
}

void InputField::OnDrag(const Ref<PointerEvent>& event) {
  if (HasFocus()) PointAt(event->position, true);
}

void InputField::PointAt(Vector2 screenPoint, bool select) {
  const std::optional<Vector2> point = label ? label->GetRect().ScreenToLocal(screenPoint) : std::nullopt;
  if (point) MoveCaret(label->CharacterNear(*point), select);
}

void InputField::Blink() {
  // The caret shows for the first 0.53 seconds of each period. The label is only redrawn when that
  // half changes.
  if (Change(caretShown, Math::Repeat(Time::Unscaled() - blinkStart, kBlinkSeconds) < kBlinkSeconds / 2)) Show();
}

void InputField::Show() {
  if (placeholder) placeholder->SetEnabled(text.IsEmpty());
  if (shownWhenFocused) shownWhenFocused->SetActive(HasFocus());
  if (!label) return;
  // One dot for each character keeps the places in the label equal to those in the text.
  label->SetText(IsSecret() ? String(Utf8::Encode(std::u32string(text.Length(), U'•'))) : text);
  // A read-only field shows its selection but no caret.
  label->SetMarks(HasFocus() ? std::optional(Label::Marks{anchor, caret, caretShown && !readOnly}) : std::nullopt);
}

}  // namespace pelluna
