#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// Keeps the characters that no user name may have out of the text field on its object.
class UserNameValidator : public Component {
 public:
  void OnCreate() override;

 private:
  void OnValueChanged(const String& text);
};

}  // namespace pelluna
