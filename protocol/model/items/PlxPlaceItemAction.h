#pragma once

namespace pelluna {

/// What an attach-and-place request does. It travels as its number.
enum class PlxPlaceItemAction { ATTACH_ONLY = -1, MAZE = 0, YARD = 1, DETACH = 2, DETACHMAZE = 3 };

}  // namespace pelluna
