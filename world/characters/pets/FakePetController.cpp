/*
 * Registers the component; its behaviour is in the header.
 */
#include "world/characters/pets/FakePetController.h"

namespace pelluna {

PELLUNA_COMPONENT(FakePetController);

}  // namespace pelluna
