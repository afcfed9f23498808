#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <utility>

#include "core/diagnostics/Error.h"
#include "core/math/Math.h"
#include "engine/input/Screen.h"

namespace pelluna {
namespace {

using namespace input_event;

constexpr float kAxisUnitsPerSecond = 3;
constexpr float kMouseAxisScale = 0.1f;

/// Keys and mouse buttons are switches in one numbering; the mouse buttons follow the keys.
constexpr size_t kFirstMouseSwitch = 128;
using Switches = std::bitset<kFirstMouseSwitch + 3>;

// Key values have to stay below 128, or they would share a switch with a mouse button.
size_t SwitchOf(Key key) { return static_cast<size_t>(key); }
size_t SwitchOf(MouseButton button) { return kFirstMouseSwitch + static_cast<size_t>(button); }

struct State {
  std::deque<InputEvent> queue;
  // `held` lasts from frame to frame, while the other two are emptied by BeginFrame.
  Switches held, pressed, released;
  std::vector<Keystroke> keystrokes;
  std::vector<Touch> touches;
  Vector2 mousePosition, mouseDelta, wheel;
  float horizontal = 0, vertical = 0;
  Vector3 acceleration{0, -1, 0};
  bool hasTiltSensor = false;
  /// The stand-in's turn within the screen and tip about its horizontal axis, in degrees.
  Vector2 lean;
  bool mouseActsAsTouch = false, mobile = false, textInputActive = false;
  /// Seconds of input frames, for the taps in a row.
  double clock = 0;
  struct {
    Vector2 position;
    // Infinitely long ago, so that the first touch never counts as following a tap.
    double endedAt = -Math::kInfinity;
    int count = 0;
  } lastTap;
};

State& Current() {
  static State state;
  return state;
}

// The test behind most waiting: a switch that has changed once may not change again in the same
// frame.
bool ChangedThisFrame(size_t index) { return Current().pressed[index] || Current().released[index]; }

void SetSwitch(size_t index, bool down) {
  State& state = Current();
  // A repeated "down" changes nothing, so a key that auto-repeats is pressed only once.
  if (state.held[index] == down) return;
  state.held[index] = down;
  (down ? state.pressed : state.released)[index] = true;
}

bool AnyMouseButtonChanged() { return ((Current().pressed | Current().released) >> kFirstMouseSwitch).any(); }

void MoveMouse(Vector2 position) {
  // Adds up, so several moves in one frame give their whole distance.
  Current().mouseDelta += position - Current().mousePosition;
  Current().mousePosition = position;
}

// The pointer goes stale once a touch is added or removed.
Touch* FindTouch(int fingerId) {
  for (Touch& touch : Current().touches) {
    if (touch.fingerId == fingerId) return &touch;
  }
  return nullptr;
}

bool IsNear(Vector2 one, Vector2 other) { return (one - other).Magnitude() <= Touch::kWidestTapInches * Screen::Dpi(); }

// Moves one touch through its phases: an unknown finger that is down begins, a known one moves or
// ends, and the release of an unknown one is ignored.
void UpdateTouch(int fingerId, Vector2 position, bool down) {
  State& state = Current();
  Touch* touch = FindTouch(fingerId);
  if (!touch) {
    if (!down) return;
    Touch& began = state.touches.emplace_back();
    began.fingerId = fingerId;
    began.position = began.startPosition = position;
    if (state.touches.size() > 1) {
      // Marks the earlier fingers too. The mark stays when the others lift, so none of these
      // touches can still become a tap.
      for (Touch& other : state.touches) other.joined = true;
    }
    // Continues a row of taps if this touch begins soon after the last tap ended and close to it;
    // its count then goes up by one.
    if (state.clock - state.lastTap.endedAt <= Touch::kLongestTapSeconds && IsNear(position, state.lastTap.position))
      began.tapCount = state.lastTap.count + 1;
    return;
  }
  if (!down) {
    touch->phase = TouchPhase::Ended;
    // Only a short touch that stayed near its start and was alone is remembered as a tap, with the
    // time at which it ended.
    if (!touch->joined && touch->duration <= Touch::kLongestTapSeconds && IsNear(position, touch->startPosition))
      state.lastTap = {position, state.clock, touch->tapCount};
  } else if (position != touch->position) {
    touch->phase = TouchPhase::Moved;
  }
  // Runs for a lifted finger as well, so its last position counts. The movement adds up over the
  // events of a frame.
  touch->deltaPosition += position - touch->position;
  touch->position = position;
}

// Each Apply returns false when its event has to wait for the next frame.

bool Apply(const KeyChanged& event) {
  size_t index = SwitchOf(event.key);
  if (event.key == Key::None) return true;
  // If a key goes down and up within one frame, the release waits for the next, so that both are
  // seen. Auto-repeats leave the switch as it is and pass.
  if (Current().held[index] != event.down && ChangedThisFrame(index)) return false;
  SetSwitch(index, event.down);
  // Repeats are recorded too, with Shift and Control as they are at this point in the queue.
  if (event.down) {
    Current().keystrokes.push_back({event.key, "", Input::ShiftHeld(), Input::ControlHeld()});
  }
  return true;
}

bool Apply(const TextTyped& event) {
  // A click may be about to move the focus.
  if (AnyMouseButtonChanged()) return false;
  Current().keystrokes.push_back({Key::None, event.text, false, false});
  return true;
}

bool Apply(const MouseMoved& event) {
  // A move after a click waits, so that the click is seen at the place where it happened.
  if (AnyMouseButtonChanged()) return false;
  MoveMouse(event.position);
  if (FindTouch(Touch::kMouseFinger)) UpdateTouch(Touch::kMouseFinger, event.position, true);
  return true;
}

bool Apply(const MouseButtonChanged& event) {
  State& state = Current();
  // Waits for earlier typing as well, which belongs to whatever had the focus before this click.
  if (ChangedThisFrame(SwitchOf(event.button)) || !state.keystrokes.empty()) return false;
  SetSwitch(SwitchOf(event.button), event.down);
  // A release is passed on even when the mouse no longer acts as a touch, so a touch begun earlier
  // still ends. Without one, UpdateTouch ignores it.
  if (event.button == MouseButton::Left && (state.mouseActsAsTouch || !event.down)) {
    UpdateTouch(Touch::kMouseFinger, state.mousePosition, event.down);
  }
  return true;
}

bool Apply(const WheelTurned& event) {
  Current().wheel += event.notches;
  return true;
}

bool Apply(const FingerChanged& event) {
  State& state = Current();
  const Touch* touch = FindTouch(event.fingerId);
  // A touch shows its beginning for a full frame before it moves or ends, and its end before the
  // same finger lands again.
  if (touch && (touch->phase == TouchPhase::Began || touch->IsOver())) return false;
  if (!touch && !event.down) return true;

  size_t left = SwitchOf(MouseButton::Left);
  bool first = touch ? touch == &state.touches.front() : state.touches.empty();
  // Decided before UpdateTouch changes the list. A finger already down works the mouse only while
  // the left button is held, so it does not press it again after the focus was lost.
  bool worksMouse = first && (!touch || state.held[left]);
  UpdateTouch(event.fingerId, event.position, event.down);
  if (worksMouse) {
    if (!touch) state.mousePosition = event.position;  // A finger lands; it does not travel there.
    MoveMouse(event.position);
    SetSwitch(left, event.down);
  }
  return true;
}

bool Apply(const FocusLost&) {
  State& state = Current();
  // A press from this frame is shown first; otherwise it would be released in the same frame.
  if (state.pressed.any()) return false;
  // Everything held counts as released, since the real releases may never arrive.
  state.released |= std::exchange(state.held, {});
  for (Touch& touch : state.touches) touch.phase = TouchPhase::Canceled;
  return true;
}

bool Apply(const Tilted& event) {
  Current().hasTiltSensor = true;
  Current().acceleration = event.acceleration;
  return true;
}

/// Turns the device by the stand-in's lean, while no sensor has spoken.
void LeanStandIn(float deltaTime) {
  State& state = Current();
  if (state.hasTiltSensor) return;
  const bool alt = Input::KeyHeld(Key::LeftAlt) || Input::KeyHeld(Key::RightAlt);
  const auto towards = [&](Key negative, Key positive) {
    // Without Alt the target is 0, which brings the device back upright; opposite keys held
    // together cancel out.
    return alt ? Input::kStandInLean * static_cast<float>(Input::KeyHeld(positive) - Input::KeyHeld(negative)) : 0;
  };
  // At 60 frames a second this is 1.5 degrees, so the full lean of 30 takes a third of a second.
  const float step = Input::kStandInLeanSpeed * deltaTime;
  state.lean.x = Math::MoveTowards(state.lean.x, towards(Key::Left, Key::Right), step);
  state.lean.y = Math::MoveTowards(state.lean.y, towards(Key::Down, Key::Up), step);
  // Turned clockwise by x and tipped back by y, the screen's axes meet gravity here.
  const float turn = state.lean.x * Math::kDegToRad;
  const float tip = state.lean.y * Math::kDegToRad;
  // The result always has length 1. No lean gives (0, -1, 0), a turn of 30 degrees (0.5, -0.87,
  // 0), and a tip of 30 degrees (0, -0.87, -0.5).
  state.acceleration = {std::sin(turn) * std::cos(tip), -std::cos(turn) * std::cos(tip), -std::sin(tip)};
}

void AgeTouches(float deltaTime) {
  // Touches that ended were visible for the whole last frame and go now, before new events arrive.
  std::erase_if(Current().touches, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : Current().touches) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = {};
    touch.duration += deltaTime;
  }
}

float KeyAxis(Key negative, Key otherNegative, Key positive, Key otherPositive) {
  bool towardsPositive = Input::KeyHeld(positive) || Input::KeyHeld(otherPositive);
  bool towardsNegative = Input::KeyHeld(negative) || Input::KeyHeld(otherNegative);
  return static_cast<float>(towardsPositive) - static_cast<float>(towardsNegative);
}

/// Moves towards the target, starting from rest when the direction reverses.
float Ease(float value, float target, float deltaTime) {
  // From 0.8 towards -1, the value drops to 0 at once and then moves on by one step. Letting go
  // has a target of 0 and eases back instead.
  if (value * target < 0) value = 0;
  float step = kAxisUnitsPerSecond * deltaTime;
  // Needs a time of zero or more, as the clamp's lower bound may not exceed its upper one. A step
  // is 0.05 at 60 frames a second.
  return std::clamp(target, value - step, value + step);
}

// Works on any of the three sets of switches. Where two switches share a name, one is enough, so
// "Fire1" is released when either goes up, even if the other is still held.
bool TestButton(const Switches& switches, std::string_view name) {
  auto either = [&](auto one, auto other) { return switches[SwitchOf(one)] || switches[SwitchOf(other)]; };
  if (name == "Fire1") return either(Key::LeftControl, MouseButton::Left);
  if (name == "Fire2") return either(Key::LeftAlt, MouseButton::Right);
  if (name == "Jump") return switches[SwitchOf(Key::Space)];
  if (name == "Submit") return either(Key::Return, Key::KeypadEnter);
  if (name == "Cancel") return switches[SwitchOf(Key::Escape)];
  throw ArgumentError("There is no input button \"{}\"", name);
}

}  // namespace

