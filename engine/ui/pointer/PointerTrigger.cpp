/*
 * Lists the events of the two trigger components as named fields of their types, each under its
 * member's own name, which lets content bind clicks, presses, hovering, drags and drops.
 */
#include "engine/ui/pointer/PointerTrigger.h"

namespace pelluna {

PELLUNA_COMPONENT(PointerTrigger);
PELLUNA_COMPONENT(DragTrigger);

void PointerTrigger::Describe(Type<PointerTrigger>& type) {
  type.Field("onClick", &PointerTrigger::onClick).Field("onDown", &PointerTrigger::onDown);
  type.Field("onUp", &PointerTrigger::onUp).Field("onEnter", &PointerTrigger::onEnter);
  type.Field("onExit", &PointerTrigger::onExit);
}

void DragTrigger::Describe(Type<DragTrigger>& type) {
  type.Field("onDrag", &DragTrigger::onDrag).Field("onBeginDrag", &DragTrigger::onBeginDrag);
  type.Field("onEndDrag", &DragTrigger::onEndDrag).Field("onDrop", &DragTrigger::onDrop);
}

}  // namespace pelluna
