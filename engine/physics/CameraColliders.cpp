#include "engine/physics/Physics.h"
#include "engine/render/cameras/VirtualCamera.h"

namespace pelluna {
namespace {

/// What stands between a virtual camera and the point that it watches: the colliders on the layer CameraCollider,
/// which scenery carries round what it draws so that the camera stops short of it. They are triggers, so that they
/// stand in nobody else's way and take no part in the ground that pets walk on.
std::optional<float> Met(Vector3 from, Vector3 to, float radius) {
  const Vector3 line = to - from;
  const float length = line.Magnitude();
  if (length <= 0) return std::nullopt;
  const std::optional<RayHit> hit = Physics::SphereCast(
      Ray(from, line / length), radius, length, QueryFilter(Layer::Mask(Layer::kCameraCollider), Triggers::Include));
  if (!hit) return std::nullopt;
  return hit->distance;
}

const bool kAnswers = (VirtualCamera::SetSightCheck(&Met), true);

}  // namespace
}  // namespace pelluna
