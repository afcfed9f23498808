#pragma once

#include <algorithm>

namespace pelluna {

/// An integer that stays inside fixed bounds. It starts at the lower one, and the upper one wins if they cross.
class ConstrainedInt {
 public:
  constexpr ConstrainedInt(int lowLimit, int highLimit) : value(lowLimit), lowLimit(lowLimit), highLimit(highLimit) {}

  constexpr int Value() const { return value; }
  constexpr void SetValue(int wanted) { value = std::min(std::max(wanted, lowLimit), highLimit); }

  constexpr operator int() const { return value; }
  constexpr void operator+=(int amount) { SetValue(value + amount); }
  constexpr void operator-=(int amount) { SetValue(value - amount); }

 private:
  int value;
  int lowLimit;
  int highLimit;
};

}  // namespace pelluna
