/*
 * Cleans up each service in the order of adding, then drops the references.
 */
#include "client/shell/nodes/ServiceContainer.h"

namespace pelluna {

PELLUNA_COMPONENT(ServiceContainer);

void ServiceContainer::OnDestroy() {
  for (const auto& [type, service] : components) service->Cleanup();
  components.Clear();
}

}  // namespace pelluna
