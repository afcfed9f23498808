#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/math/Vector2.h"
#include "core/math/Vector3.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace pelluna {

/// One step of typing: either a key press (auto-repeats included) or the text that one produced.
struct Keystroke {
  Key key = Key::None;
  std::string text;
  bool shift = false;
  bool control = false;
};

/// The state of keyboard, mouse and touch screen, constant throughout a frame. "Pressed" and
/// "Released" are true for the one frame of the change, "Held" from the press until the release.
/// Positions are screen pixels from the bottom-left corner.
class Input {
 public:
  static bool KeyHeld(Key key);
  static bool KeyPressed(Key key);
  static bool KeyReleased(Key key);
  static bool ShiftHeld();
  static bool ControlHeld();
  /// What was typed this frame, in order.
  static const std::vector<Keystroke>& Keystrokes();

  /// The first finger also moves the mouse and works its left button.
  static bool MouseHeld(MouseButton button = MouseButton::Left);
  static bool MousePressed(MouseButton button = MouseButton::Left);
  static bool MouseReleased(MouseButton button = MouseButton::Left);
  static Vector2 MousePosition();
  static Vector2 MouseDelta();
  /// Notches turned this frame; y is positive away from the player.
  static Vector2 Wheel();

  /// In the order in which they began.
  static const std::vector<Touch>& Touches();
  static int TouchCount();
  /// Throws OutOfRangeError when there is no such touch.
  static Touch GetTouch(int index);

  /// How the device is tilted: the pull of gravity, and any shaking, in units of gravity, measured along the screen's
  /// axes, x to the right, y up and z out of its face. Held upright it reads (0, -1, 0), lying on its back (0, 0, -1).
  /// Without a motion sensor, holding Alt with the arrow keys leans the device: left and right turn it by up to
  /// kStandInLean degrees within the screen, up and down tip its top away and back.
  static Vector3 Acceleration();
  static constexpr float kStandInLean = 30;
  /// Degrees a second, also back towards upright once the keys are let go.
  static constexpr float kStandInLeanSpeed = 90;

  /// Any key, mouse button or finger.
  static bool AnyHeld();
  static bool AnyPressed();

  /// "Horizontal" and "Vertical" (arrows and WASD, easing between -1 and 1), "Mouse X", "Mouse Y"
  /// and "Mouse ScrollWheel". Any other name throws ArgumentError.
  static float Axis(std::string_view name);
  /// The same without easing.
  static float RawAxis(std::string_view name);
  /// "Fire1", "Fire2", "Jump", "Submit" and "Cancel". Any other name throws ArgumentError.
  static bool ButtonHeld(std::string_view name);
  static bool ButtonPressed(std::string_view name);
  static bool ButtonReleased(std::string_view name);

  /// Lists the left mouse button among the touches, for scenes that read touches only.
  static void SetMouseActsAsTouch(bool enabled);
  static bool MouseActsAsTouch();
  /// Whether the game should behave as on a phone or tablet.
  static void SetMobile(bool mobile);
  static bool IsMobile();

  /// A text field turns this on while it has the focus, which raises an on-screen keyboard.
  static void SetTextInputActive(bool active);
  static bool TextInputActive();

  /// Queues an event for a coming frame.
  static void Post(InputEvent event);
  static bool HasQueuedEvents();
  /// Applies queued events in order. It stops before one that would hide another (the release of a
  /// button pressed in this same frame, say), so no click is lost however slow the frames are.
  static void BeginFrame(float unscaledDeltaTime);
  /// Forgets all state, queued events and switches.
  static void Reset();
};

}  // namespace pelluna
