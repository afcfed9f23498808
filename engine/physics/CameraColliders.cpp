#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/cameras/VirtualCamera.h"

namespace pelluna {
namespace {

/// How far the line from `from` along `way` runs inside `block` before it leaves it; 0 where it never enters it.
float RunInside(const Collider& block, Vector3 from, Vector3 way) {
  const Bounds bounds = block.GetBounds();
  const float beyond = Vector3::Distance(from, bounds.center) + bounds.Size().Magnitude() + 1;
  const std::optional<RayHit> back = block.Raycast(Ray(from + way * beyond, -way), beyond);
  return back ? beyond - back->distance : 0;
}

/// What stands between a virtual camera and the point that it watches: the colliders on the layer CameraCollider,
/// which scenery carries round what it draws so that the camera stops short of it. They are triggers, so that they
/// stand in nobody else's way and take no part in the ground that pets walk on.
std::optional<float> Met(Vector3 from, Vector3 to, float radius) {
  const Vector3 line = to - from;
  const float length = line.Magnitude();
  if (length <= 0) return std::nullopt;
  const Vector3 way = line / length;
  const QueryFilter blocks(Layer::Mask(Layer::kCameraCollider), Triggers::Include);
  // A cast misses what it starts in, and a pet on the mat before a door stands inside the house's block. Heading out
  // of it by its nearer side, the camera passes nothing of the house; heading deeper, it would pass through the walls.
  for (const Weak<Collider>& block : Physics::OverlapSphere(from, radius, blocks)) {
    if (RunInside(*block, from, way) > RunInside(*block, from, -way)) return 0.0f;
  }
  const std::optional<RayHit> hit = Physics::SphereCast(Ray(from, way), radius, length, blocks);
  if (!hit) return std::nullopt;
  return hit->distance;
}

const bool kAnswers = (VirtualCamera::SetSightCheck(&Met), true);

}  // namespace
}  // namespace pelluna
