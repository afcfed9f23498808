// The berry game's screens that are the kit's as they stand, by the names that its scene gives them.

#include "minigames/common/MenuScreen.h"
#include "minigames/common/ScreenSound.h"

namespace pelluna::Fruzzle {

// Its buttons open the choice of level, the settings and how to play; coming back to it from play stops play.
PELLUNA_COMPONENT_ALIAS(Fruzzle::MainMenuController, MenuScreen);
// How to play, whose close button fades back to the main menu.
PELLUNA_COMPONENT_ALIAS(Fruzzle::InstructionMenu, MenuScreen);
// The screen after the last level. It silences the theme, a Flasher flaps its bird, and Next leaves the game.
PELLUNA_COMPONENT_ALIAS(Fruzzle::YouWon, ScreenSound);

}  // namespace pelluna::Fruzzle
