#include "world/homes/clicks/InteractiveObject.h"

namespace pelluna {

PELLUNA_COMPONENT(InteractiveObject);

}  // namespace pelluna
