#include "world/pets/babies/CribActivity.h"

namespace pelluna {

PELLUNA_COMPONENT(CribActivity);

}  // namespace pelluna
