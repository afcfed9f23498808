#include "world/items/stores/StoreIcon.h"

namespace pelluna {

PELLUNA_COMPONENT(StoreIcon);

}  // namespace pelluna
