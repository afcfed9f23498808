/*
 * Tests a point against a polygon by the even-odd rule.
 */
#include "world/quests/spawning/PolygonShape.h"

#include "engine/scene/SceneObject.h"

namespace pelluna {

PELLUNA_COMPONENT(PolygonShape);

void PolygonShape::Describe(Type<PolygonShape>& type) { type.Field("controlPoints", &PolygonShape::controlPoints); }

bool PolygonShape::Contains(float x, float z) const {
  const Vector3 origin = Object()->Position();
  // No points means no crossings, and so false.
  const int count = controlPoints.Count();
  int crossings = 0;
  for (int i = 0; i < count; ++i) {
    const Vector3 a = controlPoints[i] + origin;
    const Vector3 b = controlPoints[(i + 1) % count] + origin;
    // The start is the end with the smaller x; on equal x, the later point.
    const Vector3 start = a.x < b.x ? a : b;
    const Vector3 end = a.x < b.x ? b : a;
    if (start.x == end.x) {
      if (z >= std::min(start.z, end.z) && z <= std::max(start.z, end.z) && x <= start.x) ++crossings;
      continue;
    }
    // A level edge would divide by zero below.
    if (start.z == end.z) continue;
    // Where the edge meets the line of the ray: from (0, 0) to (4, 2), z = 1 gives 0 + 1 * 4 / 2 =
    // 2, a crossing for x below 2.
    const float xi = start.x + (z - start.z) * (end.x - start.x) / (end.z - start.z);
    if (xi >= start.x && xi <= end.x && xi > x) ++crossings;
  }
  return crossings % 2 == 1;
}

}  // namespace pelluna
