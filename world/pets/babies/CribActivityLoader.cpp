#include "world/pets/babies/CribActivityLoader.h"

namespace pelluna {

PELLUNA_COMPONENT(CribActivityLoader);

}  // namespace pelluna
