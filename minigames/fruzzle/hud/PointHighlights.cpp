#include "minigames/fruzzle/hud/PointHighlights.h"

#include "minigames/common/ScreenFade.h"

namespace pelluna::Fruzzle {

PELLUNA_COMPONENT(PointHighlights);
// The fade to black and back, behind which the menus change.
PELLUNA_COMPONENT_ALIAS(Fruzzle::BlackoutMainMenuController, ScreenFade);

}  // namespace pelluna::Fruzzle
