#pragma once

#include "minigames/common/ScreenFade.h"

namespace pelluna::Fruzzle {

/// The fade to black and back, behind which the menus change.
class BlackoutMainMenuController : public ScreenFade {};

}  // namespace pelluna::Fruzzle
