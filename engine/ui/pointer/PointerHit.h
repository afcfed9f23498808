#pragma once

#include <vector>

#include "core/math/Vector2.h"
#include "core/math/Vector3.h"
#include "core/object/Ref.h"

namespace pelluna {

class Camera;
class PointerHitSource;
class SceneObject;

/// Something that lies under a point of the screen.
struct PointerHit {
  /// None if nothing does.
  Weak<SceneObject> object;
  Weak<PointerHitSource> source;
  /// None on an overlay.
  Weak<Camera> camera;
  Vector2 screenPosition;
  Vector3 worldPosition;
  Vector3 worldNormal;
  float distance = 0;
  /// Among the hits of one camera, higher orders come first, and then shorter distances.
  int order = 0;
  /// A canvas has found it.
  bool isInterface = false;
};

/// A component that finds objects under the pointer, as canvases do. See Pointers::AddSource.
class PointerHitSource {
 public:
  virtual ~PointerHitSource() = default;
  /// Appends its hits; of two that sort alike, the one appended first stays first.
  virtual void CollectHits(Vector2 screenPoint, std::vector<PointerHit>& hits) = 0;
};

}  // namespace pelluna
