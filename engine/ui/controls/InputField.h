#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/ui/controls/Control.h"

namespace pelluna {

class Label;

/// What a field accepts. Password and Pin are shown as dots and cannot be copied.
PELLUNA_ENUM(InputKind, Text, Integer, Decimal, Alphanumeric, Email, Password, Pin);

/// Text that the player edits. Places and lengths count characters.
class InputField : public Control, public PointerDragHandler {
 public:
  InputField() { KeepStillWhenPressed(); }
  static void Describe(Type<InputField>& type);

  /// Never none.
  const String& Text() const { return text; }
  /// What the field would not accept is left out. A caret at the end stays at the end.
  void SetText(const String& value);
  void SetTextSilently(const String& value);
  InputKind Kind() const { return kind; }
  void SetKind(InputKind value);
  /// 0 is no limit.
  int MaxLength() const { return maxLength; }
  void SetMaxLength(int value);
  bool IsReadOnly() const { return readOnly; }
  void SetReadOnly(bool value) { readOnly = value; }
  Weak<Label> TextLabel() const { return label; }
  Weak<Label> Placeholder() const { return placeholder; }

  /// The selection lies between anchor and caret. Both stay when the focus goes.
  int Caret() const { return caret; }
  int SelectionAnchor() const { return anchor; }
  void Select(int newAnchor, int newCaret);
  void SetCaret(int place) { Select(place, place); }
  void SelectAll() { Select(0, text.Length()); }

  /// Replaces the selection, as typing does.
  void Insert(const String& typed);
  /// Acts on a key as if it had been pressed, with or without the focus.
  void Press(const Keystroke& stroke);

  void OnEnable() override;
  void OnFocus() override;
  void OnBlur() override;
  void OnPointerDown(const Ref<PointerEvent>& event) override;
  void OnDrag(const Ref<PointerEvent>& event) override;

  BoundEvent<String> onChanged;
  /// Return was pressed.
  BoundEvent<String> onSubmit;
  /// The field has lost the focus, by Return or otherwise.
  BoundEvent<String> onEndEdit;

 private:
  friend class Typing;

  bool IsSecret() const { return kind == InputKind::Password || kind == InputKind::Pin; }
  bool Accepts(char32_t character, const std::u32string& before, const std::u32string& after) const;
  /// `before`, then as much of `typed` as is accepted between it and `after`.
  std::u32string Extended(std::u32string before, const String& typed, const std::u32string& after) const;
  int Step(int direction) const;
  int LineStep(int direction) const;
  void MoveCaret(int place, bool select) { Select(select ? anchor : place, place); }
  void Erase(int direction);
  void PressWithControl(Key key);
  void Submit();
  void PointAt(Vector2 screenPoint, bool select);
  void Blink();
  void Show();

  String text = "";
  InputKind kind = InputKind::Text;
  int maxLength = 0;
  bool multiline = false;
  bool readOnly = false;
  /// Whether the focus raises the device's on-screen keyboard.
  bool deviceKeyboard = true;
  Weak<Label> label;
  Weak<Label> placeholder;
  Weak<SceneObject> shownWhenFocused;

  int caret = 0;
  int anchor = 0;
  bool caretShown = false;
  float blinkStart = 0;
};

}  // namespace pelluna
