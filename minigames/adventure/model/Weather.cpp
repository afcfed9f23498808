/*
 * Runs the water level, rain, wind, bees and knock-back from elapsed time. Rain, wind and bees
 * share one scheme: a check method switches the timer on, Frame draws an interval and counts it
 * down, and the event clears it for a new draw. Rain also passes through its stages in Advance and
 * tells its listeners when to raise and drain the water.
 */
#include "minigames/adventure/model/Weather.h"

#include <algorithm>
#include <cmath>

namespace pelluna::PinselAdventure {

float Water::AbsoluteLevel() const {
  return minLevelPosY + (maxLevelPosY - minLevelPosY) * std::clamp(normalizedLevel, 0.0f, 1.0f);
}

float Water::NormalizedSpeed() const {
  const float range = maxLevelPosY - minLevelPosY;
  // Dividing by the range turns a speed in height into a share of the range per second.
  return range != 0 ? speed / range : 0;
}

bool Water::ChangeLevel(float value, float seconds, float closeEnough) {
  // A value already close enough changes nothing, and a change under way keeps its old target.
  if (std::abs(normalizedLevel - value) <= closeEnough) return false;
  target = value;
  dir = normalizedLevel < value ? 1 : -1;
  changing = true;
  // The first step is taken at once, within the same call.
  return Step(seconds);
}

bool Water::Step(float seconds) {
  if (!changing) return false;
  normalizedLevel = std::clamp(normalizedLevel + seconds * NormalizedSpeed() * static_cast<float>(dir), 0.0f, 1.0f);
  if (dir > 0 ? normalizedLevel >= target : normalizedLevel <= target) {
    // An overshoot in either direction is put back exactly on the target.
    normalizedLevel = target;
    changing = false;
  }
  return true;
}

void Water::Reset() {
  changing = false;
  normalizedLevel = 0;
}

void Rain::SetLevel(const LevelData& level) {
  duration = level.rainDuration;
  interval = level.rainIntervalRange;
}

void Rain::Reset() {
  stage = Stage::Dry;
  left = 0;
  checking = false;
  checkInterval.reset();
}

void Rain::CheckRain(Chance& chance) {
  if (checking) return;
  // This draw only tests whether the range allows rain, and its value is dropped. A range of 0 to
  // 0 keeps the timer off.
  if (interval.GetRange(chance) <= 0) return;
  checking = true;
}

float Rain::StartRain(bool paused, bool firstJump) {
  if (!CanRain(paused, firstJump)) return 0;
  stage = Stage::Dark;
  left = kDark;
  if (onStart) onStart();
  return duration + 2 * kWaitTimer;
}

void Rain::Frame(float seconds, bool paused, bool firstJump, Chance& chance) {
  if (stage != Stage::Dry) {
    // One long frame can pass through several stages, so their callbacks still come in order.
    left -= seconds;
    while (stage != Stage::Dry && left <= 0) Advance(&chance);
  }
  // While it cannot rain, the countdown stands still and keeps what is left of it.
  if (checking && CanRain(paused, firstJump)) {
    if (!checkInterval) checkInterval = interval.GetRange(chance);
    if (*checkInterval > 0)
      *checkInterval -= seconds;
    else if (StartRain(paused, firstJump) > 0)
      checkInterval.reset();
  }
}

void Rain::Advance(Chance* chance) {
  switch (stage) {
    case Stage::Dark: {
      const float r = chance ? chance->Signed() : 0;
      stage = Stage::Wet;
      // The time is added and not set, so an overrun carries over: -0.1 left with a duration of 5
      // gives 4.9.
      left += duration;
      // The rise lies between 0.79 and 1, and is 0.79 when no generator is passed.
      if (onRise) onRise(std::abs(r * 0.21f) + 0.79f);
      break;
    }
    case Stage::Wet:
      stage = Stage::Clearing;
      left += kWaitTimer;
      if (onStop) onStop();
      break;
    case Stage::Clearing:
      stage = Stage::Dry;
      // Dry has no length, so the overrun is dropped here.
      left = 0;
      if (onDrain) onDrain();
      break;
    case Stage::Dry: break;
  }
}

void Wind::SetNormalizedSpeed(float value) {
  normalizedSpeed = value;
  if (onWindChanged) onWindChanged(value);
}

void Wind::Reset(Chance& chance) {
  // A reset draws from -0.5 to 0.5, while the later changes in Frame use the full -1 to 1.
  SetNormalizedSpeed(0.5f * chance.Signed());
  CheckWind(chance);
}

void Wind::CheckWind(Chance& chance) {
  if (checking) return;
  if (interval.GetRange(chance) <= 0) return;
  checking = true;
}

void Wind::Frame(float seconds, bool paused, Chance& chance) {
  if (!checking || paused) return;
  if (!checkInterval) checkInterval = interval.GetRange(chance);
  if (*checkInterval > 0) {
    *checkInterval -= seconds;
  } else {
    SetNormalizedSpeed(chance.Signed());
    checkInterval.reset();
  }
}

void BeeSpawner::Reset(Chance& chance) {
  // This must be cleared first, since CheckBee does nothing while the spawner is running.
  running = false;
  checkInterval.reset();
  CheckBee(chance);
}

void BeeSpawner::CheckBee(Chance& chance) {
  if (running || interval.GetRange(chance) <= 0) return;
  running = true;
}

bool BeeSpawner::Frame(float seconds, bool paused, Chance& chance) {
  if (!running || paused) return false;
  if (!checkInterval) checkInterval = interval.GetRange(chance);
  if (*checkInterval > 0) {
    *checkInterval -= seconds;
    // The frame that brings the interval to 0 still returns false; the bee is due on the next
    // unpaused one.
    return false;
  }
  checkInterval.reset();
  return true;
}

float BeeFlight::Step(float seconds, float windSpeed) {
  lifeTime -= seconds;
  // The wind adds to the bee's leftward speed: at speed 2 and wind 0.5 it moves -1.5 a second.
  return (-speed + windSpeed) * seconds;
}

bool KnockBack::Hit(float now) {
  // A negative touchTime stands for no hit yet. A refused hit does not renew the time, so lasting
  // contact counts again after half a second.
  if (touchTime >= 0 && now - touchTime < 0.5f) return false;
  touchTime = now;
  return true;
}

Vector3 KnockBack::Impulse(bool right) const {
  // The angle is measured from straight up, so the two sides differ only in the sign of x. A force
  // of 10 gives about 3.58 across and 9.34 up.
  const float radians = (right ? 21.0f : -21.0f) * 0.017453292f;
  return {force * std::sin(radians), force * std::cos(radians), 0};
}

}  // namespace pelluna::PinselAdventure
