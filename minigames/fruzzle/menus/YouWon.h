#pragma once

#include "minigames/common/ScreenSound.h"

namespace pelluna::Fruzzle {

/// The screen after the last level. It silences the theme, a Flasher flaps its bird, and Next leaves the game.
class YouWon : public ScreenSound {};

}  // namespace pelluna::Fruzzle
