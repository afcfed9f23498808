#pragma once

#include <LinearMath/btTransform.h>

#include "engine/scene/SceneObject.h"

// The formulas of mechanics are the same in left- and right-handed space, so no axis is flipped.

namespace pelluna::physics {

inline btVector3 ToBullet(Vector3 vector) { return {vector.x, vector.y, vector.z}; }
inline Vector3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }
inline Quaternion FromBullet(const btQuaternion& turn) { return {turn.x(), turn.y(), turn.z(), turn.w()}; }

inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
  const Quaternion turn = rotation.Normalized();
  return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(position));
}

inline btTransform PoseOf(const SceneObject& object) { return ToBullet(object.Position(), object.Rotation()); }

}  // namespace pelluna::physics
