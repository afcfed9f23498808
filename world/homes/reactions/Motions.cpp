/*
 * Small per-frame movements for scenery: turning rides, orbiting objects, running textures and
 * footprints. Each component works by itself from its own fields in Update. The ride also depends
 * on mount and unmount messages to count its riders, and the footprints on the position stored at
 * the last print.
 */
#include "world/homes/reactions/Motions.h"

#include <algorithm>
#include <cmath>

#include "core/math/Math.h"
#include "core/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Time.h"

namespace pelluna {
namespace {

void SetOffset(const Weak<Renderer>& renderer, std::string_view texture, Vector2 offset) {
  if (renderer) renderer->GetMaterial()->SetTextureOffset(texture, offset);
}

}  // namespace

PELLUNA_COMPONENT(RotationAnimation);
PELLUNA_COMPONENT(RotateObject);
PELLUNA_COMPONENT(ScrollingUV);
PELLUNA_COMPONENT(UVOffset);
PELLUNA_COMPONENT(FootprintSwitch);

void RotationAnimation::Describe(Type<RotationAnimation>& type) {
  using Self = RotationAnimation;
  type.Field("rotationSpeed", &Self::rotationSpeed).Operation("OnMounted", &Self::OnMounted);
  type.Operation("OnUnMounted", &Self::OnUnMounted).Operation("OnUnmountImmediate", &Self::OnUnmountImmediate);
}

void RotationAnimation::OnUnMounted() {
  // The floor at zero keeps a surplus unmount from cancelling out a later rider.
  count = std::max(count - 1, 0);
  // Once the last rider is off, the next ride starts from a standstill again.
  if (count == 0) yRotationAngle = 0;
}

void RotationAnimation::Update() {
  if (count == 0) return;
  // An angle of 361 equals 1, so from 0 the difference is 1 and the step eases towards that. With
  // a speed of 1 and frames of 0.02 seconds it grows to 0.02, then to 0.0396.
  yRotationAngle += Math::DeltaAngle(yRotationAngle, 361) * Math::Clamp01(Time::Delta() * rotationSpeed);
  Object()->Rotate(Vector3::Up(), yRotationAngle);
  if (yRotationAngle >= 360) yRotationAngle = 0;
}

void RotateObject::Describe(Type<RotateObject>& type) {
  using Self = RotateObject;
  type.Field("orbitCenter", &Self::orbitCenter).Field("rotationDirection", &Self::rotationDirection);
  type.Field("convertedTime", &Self::convertedTime).Field("smoothTime", &Self::smoothTime);
}

void RotateObject::Update() {
  // With the default smoothTime of 0 the object stands still; 0.1 would give 0.1 * 200 = 20
  // degrees a second.
  if (orbitCenter)
    Object()->RotateAround(orbitCenter->Position(), rotationDirection, Time::Delta() * smoothTime * convertedTime);
}

void ScrollingUV::Describe(Type<ScrollingUV>& type) {
  using Self = ScrollingUV;
  type.Field("scrollSpeed", &Self::scrollSpeed);
}

void ScrollingUV::Update() { SetOffset(GetComponent<Renderer>(), "_EmissionMap", {-Time::Now() * scrollSpeed, 0}); }

void UVOffset::Describe(Type<UVOffset>& type) {
  using Self = UVOffset;
  type.Field("xScrollSpeed", &Self::xScrollSpeed).Field("yScrollSpeed", &Self::yScrollSpeed);
}

void UVOffset::Update() {
  // Dropping the whole part keeps the offset below 1, and on a repeating texture the jump does not
  // show: at 25 seconds a speed of 0.1 gives 2.5, which becomes 0.5.
  SetOffset(GetComponent<Renderer>(), "_MainTex",
            {std::fmod(Time::Now() * xScrollSpeed, 1.0f), std::fmod(Time::Now() * yScrollSpeed, 1.0f)});
}

void FootprintSwitch::Describe(Type<FootprintSwitch>& type) {
  using Self = FootprintSwitch;
  type.Field("system", &Self::system).Field("delta", &Self::delta);
  type.Field("gap", &Self::gap).Field("dir", &Self::dir);
}

void FootprintSwitch::Update() {
  const Vector3 position = Object()->Position();
  // The distance is measured from the last print and not from the last frame, so slow steps add up
  // until they exceed delta.
  if (!system || Vector3::Distance(lastEmit, position) <= delta) return;
  system->rotation = Object()->EulerAngles().y;
  // By default the first print lands 0.5 to the right and, as dir changes sign, the next 0.5 to
  // the left.
  system->EmitAt(position + Object()->Right() * gap * dir);
  dir = -dir;
  lastEmit = position;
}

}  // namespace pelluna
