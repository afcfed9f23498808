/*
 * Judges one form control and keeps the verdict in imValid. Start adds the pass and fail marks and
 * listens to whichever control the object has. Each change then stores a new verdict, which
 * ValidateMe shows and returns to the caller.
 */
#include "client/account/forms/ValidateFormElement.h"

#include "core/text/Pattern.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/DropDown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"

namespace pelluna {
namespace {

constexpr const char* MatchEmailPattern = R"(^(([^<>()\[\]\.,;:\s@\']+(\.[^<>()\[\]\.,;:\s@\']+)*)|(\'.+\'))@)"
                                          R"((([^<>()[\]\.,;:\s@\']+\.)+[^<>()[\]\.,;:\s@\']{2,})$)";
// Needs a separator between the groups, as in "(555) 123-4567".
constexpr const char* MatchPhonePattern = R"(^(\+\d{1,2}\s)?\(?\d{3}\)?[\s.-]\d{3}[\s.-]\d{4}$)";
// Takes bare digits and an optional area code: "5551234" and "1-555-123-4567" both match.
constexpr const char* MatchPhonePattern2 = R"(^(1?(-?\d{3})-?)?(\d{3})(-?\d{4})$)";

}  // namespace

PELLUNA_COMPONENT(ValidateFormElement);

void ValidateFormElement::Describe(Type<ValidateFormElement>& type) {
  using Self = ValidateFormElement;
  type.Field("isPhoneNumber", &Self::isPhoneNumber).Field("minimumLength", &Self::minimumLength);
  type.Field("mustMatch", &Self::mustMatch);
}

bool ValidateFormElement::IsEmail(const String& text) {
  static const Pattern kEmail(MatchEmailPattern);
  return kEmail.IsMatch(text);
}

bool ValidateFormElement::IsPhoneNumber(const String& text) {
  static const Pattern kGrouped(MatchPhonePattern);
  static const Pattern kPlain(MatchPhonePattern2);
  return kGrouped.IsMatch(text) || kPlain.IsMatch(text);
}

void ValidateFormElement::Start() {
  const auto marks = Instantiate(Resources::Load<Template>("UI/Controls/FieldValidation"), Object());
  UiRect::Of(marks)->SetAnchoredPosition({0, 0});
  iFail = marks->FindChild("Fail");
  iPass = marks->FindChild("Pass");

  // The first kind of control found is the only one listened to.
  if (const auto field = GetComponent<InputField>()) {
    field->onChanged.Add(this, &ValidateFormElement::TextEditComplete);
  } else if (const auto toggle = GetComponent<Toggle>()) {
    toggle->onChanged.Add(this, &ValidateFormElement::ToggleChanged);
  } else if (const auto list = GetComponent<DropDown>()) {
    list->onChanged.Add(this, &ValidateFormElement::DropdownChanged);
  }
}

// Does not judge again, so a control that has not changed since it was made fails.
bool ValidateFormElement::ValidateMe() {
  UpdateDisplay();
  return imValid;
}

void ValidateFormElement::TextEditComplete() {
  const auto field = GetComponent<InputField>();
  const bool isEmpty = field->Text().IsEmpty();
  // An empty field is invalid but shows neither mark while typing; ValidateMe shows the fail mark
  // for it.
  imValid = !isEmpty && Accepts(*field);
  isEmpty ? ShowEmptyField() : UpdateDisplay();
}

bool ValidateFormElement::Accepts(const InputField& field) const {
  // The phone flag goes before the field's kind, and the length and match rules hold only for
  // fields that are neither phone nor email.
  if (isPhoneNumber) return IsPhoneNumber(field.Text());
  if (field.Kind() == InputKind::Email) return IsEmail(field.Text());
  return field.Text().Length() >= minimumLength && (!mustMatch || field.Text() == mustMatch->Text());
}

void ValidateFormElement::DropdownChanged(int index) {
  // The first option is the prompt.
  imValid = index > 0;
  UpdateDisplay();
}

void ValidateFormElement::ShowMarks(bool pass, bool fail) {
  iPass->SetActive(pass);
  iFail->SetActive(fail);
}

}  // namespace pelluna
