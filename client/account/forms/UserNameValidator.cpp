/*
 * Strips apostrophes, at signs and full stops from the text field's content on every change.
 */
#include "client/account/forms/UserNameValidator.h"

#include "core/text/Text.h"
#include "engine/ui/controls/InputField.h"

namespace pelluna {

PELLUNA_COMPONENT(UserNameValidator);

void UserNameValidator::OnCreate() {
  if (const auto field = GetComponent<InputField>()) field->onChanged.Add(this, &UserNameValidator::OnValueChanged);
}

void UserNameValidator::OnValueChanged(const String& text) {
  const List<String> allowed = Text::SplitAny(text, "'@.");
  // More than one piece means that a separator was found: "a.b@c" splits into three and becomes
  // "abc".
  if (allowed.Count() > 1) GetComponent<InputField>()->SetTextSilently(Text::Join("", allowed));
}

}  // namespace pelluna
