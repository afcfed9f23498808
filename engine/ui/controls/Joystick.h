#pragma once

#include "engine/ui/controls/Control.h"

namespace pelluna {

PELLUNA_ENUM(JoystickAxes, Both, Horizontal, Vertical);

/// A stick on the screen, pushed with a finger or the mouse. While it is held, its input is the pointer's way from its
/// middle, as a share of its half size, no longer than 1; within the dead zone, and once it is let go, it is zero.
/// The handle shows where it is pushed.
class Joystick : public Control, public PointerDragHandler {
 public:
  Joystick() { KeepStillWhenPressed(); }
  static void Describe(Type<Joystick>& type);

  /// The input after the axes and the snapping.
  Vector2 Direction() const;
  /// Its parts, as axes that read from -1 to 1.
  float Horizontal() const { return Direction().x; }
  float Vertical() const { return Direction().y; }
  /// From the press until the release.
  bool IsTouched() const { return grip != nullptr; }

  /// A share of the half size, from 0 to 1, within which the input is zero.
  float DeadZone() const { return deadZone; }
  void SetDeadZone(float value) { deadZone = Math::Clamp01(value); }
  JoystickAxes Axes() const { return axes; }
  void SetAxes(JoystickAxes value) { axes = value; }

  void OnDisable() override;
  void Update() override;
  void OnPointerDown(const Ref<PointerEvent>& event) override;
  void OnPointerUp(const Ref<PointerEvent>& event) override;
  void OnDrag(const Ref<PointerEvent>& event) override { Follow(event->position); }

  /// With the new direction, when it changes; with zero when the stick is let go.
  BoundEvent<Vector2> onDirectionChanged;

 protected:
  /// Makes the input of the pointer's way from the middle, `magnitude` times the half size along `normal`.
  virtual Vector2 InputOf(float magnitude, Vector2 normal) const;

 private:
  void Follow(Vector2 screenPoint);
  void SetInput(Vector2 value);
  void Let();
  /// -1, 0 or 1: zero when the input lies within 22.5 degrees of the other axis.
  static float Snap(float part, float other);

  float deadZone = 0;
  /// How far the handle travels, as a share of the half size.
  float handleRange = 1;
  JoystickAxes axes = JoystickAxes::Both;
  bool snapX = false;
  bool snapY = false;
  Weak<UiRect> handle;

  Vector2 input;
  Ref<PointerEvent> grip;
};

}  // namespace pelluna
