/*
 * Each control destroys its own object on creation if there is no session or its feature is off
 * there.
 */
#include "client/shell/widgets/SupportedControls.h"

#include "client/session/SessionManager.h"

namespace pelluna {

PELLUNA_COMPONENT(SttSupportedControl);
PELLUNA_COMPONENT(TksSupportedControl);

void SttSupportedControl::OnCreate() {
  if (!GetSession() || !GetSession()->SttEnabled()) Destroy(Object());
}

void TksSupportedControl::OnCreate() {
  if (!GetSession() || !GetSession()->TksEnabled()) Destroy(Object());
}

}  // namespace pelluna
