#pragma once

#include <initializer_list>
#include <vector>

namespace pelluna {

/// A value over time, drawn as cubic segments through keys. Before the first key and after the last it is level.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    /// Slopes on either side of the key. An infinite one holds the earlier value until the next key.
    float inSlope = 0;
    float outSlope = 0;
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys);

  static Curve Linear(float startTime, float startValue, float endTime, float endValue);
  static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

  /// Keeps the keys in order of time.
  void AddKey(const Key& key);
  const std::vector<Key>& Keys() const { return keys; }
  bool IsEmpty() const { return keys.empty(); }
  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

  /// Sets all slopes so that the keys are joined by straight lines.
  void MakeLinear();
  /// Sets all slopes so that the curve flows through the keys, level at its ends, peaks and troughs.
  void MakeSmooth();

  /// 0 for a curve without keys.
  float Evaluate(float time) const;

 private:
  std::vector<Key> keys;
};

}  // namespace pelluna
