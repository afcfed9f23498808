#include "client/shell/widgets/ButtonAnimations.h"

#include <utility>

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/GraphicEffect.h"
#include "engine/ui/pointer/PointerEvent.h"

namespace pelluna {
namespace {

constexpr float kTravel = 3;

}  // namespace

PELLUNA_COMPONENT(ButtonAnimations);

void ButtonAnimations::Describe(Type<ButtonAnimations>& type) {
  type.Field("shadowEffect", &ButtonAnimations::shadowEffect);
}

// A button that cannot be used ignores both the press and the release, so one that is switched off while held
// stays down until it is pressed and released again while usable.
bool ButtonAnimations::Usable() const {
  const auto button = GetComponent<Button>();
  return !button || button->IsInteractable();
}

void ButtonAnimations::OnPointerDown(const Ref<PointerEvent>&) {
  if (Usable()) SetPressed(true);
}

void ButtonAnimations::OnPointerUp(const Ref<PointerEvent>&) {
  if (Usable()) SetPressed(false);
}

void ButtonAnimations::SetPressed(bool value) {
  if (std::exchange(pressed, value) == value) return;
  if (shadowEffect) shadowEffect->SetOffset({0, pressed ? -kTravel : -2 * kTravel});
  Object()->SetLocalPosition(Object()->LocalPosition() + Vector3(0, pressed ? -kTravel : kTravel, 0));
}

}  // namespace pelluna
