/*
 * Registers the component that copies the level table each time it is enabled.
 */
#include "minigames/fruzzle/levels/Levels.h"

namespace pelluna::Fruzzle {

PELLUNA_COMPONENT(Levels);

}  // namespace pelluna::Fruzzle
