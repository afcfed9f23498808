#pragma once

#include <optional>

#include "core/math/Vector2.h"
#include "engine/input/InputEvent.h"

union SDL_Event;

namespace pelluna {

/// `windowSize` is in the window's own units, which on a dense display are larger than pixels.
std::optional<InputEvent> ToInputEvent(const SDL_Event& event, Vector2 windowSize);

}  // namespace pelluna
