#include "world/homes/placement/EatingController.h"

namespace pelluna {

PELLUNA_COMPONENT(EatingController);

}  // namespace pelluna
