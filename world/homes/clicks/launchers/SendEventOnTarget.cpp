/*
 * Listens to its own arrival event from Start on, sends the message upwards first, and then ends
 * the visit itself.
 */
#include "world/homes/clicks/launchers/SendEventOnTarget.h"

namespace pelluna {

PELLUNA_COMPONENT(SendEventOnTarget);

void SendEventOnTarget::Start() {
  InteractiveObject::Start();
  OnTargetReached.Add(this, &SendEventOnTarget::SendEvent);
}

void SendEventOnTarget::SendEvent(bool reached) {
  if (!reached) return;
  Object()->SendUpRequired("OnTargetReachedSendEvent");
  OnExit();
}

}  // namespace pelluna
