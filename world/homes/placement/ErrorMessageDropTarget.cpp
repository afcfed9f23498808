#include "world/homes/placement/ErrorMessageDropTarget.h"

#include "client/shell/dialogs/SystemMessageManager.h"

namespace pelluna {

PELLUNA_COMPONENT(ErrorMessageDropTarget);

void ErrorMessageDropTarget::Describe(Type<ErrorMessageDropTarget>& type) {
  using Self = ErrorMessageDropTarget;
  type.Field("errorMessage", &Self::errorMessage);
}

bool ErrorMessageDropTarget::IsDropObjectPositionValid(const Item&) {
  SystemMessageManager::Tell("Error", errorMessage);
  return false;
}

}  // namespace pelluna
