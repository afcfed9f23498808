#pragma once

#include "core/collections/List.h"
#include "engine/scene/Component.h"

namespace pelluna {

class PlxObjectPosition;
class PolygonShape;

/// Turns a rectangle of the ground into a grid of spawn points, those inside the inclusions and outside the
/// exclusions. A group game parents its collectibles under them, and the server picks them by number.
class SpawningComponent : public Component {
 public:
  static void Describe(Type<SpawningComponent>& type);

  /// The point at `index.y`, counted round. None when there are no points, or for a negative number.
  Weak<SceneObject> GetItemAtIndex(const PlxObjectPosition& index) const;
  const List<Weak<SceneObject>>& ValidPositions() const { return validPositions; }
  bool IsValidPoint(float x, float z) const;

  // What the scene sets, before the component is created.
  void SetAreas(List<Weak<PolygonShape>> inside, List<Weak<PolygonShape>> outside) {
    inclusions = std::move(inside);
    exclusions = std::move(outside);
  }
  void SetGridX(float start, float end, float increment) {
    samplingXStart = start, samplingXEnd = end, samplingXIncrement = increment;
  }
  void SetGridZ(float start, float end, float increment) {
    samplingZStart = start, samplingZEnd = end, samplingZIncrement = increment;
  }

  void OnCreate() override;

 private:
  void MakePoints();

  List<Weak<PolygonShape>> inclusions = List<Weak<PolygonShape>>::Create();
  List<Weak<PolygonShape>> exclusions = List<Weak<PolygonShape>>::Create();
  float samplingXStart = 0;
  float samplingXEnd = 0;
  float samplingXIncrement = 1;
  float samplingZStart = 0;
  float samplingZEnd = 0;
  float samplingZIncrement = 1;
  List<Weak<SceneObject>> validPositions = List<Weak<SceneObject>>::Create();
};

}  // namespace pelluna
