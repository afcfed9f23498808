/*
 * Places a sprite anew in each Update that finds a main camera: it takes the camera's rotation,
 * derives a scale from the distance between them and moves to the reference position plus the
 * scaled offset. Until then it waits where OnCreate put it.
 */
#include "client/shell/followers/SpriteObjectFollower.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace pelluna {
namespace {

constexpr Vector3 kOutOfSight{-100, -100, -100};

}  // namespace

PELLUNA_COMPONENT(SpriteObjectFollower);

void SpriteObjectFollower::Describe(Type<SpriteObjectFollower>& type) {
  using Self = SpriteObjectFollower;
  type.Field("offset", &Self::offset).Field("minMaxScale", &Self::minMaxScale).Field("scaleFactor", &Self::scaleFactor);
  type.Field("referencePosition", &Self::referencePosition);
}

void SpriteObjectFollower::OnCreate() { Object()->SetPosition(kOutOfSight); }

void SpriteObjectFollower::Update() {
  if (!referencePosition) return Destroy(Object());
  const Weak<Camera> camera = Camera::Main();
  if (!camera) return;
  Object()->SetRotation(camera->Object()->Rotation());
  const float distance = Vector3::Distance(Object()->Position(), camera->Object()->Position());
  // With minMaxScale (1, 3) and scaleFactor 0.1, a distance of 50 gives 5, held to 3.
  const float scale = std::max(minMaxScale.x, std::min(minMaxScale.y, distance * scaleFactor));
  Object()->SetLocalScale(Vector3::One() * scale);
  Object()->SetPosition(referencePosition->Position() + offset * scale);
}

}  // namespace pelluna
