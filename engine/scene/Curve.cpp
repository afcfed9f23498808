/*
 * Keeps keys sorted by time and reads values between them by cubic Hermite interpolation. Each key
 * enters through AddKey, and that order lets FirstAfter search by halves, both to insert and to
 * find Evaluate's segment. A later AddKey does not refresh slopes set by MakeLinear or MakeSmooth.
 */
#include "engine/scene/Curve.h"

#include <algorithm>
#include <cmath>

namespace pelluna {
namespace {

// Equal times count as passed, so of two keys at one time the one added later rules from that time
// on.
auto FirstAfter(const std::vector<Curve::Key>& keys, float time) {
  return std::partition_point(keys.begin(), keys.end(), [&](const Curve::Key& key) { return key.time <= time; });
}

float Slope(const Curve::Key& from, const Curve::Key& to) {
  return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

}  // namespace

Curve::Curve(std::initializer_list<Key> keys) {
  for (const Key& key : keys) AddKey(key);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  Curve curve = EaseInOut(startTime, startValue, endTime, endValue);
  curve.MakeLinear();
  return curve;
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  return {{startTime, startValue}, {endTime, endValue}};
}

void Curve::AddKey(const Key& key) { keys.insert(FirstAfter(keys, key.time), key); }

void Curve::MakeLinear() {
  for (size_t index = 1; index < keys.size(); ++index) {
    keys[index - 1].outSlope = keys[index].inSlope = Slope(keys[index - 1], keys[index]);
  }
}

void Curve::MakeSmooth() {
  for (size_t index = 0; index < keys.size(); ++index) {
    const float before = index > 0 ? Slope(keys[index - 1], keys[index]) : 0;
    const float after = index + 1 < keys.size() ? Slope(keys[index], keys[index + 1]) : 0;
    // The harmonic mean never lets the curve overshoot a key.
    keys[index].inSlope = keys[index].outSlope = before * after > 0 ? 2 * before * after / (before + after) : 0;
  }
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const auto next = FirstAfter(keys, time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key& from = next[-1];
  const Key& to = *next;
  if (std::isinf(from.outSlope) || std::isinf(to.inSlope)) return from.value;

  // Above 0, because `from.time <= time < to.time` holds here.
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  // Keys (0, 0) and (2, 4) with slopes 2, at time 0.5: t is 0.25, and 0.625 + 0.375 = 1.
  return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
         span * t * rest * (from.outSlope * rest - to.inSlope * t);
}

}  // namespace pelluna
