#pragma once

#include "core/text/Enum.h"

namespace pelluna {

/// The way that the camera looks. North is along +z.
PELLUNA_ENUM(RoomView, North, NorthEast, East, SouthEast, South, SouthWest, West, NorthWest, None);

/// The sides of a room, as the default camera sees them: -x, +z, +x and -z.
enum class Side { BackLeft, BackRight, FrontRight, FrontLeft };

}  // namespace pelluna
