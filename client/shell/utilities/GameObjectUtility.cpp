/*
 * Helpers that search and clear object trees and measure distances.
 */
#include "client/shell/utilities/GameObjectUtility.h"

#include "core/math/Vector2.h"

namespace pelluna {

Weak<SceneObject> GameObjectUtility::FindChild(const Weak<SceneObject>& parent, const String& name) {
  // An inactive object hides its whole subtree from the search, even children that are active
  // themselves.
  if (!parent || !parent->IsActiveSelf()) return nullptr;
  if (parent->Name() == name) return parent;
  for (const Ref<SceneObject>& child : parent->ChildList()) {
    if (const Weak<SceneObject> found = FindChild(child, name)) return found;
  }
  return nullptr;
}

float GameObjectUtility::GetPathTotalDistance(const List<Vector3>& points) {
  float total = 0;
  // Adds up the legs: (0,0,0), (3,0,4), (3,0,10) gives 5 + 6 = 11. Fewer than two points give 0.
  for (int i = 1; i < points.Count(); ++i) total += Vector3::Distance(points[i - 1], points[i]);
  return total;
}

float GameObjectUtility::GetXZDistance(Vector3 a, Vector3 b) { return Vector2::Distance({a.x, a.z}, {b.x, b.z}); }

void GameObjectUtility::DestroyChildrens(const Weak<SceneObject>& parent, const List<Weak<SceneObject>>& keep) {
  for (const Weak<SceneObject>& child : parent->Children()) {
    // Only direct children are compared with the list.
    if (!keep.Contains(child)) Destroy(child);
  }
}

}  // namespace pelluna