bool Input::KeyHeld(Key key) { return Current().held[SwitchOf(key)]; }
bool Input::KeyPressed(Key key) { return Current().pressed[SwitchOf(key)]; }
bool Input::KeyReleased(Key key) { return Current().released[SwitchOf(key)]; }
bool Input::ShiftHeld() { return KeyHeld(Key::LeftShift) || KeyHeld(Key::RightShift); }
bool Input::ControlHeld() { return KeyHeld(Key::LeftControl) || KeyHeld(Key::RightControl); }
const std::vector<Keystroke>& Input::Keystrokes() { return Current().keystrokes; }

bool Input::MouseHeld(MouseButton button) { return Current().held[SwitchOf(button)]; }
bool Input::MousePressed(MouseButton button) { return Current().pressed[SwitchOf(button)]; }
bool Input::MouseReleased(MouseButton button) { return Current().released[SwitchOf(button)]; }
Vector2 Input::MousePosition() { return Current().mousePosition; }
Vector2 Input::MouseDelta() { return Current().mouseDelta; }
Vector2 Input::Wheel() { return Current().wheel; }

const std::vector<Touch>& Input::Touches() { return Current().touches; }
int Input::TouchCount() { return static_cast<int>(Touches().size()); }

// Returns a copy, which stays as it is when the next frame changes the list.
Touch Input::GetTouch(int index) {
  if (index < 0 || index >= TouchCount()) throw OutOfRangeError("There is no touch {}", index);
  return Touches()[static_cast<size_t>(index)];
}

