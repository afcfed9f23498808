#include "client/shell/hud/Tooltip.h"

#include <utility>

#include "client/shell/hud/ToolTipController.h"
#include "client/shell/nodes/SingletonRegistry.h"
#include "engine/ui/pointer/PointerEvent.h"

namespace pelluna {

PELLUNA_COMPONENT(Tooltip);

void Tooltip::Describe(Type<Tooltip>& type) {
  type.Field("tooltipText", &Tooltip::tooltipText)
      .Field("pushedText", &Tooltip::pushedText)
      .Field("isPushed", &Tooltip::isPushed);
  type.Operation("SetText", &Tooltip::SetText);
}

void Tooltip::OnPointerEnter(const Ref<PointerEvent>& event) {
  // A pointer that drags something passes over the object on its way and does not rest on it.
  if (event->dragging) return;
  const String& text = isPushed ? pushedText : tooltipText;
  if (text.IsEmpty()) return;
  shownBy = SingletonRegistry::Lookup<ToolTipController>();
  if (shownBy) shownBy->DisplayToolTip(text);
}

void Tooltip::OnPointerDown(const Ref<PointerEvent>& event) {
  if (event->pointerId == PointerEvent::kMouse) Withdraw();
}

void Tooltip::Withdraw() {
  if (const auto bubble = std::exchange(shownBy, nullptr)) bubble->CancelToolTip();
}

}  // namespace pelluna
