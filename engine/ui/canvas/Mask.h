#pragma once

#include "engine/ui/UiComponent.h"

namespace pelluna {

/// What is below a mask shows inside its Rectangle, inside the shape of its object's Graphic, or, for a Hole, only
/// outside that shape. The graphic of a hole is itself neither drawn nor hit.
PELLUNA_ENUM(MaskShape, Rectangle, Graphic, Hole);

/// Limits where the objects below it are drawn and hit. Hit tests go by the rectangle, whatever the shape.
class Mask final : public UiComponent {
 public:
  static void Describe(Type<Mask>& type);

  MaskShape Shape() const { return shape; }
  void SetShape(MaskShape value);

 private:
  MaskShape shape = MaskShape::Rectangle;
};

}  // namespace pelluna
