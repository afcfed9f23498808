/*
 * Turns the hands to PibbTime once a second and raises onEveryHour when the hour changes. Start
 * records the current hour before the routine begins, so that the first check does not take it for
 * a new one.
 */
#include "world/homes/objects/ClockItemScript.h"

#include <utility>

#include "client/session/PibbTime.h"
#include "core/time/DateTime.h"
#include "engine/scene/Time.h"

namespace pelluna {
namespace {

/// A clock that appears this early in an hour still chimes.
constexpr int kLastChimingSecond = 9;

// The remainder lets a 24-hour value fit a 12-hour dial: 15 of 12 leaves 3, which is 90 degrees. A
// hand that is not set is skipped.
void Point(const Weak<SceneObject>& hand, int value, int range) {
  if (hand)
    hand->SetLocalRotation(
        Quaternion::Euler(0, static_cast<float>(value % range) * 360 / static_cast<float>(range), 0));
}

}  // namespace

PELLUNA_COMPONENT(ClockItemScript);

void ClockItemScript::Describe(Type<ClockItemScript>& type) {
  using Self = ClockItemScript;
  type.Field("hourHand", &Self::hourHand).Field("minuteHand", &Self::minuteHand);
  type.Field("secondHand", &Self::secondHand).Field("onEveryHour", &Self::onEveryHour);
}

void ClockItemScript::Start() {
  PositionHands();
  const DateTime now = PibbTime::Time();
  lastHour = now.Hour();
  if (now.Minute() == 0 && now.Second() <= kLastChimingSecond) onEveryHour.Raise();
  StartRoutine(ClockTick(1, 5));
}

Routine ClockItemScript::ClockTick(float handsCheck, float hourlyCheck) {
  co_await FrameEnd();
  for (float countdown = hourlyCheck;;) {
    PositionHands();
    countdown -= handsCheck;
    // With steps of 1 and a period of 5, the countdown reaches 0 on the fifth pass and is
    // refilled, so the hour is checked every fifth pass.
    if (countdown <= 0) {
      countdown += hourlyCheck;
      HourlyCheck();
    }
    co_await Seconds(handsCheck);
  }
}

void ClockItemScript::PositionHands() const {
  const DateTime now = PibbTime::Time();
  Point(hourHand, now.Hour(), 12);
  Point(minuteHand, now.Minute(), 60);
  Point(secondHand, now.Second(), 60);
}

void ClockItemScript::HourlyCheck() {
  const int hour = PibbTime::Time().Hour();
  if (std::exchange(lastHour, hour) != hour) onEveryHour.Raise();
}

}  // namespace pelluna
