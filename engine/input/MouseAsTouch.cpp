/*
 * Remembers the setting found on enabling and restores it on disabling, so overlapping components
 * should be disabled in reverse order.
 */
#include "engine/input/MouseAsTouch.h"

#include "engine/input/Input.h"

namespace pelluna {

PELLUNA_COMPONENT(MouseAsTouch);

void MouseAsTouch::Describe(Type<MouseAsTouch>&) {}

void MouseAsTouch::OnEnable() {
  before = Input::MouseActsAsTouch();
  Input::SetMouseActsAsTouch(true);
}

void MouseAsTouch::OnDisable() { Input::SetMouseActsAsTouch(before); }

}  // namespace pelluna
