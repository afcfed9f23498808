/*
 * Refuses whatever is dropped here: it shows a message first and then reports the position as
 * invalid.
 */
#include "world/homes/placement/ErrorMessageDropTarget.h"

#include "client/session/SessionManager.h"
#include "client/shell/dialogs/SystemMessageManager.h"

namespace pelluna {

PELLUNA_COMPONENT(ErrorMessageDropTarget);

void ErrorMessageDropTarget::Describe(Type<ErrorMessageDropTarget>& type) {
  using Self = ErrorMessageDropTarget;
  type.Field("errorMessage", &Self::errorMessage).Field("visitorMessage", &Self::visitorMessage);
}

bool ErrorMessageDropTarget::IsDropObjectPositionValid(const Item&) {
  // An empty visitorMessage lets visitors see errorMessage too, without the session being asked
  // who is at home.
  bool visiting = !visitorMessage.IsEmpty() && !GetSession()->IAmHome();
  SystemMessageManager::Tell("Error", visiting ? visitorMessage : errorMessage);
  return false;
}

}  // namespace pelluna
