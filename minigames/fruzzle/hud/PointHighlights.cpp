#include "minigames/fruzzle/hud/PointHighlights.h"

#include "minigames/fruzzle/hud/BlackoutMainMenuController.h"

namespace pelluna::Fruzzle {

PELLUNA_COMPONENT(PointHighlights);
PELLUNA_COMPONENT(BlackoutMainMenuController);

}  // namespace pelluna::Fruzzle
