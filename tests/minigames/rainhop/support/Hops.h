#pragma once

#include <cmath>

#include "minigames/rainhop/model/Pond.h"

namespace pelluna::RainHop {

/// Hops onto `target` with the aim and the power that land nearest its middle, trying angles from 10 to 70 degrees
/// and powers from 0.26 to 0.9 at the steps given. Where none lands within 0.7 of its half width, there is no hop.
inline bool HopTo(Pond& pond, const Piece& target, float degreeStep, float fillStep) {
  const Point at = pond.frog.position;
  const float dx = target.x - at.x, dy = target.y + Pond::kFeet - at.y;
  float best = 1e9f, bestAngle = 0, bestFill = 0;
  for (float degrees = 10; degrees <= 70; degrees += degreeStep) {
    const float rad = degrees * 3.14159265f / 180;
    const Point direction{std::sin(rad), std::cos(rad)};
    for (float fill = 0.26f; fill <= 0.9f; fill += fillStep) {
      const float k = fill <= 0.55f ? 1.3f : fill < 0.7f ? 1.22f : 1;
      const float speed = fill * pond.jumpForce * k / Pond::kMass;
      float x = 0, y = 0, vx = speed * direction.x, vy = speed * direction.y;
      for (int step = 0; step < 400; ++step) {
        vy -= Pond::kGravity * Pond::kStep;
        x += vx * Pond::kStep;
        const float before = y;
        y += vy * Pond::kStep;
        if (vy <= 0 && y <= dy && before >= dy - 0.5f) {
          if (std::abs(x - dx) < best) best = std::abs(x - dx), bestAngle = rad, bestFill = fill;
          break;
        }
      }
    }
  }
  if (best > target.halfWidth * 0.7f) return false;
  pond.frog.fillamount = bestFill;
  pond.Jump({at.x + std::sin(bestAngle), at.y + std::cos(bestAngle)});
  return true;
}

}  // namespace pelluna::RainHop
