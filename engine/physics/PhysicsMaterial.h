#pragma once

#include "core/text/Enum.h"
#include "engine/scene/Asset.h"

namespace pelluna {

/// How the values of two touching materials become one. Of two different rules, the later in this list wins.
PELLUNA_ENUM(MaterialBlend, Average, Minimum, Multiply, Maximum);

/// How a surface grips and bounces.
class PhysicsMaterial : public Asset {
 public:
  float friction = 0.6f;
  /// From 0 to 1.
  float bounciness = 0;
  MaterialBlend frictionBlend = MaterialBlend::Average;
  MaterialBlend bounceBlend = MaterialBlend::Average;
};

}  // namespace pelluna
