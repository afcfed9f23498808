/*
 * Draws repeatable random numbers from one 64-bit state, which NextBits advances a step at a time.
 * The other draws are built on NextBits, so adding, dropping or reordering a call changes what
 * comes after it. The circle and sphere draws retry until a point fits and so use a varying number
 * of steps.
 */
#include "core/math/Random.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <random>

namespace pelluna {

Random::Random() : Random(Shared().NextBits()) {}

Random& Random::Shared() {
  // One generator per thread needs no lock, but seeding it leaves those of other threads as they
  // were.
  thread_local Random shared(std::random_device{}());
  return shared;
}

void Random::Seed(int64_t seed) {
  state = 0;
  NextBits();
  state += static_cast<uint64_t>(seed);
  // Without this step, neighbouring seeds would start from states 1 apart, whose high bits, which
  // NextBits reads, mostly agree.
  NextBits();
}

uint32_t Random::NextBits() {
  constexpr uint64_t kMultiplier = 6364136223846793005u;
  constexpr uint64_t kIncrement = 109;
  const uint64_t old = std::exchange(state, state * kMultiplier + kIncrement);
  // The output is mixed from the old state, whose top 5 bits choose a rotation of 0 to 31.
  return std::rotr(static_cast<uint32_t>((old >> 18 ^ old) >> 27), static_cast<int>(old >> 59));
}

double Random::NextDouble() { return NextBits() * 0x1p-32; }

// 24 bits fit a float exactly, so the largest draw gives exactly 1.
float Random::Value() { return static_cast<float>(NextBits() >> 8) / static_cast<float>(0xFFFFFF); }

int Random::Range(int from, int to) {
  // 64 bits hold the width even from INT_MIN to INT_MAX. For Range(5, 8), a draw of 0x80000000
  // gives 1.5, cut to 1, and so 6.
  const auto width = static_cast<uint64_t>(std::abs(int64_t{to} - from));
  const auto step = static_cast<int64_t>(NextBits() * width >> 32);
  return static_cast<int>(from <= to ? from + step : from - step);
}

float Random::Range(float from, float to) {
  const float value = from + (to - from) * Value();
  // Rounding in the line above could pass an end.
  return std::clamp(value, std::min(from, to), std::max(from, to));
}

Vector2 Random::InsideUnitCircle() {
  while (true) {
    const Vector2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (point.x * point.x + point.y * point.y <= 1) return point;
  }
}

Vector3 Random::InsideUnitSphere() {
  while (true) {
    const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (Vector3::Dot(point, point) <= 1) return point;
  }
}

Vector3 Random::OnUnitSphere() {
  while (true) {
    const Vector3 point = InsideUnitSphere();
    // Points close to the centre are drawn again, as too little precision is left in their
    // direction.
    if (Vector3::Dot(point, point) > 1e-4f) return point.Normalized();
  }
}

}  // namespace pelluna
