/*
 * Turns pointer events on one object into calls on the shared hint bubble. A free pointer that
 * enters goes straight to Show; a dragging one is kept in `passing`, which Update polls until the
 * drag ends. Leaving, a mouse press and disabling all end in Withdraw, which drops both the kept
 * event and the bubble.
 */
#include "client/shell/hud/Tooltip.h"

#include <algorithm>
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
  // A pointer that drags something passes over the object on its way and does not rest on it, unless the drag ends
  // there.
  if (event->dragging) {
    passing = event;
    return;
  }
  Show();
}

void Tooltip::Update() {
  if (!passing || passing->dragging) return;
  // Emptied before the test, so the end of one drag is looked at once.
  const Ref<PointerEvent> event = std::exchange(passing, nullptr);
  if (std::ranges::find(event->hovered, Object()) != event->hovered.end()) Show();
}

void Tooltip::Show() {
  const String& text = isPushed ? pushedText : tooltipText;
  if (text.IsEmpty()) return;
  shownBy = SingletonRegistry::Lookup<ToolTipController>();
  if (shownBy) shownBy->DisplayToolTip(text);
}

void Tooltip::OnPointerDown(const Ref<PointerEvent>& event) {
  if (event->pointerId == PointerEvent::kMouse) Withdraw();
}

void Tooltip::Withdraw() {
  passing = nullptr;
  // `shownBy` is set only when Show had a text to give, so an object that has shown nothing
  // cancels nothing.
  if (const auto bubble = std::exchange(shownBy, nullptr)) bubble->CancelToolTip();
}

}  // namespace pelluna
