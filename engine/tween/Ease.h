#pragma once

#include "core/text/Enum.h"

namespace pelluna {

// clang-format off
/// How a change is spread over its time. All go from 0 to 1, except Punch (out to 1 and wobbling back to 0) and
/// Shake (to 1, to -1, and back to 0).
PELLUNA_ENUM(Ease, Linear,
             InQuad, OutQuad, InOutQuad,
             InCubic, OutCubic, InOutCubic,
             InQuart, OutQuart, InOutQuart,
             InQuint, OutQuint, InOutQuint,
             InSine, OutSine, InOutSine,
             InExpo, OutExpo, InOutExpo,
             InCirc, OutCirc, InOutCirc,
             InBack, OutBack, InOutBack,
             InBounce, OutBounce, InOutBounce,
             InElastic, OutElastic, InOutElastic,
             Spring, Punch, Shake);
// clang-format on

/// `t` is clamped to 0..1. The results at both ends are exact.
float Eased(Ease ease, float t);

}  // namespace pelluna
