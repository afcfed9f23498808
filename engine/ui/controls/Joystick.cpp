/*
 * Turns the way of a held pointer from the middle of the rectangle into a direction. A press
 * stores its event as the grip, and Follow measures from it on each update and drag until Let
 * clears it. Each new input passes through SetInput, which moves the handle and raises the event
 * if Direction has changed.
 */
#include "engine/ui/controls/Joystick.h"

#include <cmath>

namespace pelluna {
namespace {

/// sin 22.5 degrees: nearer than this to an axis, a snapped direction lies on it.
constexpr float kSnapSine = 0.38268343f;

}  // namespace

PELLUNA_COMPONENT(Joystick);

void Joystick::Describe(Type<Joystick>& type) {
  using Self = Joystick;
  type.Property("deadZone", &Self::DeadZone, &Self::SetDeadZone).Field("handleRange", &Self::handleRange);
  type.Field("axes", &Self::axes).Field("snapX", &Self::snapX).Field("snapY", &Self::snapY);
  type.Field("handle", &Self::handle).Field("onDirectionChanged", &Self::onDirectionChanged);
}

Vector2 Joystick::Direction() const {
  Vector2 direction = input;
  if (axes == JoystickAxes::Vertical) direction.x = 0;
  if (axes == JoystickAxes::Horizontal) direction.y = 0;
  // Both parts snap by the same unsnapped direction. With both snaps on, (0.9, 0.3) has a limit of
  // 0.36 and becomes (1, 0), while (0.5, 0.5) becomes (1, 1), which is longer than 1.
  const Vector2 unsnapped = direction;
  if (snapX) direction.x = Snap(unsnapped.x, unsnapped.y);
  if (snapY) direction.y = Snap(unsnapped.y, unsnapped.x);
  return direction;
}

float Joystick::Snap(float part, float other) {
  // With both parts zero the comparison below would fail and give -1.
  if (part == 0) return 0;
  const float length = std::sqrt(part * part + other * other);
  return std::abs(part) < length * kSnapSine ? 0.0f : part > 0 ? 1.0f : -1.0f;
}

Vector2 Joystick::InputOf(float magnitude, Vector2 normal) const {
  // The input is not stretched to start from zero: with a dead zone of 0.2, it jumps from 0 to
  // just over 0.2.
  if (magnitude <= deadZone) return {};
  return magnitude > 1 ? normal : normal * magnitude;
}

void Joystick::OnDisable() {
  Let();
  Control::OnDisable();
}

void Joystick::Update() {
  // Moves within the drag threshold raise no drag.
  if (grip) Follow(grip->position);
}

void Joystick::OnPointerDown(const Ref<PointerEvent>& event) {
  Control::OnPointerDown(event);
  // The first pointer keeps the stick; others are ignored until it is released.
  if (!IsUsable() || grip) return;
  grip = event;
  Follow(event->position);
}

void Joystick::OnPointerUp(const Ref<PointerEvent>& event) {
  Control::OnPointerUp(event);
  if (event == grip) Let();
}

void Joystick::Follow(Vector2 screenPoint) {
  if (!grip || !IsUsable()) return Let();
  const std::optional<Vector2> point = GetRect().ScreenToLocal(screenPoint);
  const Rect area = GetRect().Area();
  if (!point || area.width <= 0 || area.height <= 0) return;
  const Vector2 way = Vector2::Scale(*point - area.Center(), {2 / area.width, 2 / area.height});
  const float magnitude = way.Magnitude();
  SetInput(magnitude > 0 ? InputOf(magnitude, way / magnitude) : Vector2());
}

void Joystick::SetInput(Vector2 value) {
  const Vector2 before = Direction();
  input = value;
  if (handle) {
    const Vector2 half = GetRect().Size() / 2;
    handle->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    handle->SetAnchoredPosition(Vector2::Scale(Direction(), half) * handleRange);
  }
  // Compares directions and not inputs, so a push that snaps to the same direction raises nothing.
  if (Direction() != before) onDirectionChanged.Raise(Direction());
}

void Joystick::Let() {
  // Cleared first, so that listeners told of the zero direction find the stick untouched.
  grip = nullptr;
  SetInput({});
}

}  // namespace pelluna
