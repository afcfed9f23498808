#pragma once

#include "core/text/Enum.h"

namespace pelluna {

/// What the chat keyboard shows: the emoji bar alone, or its letter keys in one of their states.
PELLUNA_ENUM(ChatKeyboardState, Emoji, Normal, Shifted, ShiftedLock, Symbols);

/// What a key of the on-screen keyboard does. A String key types its label; a Blank one only takes room.
PELLUNA_ENUM(ChatKeyboardKeyType, Shift, Backspace, Symbols, String, Emoji, Blank, Enter);

}  // namespace pelluna
