#pragma once

#include "engine/render/Renderer.h"

namespace pelluna {

/// Draws a ribbon through points, turned towards the viewer. A texture runs once along its length.
class LineRenderer : public Renderer {
 public:
  static void Describe(Type<LineRenderer>& type);

  Color GetColor() const override { return color; }
  void SetColor(Color value) override { color = value; }
  Bounds LocalBounds() const override { return WorldBounds().Transformed(Object()->InverseWorldMatrix()); }
  Bounds WorldBounds() const override;

  std::vector<Vector3> points;
  bool worldSpace = false;
  bool loop = false;
  /// In world units, or in the units of the canvas that it lies on.
  float width = 0.1f;
  Color color = Color::White();
  /// Where these are not given, the line is the same all along.
  std::optional<float> endWidth;
  std::optional<Color> endColor;

 protected:
  void Submit(DrawQueue& queue) override;

 private:
  std::vector<Vector3> WorldPoints() const;
};

}  // namespace pelluna
