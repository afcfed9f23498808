#include "world/characters/pets/GroupLeaader.h"

namespace pelluna {

PELLUNA_COMPONENT(GroupLeaader);

}  // namespace pelluna
