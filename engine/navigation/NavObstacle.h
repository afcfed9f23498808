#pragma once

#include "core/text/Enum.h"
#include "engine/scene/Component.h"

namespace pelluna {

PELLUNA_ENUM(NavObstacleShape, Box, Cylinder);

/// Something to walk around, which may come, move and go with no new build of the surface.
class NavObstacle : public Component {
 public:
  static void Describe(Type<NavObstacle>& type);

  /// In the object's space. A cylinder stands upright, as wide as the larger of x and z.
  Vector3 Size() const { return size; }
  void SetSize(Vector3 value);
  Vector3 Center() const { return center; }
  void SetCenter(Vector3 value);
  NavObstacleShape Shape() const { return shape; }
  void SetShape(NavObstacleShape value);
  /// A carving obstacle cuts a hole in the mesh. Any other is only dodged by agents with avoidance.
  bool IsCarving() const { return carving; }
  void SetCarving(bool value);

  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChanged() override;

 private:
  void NoteChange();

  Vector3 size = Vector3::One();
  Vector3 center;
  NavObstacleShape shape = NavObstacleShape::Box;
  bool carving = true;
};

}  // namespace pelluna
