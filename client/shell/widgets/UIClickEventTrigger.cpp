/*
 * The sprite follows the pointer: down shows the pressed one, entering the highlighted one, and a
 * release or an unpressed exit brings back the default. While isPressed is set, entering and
 * leaving change nothing, so the pressed sprite survives a finger that strays.
 */
#include "client/shell/widgets/UIClickEventTrigger.h"

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/pointer/PointerEvent.h"

namespace pelluna {

PELLUNA_COMPONENT(UIClickEventTrigger);

void UIClickEventTrigger::Describe(Type<UIClickEventTrigger>& type) {
  using Self = UIClickEventTrigger;
  type.Field("imageTarget", &Self::imageTarget)
      .Field("highlighted", &Self::highlighted)
      .Field("pressed", &Self::pressed);
  type.Field("OnClickEvent", &Self::OnClickEvent);
}

void UIClickEventTrigger::Start() {
  if (!imageTarget) imageTarget = GetComponent<Image>();
  // Must be read before any swap, or a highlight would be kept as the default.
  if (imageTarget) defaultSprite = imageTarget->GetSprite();
}

void UIClickEventTrigger::OnPointerDown(const Ref<PointerEvent>&) {
  isPressed = true;
  if (pressed && pressed != defaultSprite) Show(pressed);
}

void UIClickEventTrigger::OnPointerUp(const Ref<PointerEvent>&) {
  isPressed = false;
  // The highlight returns only when the pointer enters again.
  Show(defaultSprite);
}

void UIClickEventTrigger::OnPointerEnter(const Ref<PointerEvent>&) {
  if (!isPressed && highlighted && highlighted != defaultSprite) Show(highlighted);
}

void UIClickEventTrigger::OnPointerExit(const Ref<PointerEvent>&) {
  if (!isPressed) Show(defaultSprite);
}

void UIClickEventTrigger::Show(const Ref<Sprite>& sprite) {
  if (imageTarget) imageTarget->SetSprite(sprite);
}

}  // namespace pelluna
