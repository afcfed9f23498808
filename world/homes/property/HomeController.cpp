#include "world/homes/property/HomeController.h"

#include "core/diagnostics/Failure.h"

namespace pelluna {

PELLUNA_COMPONENT(HomeController);

Promise<> HomeController::BuildHome() {
  NotBuiltYet("homes");
  return Promise<>::Rejected();
}

}  // namespace pelluna
