/*
 * Links the button found on the same object to the overridable OnClick; without one, both methods
 * do nothing.
 */
#include "minigames/common/ButtonComponent.h"

#include "engine/ui/controls/Button.h"

namespace pelluna {

PELLUNA_COMPONENT(ButtonComponent);

void ButtonComponent::Start() {
  button = GetComponent<Button>();
  if (button) button->onClick.Add(this, &ButtonComponent::Clicked);
}

void ButtonComponent::OnDestroy() {
  if (button) button->onClick.Clear();
}

}  // namespace pelluna
