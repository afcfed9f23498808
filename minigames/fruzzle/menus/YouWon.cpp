/*
 * Registers the closing screen, which adds nothing of its own to ScreenSound.
 */
#include "minigames/fruzzle/menus/YouWon.h"

namespace pelluna::Fruzzle {

PELLUNA_COMPONENT(YouWon);

}  // namespace pelluna::Fruzzle
