/*
 * Translates one SDL event at a time into the engine's own input event, or into nothing where the
 * engine has no use for it. It keeps no state between events. Mouse and finger positions are both
 * brought to fractions of the window and then through ToScreen, which scales them by Screen::Size
 * and turns y to point up, so the screen's size must be up to date before events are translated,
 * as Window::PollEvents sees to.
 */
#include "engine/app/SdlInput.h"

#include <SDL_events.h>
#include <SDL_sensor.h>

#include "engine/input/Screen.h"

namespace pelluna {
namespace {

using namespace input_event;

// Holds the keys that lie outside the runs handled by ToKey. Several codes may share a key: the
// back button of a phone acts as Escape.
constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::KeypadEnter},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_INSERT, Key::Insert},
    {SDLK_MINUS, Key::Minus},
    {SDLK_EQUALS, Key::Equals},
    {SDLK_COMMA, Key::Comma},
    {SDLK_PERIOD, Key::Period},
    {SDLK_SLASH, Key::Slash},
    {SDLK_BACKQUOTE, Key::Backquote},
    {SDLK_LEFTBRACKET, Key::LeftBracket},
    {SDLK_RIGHTBRACKET, Key::RightBracket},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl},
    {SDLK_RCTRL, Key::RightControl},
    {SDLK_LALT, Key::LeftAlt},
    {SDLK_RALT, Key::RightAlt},
};

// Letters, digits and function keys are found by their distance from the first of their run, so
// Key must list each run without gaps and in SDL's order. SDLK_c lies 2 after SDLK_a and gives the
// key 2 after Key::A. A code found nowhere gives Key::None.
Key ToKey(SDL_Keycode code) {
  auto after = [&](Key first, SDL_Keycode firstCode) {
    return static_cast<Key>(static_cast<int>(first) + code - firstCode);
  };
  if (code >= SDLK_a && code <= SDLK_z) return after(Key::A, SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return after(Key::Digit0, SDLK_0);
  if (code >= SDLK_F1 && code <= SDLK_F12) return after(Key::F1, SDLK_F1);
  for (const auto& [namedCode, key] : kNamedKeys) {
    if (namedCode == code) return key;
  }
  return Key::None;
}

// Further buttons, such as those on the side of a mouse, give no event.
std::optional<InputEvent> ToButtonEvent(const SDL_MouseButtonEvent& event) {
  bool down = event.state == SDL_PRESSED;
  if (event.button == SDL_BUTTON_LEFT) return MouseButtonChanged{MouseButton::Left, down};
  if (event.button == SDL_BUTTON_RIGHT) return MouseButtonChanged{MouseButton::Right, down};
  if (event.button == SDL_BUTTON_MIDDLE) return MouseButtonChanged{MouseButton::Middle, down};
  return std::nullopt;
}

/// From fractions of the window, measured from its top-left corner.
Vector2 ToScreen(float x, float y) { return {x * Screen::Size().x, (1 - y) * Screen::Size().y}; }

}  // namespace

std::optional<InputEvent> ToInputEvent(const SDL_Event& event, Vector2 windowSize) {
  switch (event.type) {
    case SDL_KEYDOWN:
    // Uses the key's meaning in the current layout, not its place on the keyboard. Repeats of a
    // held key come through as further presses.
    case SDL_KEYUP: return KeyChanged{ToKey(event.key.keysym.sym), event.type == SDL_KEYDOWN};
    case SDL_TEXTINPUT: return TextTyped{event.text.text};
    case SDL_MOUSEMOTION:
      // Aims at the middle of the unit: in a window 800 wide, x = 0 becomes 0.5 / 800 and x = 799
      // becomes 799.5 / 800. Dividing by the window's size also bridges its units and the screen's
      // pixels; neither side of it may be 0.
      return MouseMoved{ToScreen((event.motion.x + 0.5f) / windowSize.x, (event.motion.y + 0.5f) / windowSize.y)};
    case SDL_MOUSEBUTTONDOWN:
    // The event carries no position on, so a press counts where the last MouseMoved left the
    // pointer.
    case SDL_MOUSEBUTTONUP: return ToButtonEvent(event.button);
    case SDL_MOUSEWHEEL: return WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // SDL's finger ids have 64 bits; the mask keeps the lowest 31, so the int is never negative.
      // Finger positions already come as fractions and need no window size.
      return FingerChanged{static_cast<int>(event.tfinger.fingerId & 0x7fffffff),
                           ToScreen(event.tfinger.x, event.tfinger.y), event.type != SDL_FINGERUP};
    case SDL_SENSORUPDATE: {
      SDL_Sensor* sensor = SDL_SensorFromInstanceID(event.sensor.which);
      // Other sensors, and one that is no longer open, are passed over.
      if (!sensor || SDL_SensorGetType(sensor) != SDL_SENSOR_ACCEL) return std::nullopt;
      // The sensor measures the push that holds the device up, in metres a second squared.
      const float* push = event.sensor.data;
      // The minus turns the push into the pull of gravity, in units of g: a phone held upright and
      // still measures about (0, 9.8, 0), which becomes (0, -1, 0).
      return Tilted{Vector3(push[0], push[1], push[2]) / -SDL_STANDARD_GRAVITY};
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return FocusLost{};
      return std::nullopt;
    default: return std::nullopt;
  }
}

}  // namespace pelluna
