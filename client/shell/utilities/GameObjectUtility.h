#pragma once

#include "core/collections/List.h"
#include "core/math/Vector3.h"
#include "core/object/Ref.h"
#include "core/text/String.h"
#include "engine/scene/SceneObject.h"

namespace pelluna {

namespace GameObjectUtility {

/// The first active object of that name, depth first and beginning with `parent` itself.
Weak<SceneObject> FindChild(const Weak<SceneObject>& parent, const String& name);
inline void SetLayerRecursively(const Weak<SceneObject>& object, int layer) { object->SetLayerWithChildren(layer); }
float GetPathTotalDistance(const List<Vector3>& points);
/// Heights are ignored.
float GetXZDistance(Vector3 a, Vector3 b);
void DestroyChildrens(const Weak<SceneObject>& parent, const List<Weak<SceneObject>>& keep = {});

}  // namespace GameObjectUtility

}  // namespace pelluna
