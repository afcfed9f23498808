/*
 * Turns a screen point into pointer hits by casting a ray from the camera on the same object
 * through the physics world. It is registered with Pointers only while enabled, and adds nothing
 * if the camera is missing, inactive or does not cover the point.
 */
#include "engine/physics/ColliderPicker.h"

#include "engine/render/Camera.h"
#include "engine/ui/pointer/Pointers.h"

namespace pelluna {

PELLUNA_COMPONENT(ColliderPicker);

void ColliderPicker::Describe(Type<ColliderPicker>& type) {
  type.Field("layers", &ColliderPicker::layers).Field("passThrough", &ColliderPicker::passThrough);
}

void ColliderPicker::CollectHits(Vector2 screenPoint, std::vector<PointerHit>& hits) {
  const Weak<Camera> camera = GetComponent<Camera>();
  if (!camera || !camera->IsActiveAndEnabled() || !camera->PixelRect().Contains(screenPoint)) return;
  const Ray ray = camera->ScreenPointToRay(screenPoint);
  // The clip range is measured along the camera's forward, so a slanted ray must go further: with
  // a unit direction 60 degrees off, the dot product is 0.5 and a range of 100 becomes 200.
  const float length = (camera->farClip - camera->nearClip) / Vector3::Dot(ray.direction, Object()->Forward());
  for (const RayHit& hit : Physics::RaycastAll(ray, length, layers & ~passThrough & camera->cullingMask)) {
    hits.push_back({.object = hit.object,
                    .source = this,
                    .camera = camera,
                    .screenPosition = screenPoint,
                    .worldPosition = hit.point,
                    .worldNormal = hit.normal,
                    .distance = hit.distance});
  }
}

void ColliderPicker::OnEnable() { Pointers::AddSource(this); }
void ColliderPicker::OnDisable() { Pointers::RemoveSource(this); }

}  // namespace pelluna
