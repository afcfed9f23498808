/*
 * Derives taps and pinches from the input of the current frame. Nothing is remembered between
 * calls, so asking again within a frame gives the same answer.
 */
#include "engine/input/Gestures.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace pelluna {
namespace {

constexpr float kPixelsPerWheelNotch = 40;

float Gap(Vector2 one, Vector2 other) { return std::hypot(one.x - other.x, one.y - other.y); }

}  // namespace

std::optional<Vector2> Gestures::Tap() {
  if (Input::TouchCount() != 1) return std::nullopt;
  Touch touch = Input::GetTouch(0);
  bool tapped = touch.phase == TouchPhase::Ended && !touch.joined && touch.duration <= Touch::kLongestTapSeconds &&
                Gap(touch.position, touch.startPosition) <= Touch::kWidestTapInches * Screen::Dpi();
  return tapped ? std::optional(touch.position) : std::nullopt;
}

std::optional<PinchStep> Gestures::Pinch() {
  // The wheel comes before any fingers, and one notch counts as 40 pixels of stretch.
  if (Input::Wheel().y != 0) {
    return PinchStep{Input::MousePosition(), Input::Wheel().y * kPixelsPerWheelNotch};
  }
  if (Input::TouchCount() != 2) return std::nullopt;
  Touch one = Input::GetTouch(0);
  Touch other = Input::GetTouch(1);
  // Taking away each finger's movement gives the gap before this frame: from 100 to 120 pixels is
  // a step of 20.
  float gapDelta =
      Gap(one.position, other.position) - Gap(one.position - one.deltaPosition, other.position - other.deltaPosition);
  if (gapDelta == 0) return std::nullopt;
  return PinchStep{(one.position + other.position) * 0.5f, gapDelta};
}

}  // namespace pelluna
