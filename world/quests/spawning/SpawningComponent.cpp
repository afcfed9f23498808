/*
 * Samples a rectangle around the object at creation and keeps a child object for each grid point
 * that passes the polygon test. GetItemAtIndex later turns a number into one of those children, so
 * the order in which MakePoints adds them decides which point a number means.
 */
#include "world/quests/spawning/SpawningComponent.h"

#include "core/diagnostics/Log.h"
#include "protocol/model/geometry/PlxObjectPosition.h"
#include "world/quests/spawning/PolygonShape.h"

namespace pelluna {

PELLUNA_COMPONENT(SpawningComponent);

void SpawningComponent::Describe(Type<SpawningComponent>& type) {
  using Self = SpawningComponent;
  type.Field("inclusions", &Self::inclusions).Field("exclusions", &Self::exclusions);
  type.Field("samplingXStart", &Self::samplingXStart)
      .Field("samplingXEnd", &Self::samplingXEnd)
      .Field("samplingXIncrement", &Self::samplingXIncrement);
  type.Field("samplingZStart", &Self::samplingZStart)
      .Field("samplingZEnd", &Self::samplingZEnd)
      .Field("samplingZIncrement", &Self::samplingZIncrement);
}

void SpawningComponent::OnCreate() { MakePoints(); }

bool SpawningComponent::IsValidPoint(float x, float z) const {
  const auto inside = [x, z](const Weak<PolygonShape>& shape) { return shape && shape->Contains(x, z); };
  // Without an inclusion no point is valid, and an exclusion wins over an inclusion.
  return inclusions && inclusions.Any(inside) && !(exclusions && exclusions.Any(inside));
}

void SpawningComponent::MakePoints() {
  validPositions = List<Weak<SceneObject>>::Create();
  // A step that does not move on would never end the walk.
  if (!(samplingXIncrement > 0) || !(samplingZIncrement > 0)) {
    Log::Warning("{} has a sampling step of 0 or less, and so no spawn points", Object()->Path());
    return;
  }
  const Vector3 origin = Object()->Position();
  // The end is left out: origin 10, start 0, end 3 and step 1 give 10, 11 and 12.
  for (float x = origin.x + samplingXStart; x < origin.x + samplingXEnd; x += samplingXIncrement) {
    // z runs through fully for each x, so swapping the loops or changing the grid renumbers the
    // points.
    for (float z = origin.z + samplingZStart; z < origin.z + samplingZEnd; z += samplingZIncrement) {
      if (!IsValidPoint(x, z)) continue;
      const auto point = SceneObject::Create("SpawnPoint");
      point->SetPosition({x, origin.y, z});
      point->SetParent(Object(), Keep::World);
      validPositions.Add(point);
    }
  }
}

Weak<SceneObject> SpawningComponent::GetItemAtIndex(const PlxObjectPosition& index) const {
  if (validPositions.IsEmpty() || index.y < 0) return nullptr;
  // With 5 points, 7 gives the one at 2; the check above keeps the divisor from being 0.
  return validPositions[index.y % validPositions.Count()];
}

}  // namespace pelluna
