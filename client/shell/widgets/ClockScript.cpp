/*
 * Start writes the time at once, then has ShowTime repeated each second, so the label is not left
 * unset for the first second.
 */
#include "client/shell/widgets/ClockScript.h"

#include "client/session/PibbTime.h"
#include "engine/ui/graphics/Label.h"

namespace pelluna {

PELLUNA_COMPONENT(ClockScript);

void ClockScript::Describe(Type<ClockScript>& type) { type.Field("displayField", &ClockScript::displayField); }

void ClockScript::Start() {
  ShowTime();
  CallRepeating(1, 1, &ClockScript::ShowTime);
}

void ClockScript::ShowTime() {
  if (displayField) displayField->SetText(PibbTime::TimeString());
}

}  // namespace pelluna
