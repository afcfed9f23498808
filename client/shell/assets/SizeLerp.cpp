/*
 * Eases the object's scale towards scaleTarget frame by frame, then destroys the component.
 */
#include "client/shell/assets/SizeLerp.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace pelluna {

PELLUNA_COMPONENT(SizeLerp);

Routine SizeLerp::Rescale() {
  constexpr float kSpeed = 5;
  while (Object()->LocalScale() != scaleTarget) {
    // A 0.02 second frame covers a tenth of the remainder; the cap prevents overshooting.
    Object()->SetLocalScale(Vector3::Lerp(Object()->LocalScale(), scaleTarget, std::min(Time::Delta() * kSpeed, 1.0f)));
    co_await FrameEnd();
  }
  Destroy(this);
}

}  // namespace pelluna
