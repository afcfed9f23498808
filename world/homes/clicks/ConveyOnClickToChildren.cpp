/*
 * Turns an unused click outside edit mode into a message from root downwards and marks the event
 * used; root must be bound before the first click.
 */
#include "world/homes/clicks/ConveyOnClickToChildren.h"

#include "engine/ui/pointer/PointerEvent.h"
#include "world/homes/editing/EditModeControl.h"

namespace pelluna {

PELLUNA_COMPONENT(ConveyOnClickToChildren);

void ConveyOnClickToChildren::Describe(Type<ConveyOnClickToChildren>& type) {
  type.Field("root", &ConveyOnClickToChildren::root);
}

void ConveyOnClickToChildren::OnPointerClick(const Ref<PointerEvent>& event) {
  if (event->used || EditModeControl::EditMode()) return;
  root->SendDown("OnClick");
  event->Use();
}

}  // namespace pelluna
