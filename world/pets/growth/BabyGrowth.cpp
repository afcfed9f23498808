#include "world/pets/growth/BabyGrowth.h"

namespace pelluna {

PELLUNA_COMPONENT(BabyGrowth);

}  // namespace pelluna
