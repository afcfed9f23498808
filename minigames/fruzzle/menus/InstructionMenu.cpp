/*
 * Registers the how-to-play screen, whose close operation is bound to Back.
 */
#include "minigames/fruzzle/menus/InstructionMenu.h"

namespace pelluna::Fruzzle {

PELLUNA_COMPONENT(InstructionMenu);

}  // namespace pelluna::Fruzzle
