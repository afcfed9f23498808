#pragma once

#include "core/text/Enum.h"

namespace pelluna {

// clang-format off
/// A key of the keyboard. A phone's back button is Escape.
PELLUNA_ENUM(Key, None,
             A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
             Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
             F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
             Left, Right, Up, Down, Home, End, PageUp, PageDown,
             Space, Return, KeypadEnter, Escape, Tab, Backspace, Delete, Insert,
             Minus, Equals, Comma, Period, Slash, Backquote, LeftBracket, RightBracket,
             LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt);
// clang-format on

PELLUNA_ENUM(MouseButton, Left, Right, Middle);

}  // namespace pelluna
