#pragma once

#include <string>
#include <variant>

#include "core/math/Vector2.h"
#include "core/math/Vector3.h"
#include "engine/input/Key.h"

namespace pelluna {

/// What a window, or a program that stands in for one, reports. Positions are screen pixels from
/// the bottom-left corner.
namespace input_event {

/// A press of a key that is already held is the keyboard's auto-repeat.
struct KeyChanged {
  Key key;
  bool down;
};
struct TextTyped {
  std::string text;
};
struct MouseMoved {
  Vector2 position;
};
struct MouseButtonChanged {
  MouseButton button;
  bool down;
};
struct WheelTurned {
  Vector2 notches;
};
/// The first report of a finger that is down begins its touch; later ones move it.
struct FingerChanged {
  int fingerId;
  Vector2 position;
  bool down;
};
/// Releases everything that is held, since the releases themselves will go to another window.
struct FocusLost {};
/// What the device's motion sensor measures, in units of gravity (see Input::Acceleration). The first report turns
/// off the keyboard's stand-in.
struct Tilted {
  Vector3 acceleration;
};

}  // namespace input_event

using InputEvent = std::variant<input_event::KeyChanged, input_event::TextTyped, input_event::MouseMoved,
                                input_event::MouseButtonChanged, input_event::WheelTurned, input_event::FingerChanged,
                                input_event::FocusLost, input_event::Tilted>;

}  // namespace pelluna
