/*
 * Works out a heading from the pointer's offset to the screen's middle on each update, then takes
 * it at once or eases towards it.
 */
#include "client/shell/followers/FaceMouse.h"

#include <algorithm>
#include <cmath>

#include "core/math/Vector2.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Time.h"

namespace pelluna {

PELLUNA_COMPONENT(FaceMouse);

void FaceMouse::Describe(Type<FaceMouse>& type) {
  type.Field("doLerp", &FaceMouse::doLerp)
      .Field("yOffset", &FaceMouse::yOffset)
      .Field("lerpStrength", &FaceMouse::lerpStrength);
}

void FaceMouse::Update() {
  const int middleX = Screen::Width() / 2;
  const int middleY = Screen::Height() / 2;
  const Vector2 way = Input::MousePosition() - Vector2(static_cast<float>(middleX), static_cast<float>(middleY));
  // A pointer level with the middle and to its right gives an angle of 0, so the object turns to
  // `yOffset` itself; so does one exactly on the middle.
  const Quaternion target = Quaternion::AngleAxis(yOffset - std::atan2(way.y, way.x) * Math::kRadToDeg, Vector3::Up());
  // The share is capped at 1 so that a long frame lands on the target: at strength 5, 0.02 s
  // covers a tenth of what is left, and 0.2 s or more all of it.
  Object()->SetRotation(
      doLerp ? Quaternion::Lerp(Object()->Rotation(), target, std::min(lerpStrength * Time::Delta(), 1.0f)) : target);
}

}  // namespace pelluna
