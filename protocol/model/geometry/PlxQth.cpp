/*
 * Sends x, y and z as magnitudes with separate signs and rebuilds w from unit length; reading
 * replaces all four members, writing changes none.
 */
#include "protocol/model/geometry/PlxQth.h"

#include <algorithm>
#include <cmath>

#include "protocol/codec/Wire.h"

namespace pelluna {
namespace {

constexpr float kScale = 65535;

/// A magnitude above 1 is sent as 1, and not-a-number as 0.
char16_t Pack(float component) {
  if (std::isnan(component)) return 0;
  // The cast truncates: 0.5 becomes 32767.
  return static_cast<char16_t>(std::min(std::abs(component), 1.0f) * kScale);
}

float Signed(float magnitude, bool negative) { return negative ? -magnitude : magnitude; }

}  // namespace

void PlxQth::Fields(Wire& wire) {
  bool sw = w < 0, sx = x < 0, sy = y < 0, sz = z < 0;
  char16_t cx = Pack(x), cy = Pack(y), cz = Pack(z);
  wire(sw, sx, sy, sz, cx, cy, cz);
  if (!wire.IsReading()) return;

  x = Signed(cx / kScale, sx);
  y = Signed(cy / kScale, sy);
  z = Signed(cz / kScale, sz);
  // Clamped components can sum past 1, as x = y = 1 does; a negative rest counts as 0, since its
  // root would be not-a-number.
  const double rest = 1.0 - double{x * x} - double{y * y} - double{z * z};
  w = Signed(static_cast<float>(std::sqrt(std::max(rest, 0.0))), sw);
}

}  // namespace pelluna
