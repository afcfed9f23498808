/*
 * Raises the click event for pointer clicks and direct calls alike, while the control is usable.
 */
#include "engine/ui/controls/Button.h"

namespace pelluna {

PELLUNA_COMPONENT(Button);

void Button::Describe(Type<Button>& type) {
  type.Field("onClick", &Button::onClick).Operation("Click", &Button::Click);
}

void Button::Click() {
  if (IsUsable()) onClick.Raise();
}

}  // namespace pelluna
