#include "engine/tween/Ease.h"

#include <cmath>

#include "core/math/Math.h"
#include "engine/scene/Curve.h"

namespace pelluna {
namespace {

using Math::kPi;

/// A ball dropped from 0 onto 1: one fall, then three arcs, each a quarter as high as the one before.
float Bounces(float t) {
  const float x = t * 2.75f;
  const auto arc = [x](float middle, float height) { return (x - middle) * (x - middle) + 1 - height; };
  if (x < 1) return x * x;
  if (x < 2) return arc(1.5f, 1.0f / 4);
  if (x < 2.5f) return arc(2.25f, 1.0f / 16);
  return arc(2.625f, 1.0f / 64);
}

/// The ease-in form of the family that `first` heads.
float In(Ease first, float t) {
  constexpr float kOvershoot = 1.70158f;  // Pulls back by a tenth.
  constexpr float kElasticPeriod = 0.3f;
  switch (first) {
    case Ease::InQuad: return t * t;
    case Ease::InCubic: return t * t * t;
    case Ease::InQuart: return t * t * t * t;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::InExpo: return std::exp2(10 * (t - 1));
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::InBack: return t * t * (t + kOvershoot * (t - 1));
    case Ease::InBounce: return 1 - Bounces(1 - t);
    default: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
  }
}

float Punch(float t) {
  static const Curve curve = {{0, 0, 0, 10}, {0.15f, 1}, {0.4f, -0.25f}, {0.62f, 0.08f}, {0.82f, -0.02f}, {1, 0}};
  return curve.Evaluate(t);
}

}  // namespace

float Eased(Ease ease, float t) {
  if (!(t > 0)) return 0;
  if (t >= 1) return ease == Ease::Punch || ease == Ease::Shake ? 0 : 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::Spring: return 1 - (1 - t) * (1 - t) * std::cos(4.5f * kPi * t * t);
    case Ease::Punch: return Punch(t);
    case Ease::Shake: return std::sin(2 * kPi * t);
    default: break;
  }
  // The families are declared in threes: in, out, in and out.
  const int form = (static_cast<int>(ease) - static_cast<int>(Ease::InQuad)) % 3;
  const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
  if (form == 0) return In(family, t);
  if (form == 1) return 1 - In(family, 1 - t);
  return t < 0.5f ? In(family, 2 * t) / 2 : 1 - In(family, 2 - 2 * t) / 2;
}

}  // namespace pelluna
