#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class InputField;

/// Judges the text field, toggle or drop-down list on its object after every change, and shows a mark beside it.
class ValidateFormElement : public Component {
 public:
  static void Describe(Type<ValidateFormElement>& type);
  static bool IsEmail(const String& text);
  static bool IsPhoneNumber(const String& text);

  /// False until the field has changed.
  bool IsValid() const { return imValid; }
  /// Shows the verdict, and gives it.
  bool ValidateMe();

  void ShowPass() { ShowMarks(true, false); }
  void ShowError() { ShowMarks(false, true); }
  void ShowEmptyField() { ShowMarks(false, false); }
  void UpdateDisplay() { ShowMarks(imValid, !imValid); }

  void Start() override;

 private:
  void TextEditComplete();
  void ToggleChanged(bool on) { imValid = on; }
  void DropdownChanged(int index);
  bool Accepts(const InputField& field) const;
  void ShowMarks(bool pass, bool fail);

  bool isPhoneNumber = false;
  int minimumLength = 1;
  /// The field that this one confirms, if any.
  Weak<InputField> mustMatch;
  bool imValid = false;
  Weak<SceneObject> iFail;
  Weak<SceneObject> iPass;
};

}  // namespace pelluna
