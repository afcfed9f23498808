/*
 * Lists the toggles that have joined and filters them at each reading, since one that moves to
 * another group stays in the old list. Turning the others off is left to Toggle.
 */
#include "engine/ui/controls/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/controls/Toggle.h"

namespace pelluna {

PELLUNA_COMPONENT(ToggleGroup);

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
  type.Field("allowNone", &ToggleGroup::allowNone).Operation("SetAllOff", &ToggleGroup::SetAllOff);
}

std::vector<Weak<Toggle>> ToggleGroup::Toggles() const {
  std::vector<Weak<Toggle>> toggles = joined;
  std::erase_if(toggles, [this](const Weak<Toggle>& toggle) { return !toggle || toggle->Group() != this; });
  return toggles;
}

Weak<Toggle> ToggleGroup::Chosen() const {
  for (const Weak<Toggle>& toggle : Toggles()) {
    if (toggle->IsOn()) return toggle;
  }
  return nullptr;
}

void ToggleGroup::SetAllOff() {
  for (const Weak<Toggle>& toggle : Toggles()) {
    // Take skips the refusal in Set, so this works even where allowNone is false. A listener may
    // have destroyed a later toggle, hence the second test.
    if (toggle && toggle->IsOn()) toggle->Take(false, true);
  }
}

void ToggleGroup::Join(const Weak<Toggle>& toggle) {
  std::erase(joined, nullptr);
  if (std::find(joined.begin(), joined.end(), toggle) == joined.end()) joined.push_back(toggle);
}

}  // namespace pelluna