Vector3 Input::Acceleration() { return Current().acceleration; }

// Touches are asked separately, because only the first finger works a mouse switch.
bool Input::AnyHeld() {
  return Current().held.any() ||
         std::any_of(Touches().begin(), Touches().end(), [](const Touch& touch) { return !touch.IsOver(); });
}

bool Input::AnyPressed() {
  return Current().pressed.any() || std::any_of(Touches().begin(), Touches().end(),
                                                [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

float Input::Axis(std::string_view name) {
  if (name == "Horizontal") return Current().horizontal;
  if (name == "Vertical") return Current().vertical;
  // Only the two key axes ease; the mouse axes, and the error for an unknown name, come from
  // RawAxis.
  return RawAxis(name);
}

float Input::RawAxis(std::string_view name) {
  if (name == "Horizontal") return KeyAxis(Key::Left, Key::A, Key::Right, Key::D);
  if (name == "Vertical") return KeyAxis(Key::Down, Key::S, Key::Up, Key::W);
  if (name == "Mouse X") return MouseDelta().x * kMouseAxisScale;
  if (name == "Mouse Y") return MouseDelta().y * kMouseAxisScale;
  if (name == "Mouse ScrollWheel") return Wheel().y * kMouseAxisScale;
  throw ArgumentError("There is no input axis \"{}\"", name);
}

bool Input::ButtonHeld(std::string_view name) { return TestButton(Current().held, name); }
bool Input::ButtonPressed(std::string_view name) { return TestButton(Current().pressed, name); }
bool Input::ButtonReleased(std::string_view name) { return TestButton(Current().released, name); }

void Input::SetMouseActsAsTouch(bool enabled) { Current().mouseActsAsTouch = enabled; }
bool Input::MouseActsAsTouch() { return Current().mouseActsAsTouch; }
void Input::SetMobile(bool mobile) { Current().mobile = mobile; }
bool Input::IsMobile() { return Current().mobile; }
void Input::SetTextInputActive(bool active) { Current().textInputActive = active; }
bool Input::TextInputActive() { return Current().textInputActive; }

void Input::Post(InputEvent event) { Current().queue.push_back(std::move(event)); }
bool Input::HasQueuedEvents() { return !Current().queue.empty(); }

void Input::BeginFrame(float unscaledDeltaTime) {
  State& state = Current();
  // Has to come before the events are applied, because the Apply functions look at these changes
  // and at the keystrokes to decide whether to wait.
  state.pressed = state.released = {};
  state.mouseDelta = state.wheel = {};
  state.keystrokes.clear();
  // Moves on before the events, so that taps are timed by the frame in which they are applied.
  state.clock += unscaledDeltaTime;
  AgeTouches(unscaledDeltaTime);

  // Picks the Apply for the event's type. The first event that has to wait stays at the front and
  // holds back all those behind it, which keeps their order.
  auto apply = [](const auto& event) { return Apply(event); };
  while (!state.queue.empty() && std::visit(apply, state.queue.front())) state.queue.pop_front();

  state.horizontal = Ease(state.horizontal, RawAxis("Horizontal"), unscaledDeltaTime);
  state.vertical = Ease(state.vertical, RawAxis("Vertical"), unscaledDeltaTime);
  LeanStandIn(unscaledDeltaTime);
}

void Input::Reset() { Current() = {}; }

}  // namespace pelluna
