#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// A way between two points of the mesh, as through a door. It may come, move and go with no new build of the surface.
class NavLink : public Component {
 public:
  /// Between the ends, along x and along z.
  static constexpr float kLongest = 8;

  static void Describe(Type<NavLink>& type);

  /// In the object's space, without its scale. Each must be within 0.75 of the mesh.
  Vector3 StartPoint() const { return startPoint; }
  void SetStartPoint(Vector3 value);
  Vector3 EndPoint() const { return endPoint; }
  void SetEndPoint(Vector3 value);
  bool IsTwoWay() const { return twoWay; }
  void SetTwoWay(bool value);

  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChanged() override;

 private:
  void NoteChange();

  Vector3 startPoint{0, 0, -1};
  Vector3 endPoint{0, 0, 1};
  bool twoWay = true;
};

}  // namespace pelluna
