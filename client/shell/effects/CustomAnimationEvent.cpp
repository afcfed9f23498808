/*
 * Registers the event for content to bind, and CustomEvent as the operation that raises it when
 * called by name.
 */
#include "client/shell/effects/CustomAnimationEvent.h"

namespace pelluna {

PELLUNA_COMPONENT(CustomAnimationEvent);

void CustomAnimationEvent::Describe(Type<CustomAnimationEvent>& type) {
  using Self = CustomAnimationEvent;
  type.Field("m_customEventTarget", &Self::m_customEventTarget).Operation("CustomEvent", &Self::CustomEvent);
}

}  // namespace pelluna
