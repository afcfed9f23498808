/*
 * Registers the container window; Initialize uses none of its arguments and only calls
 * NotBuiltYet, whatever container it is given.
 */
#include "world/homes/objects/ContainerController.h"

#include "core/diagnostics/Failure.h"

namespace pelluna {

PELLUNA_COMPONENT(ContainerController);

void ContainerController::Initialize(const Ref<PlxPlayerItem>&, int, const List<Ref<PlxPlayerItem>>&,
                                     const Weak<InteractiveObject>&) {
  NotBuiltYet("container windows");
}

}  // namespace pelluna
