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

void ButtonAnimations::OnPointerDown(const Ref<PointerEvent>&) {
  const auto button = GetComponent<Button>();
  if (!button || button->IsInteractable()) SetPressed(true);
}

void ButtonAnimations::SetPressed(bool value) {
  if (std::exchange(pressed, value) == value) return;
  if (shadowEffect) shadowEffect->SetOffset({0, pressed ? -kTravel : -2 * kTravel});
  Object()->SetLocalPosition(Object()->LocalPosition() + Vector3(0, pressed ? -kTravel : kTravel, 0));
}

}  // namespace pelluna
