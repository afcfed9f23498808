#pragma once

#include "engine/ui/UiComponent.h"

namespace pelluna {

/// Inside and Cover go by the room that the object's anchors give it.
PELLUNA_ENUM(AspectMode, Inside, Cover, HeightFromWidth, WidthFromHeight);

/// Keeps its object's width and height in a ratio.
class AspectFitter final : public UiComponent {
 public:
  static void Describe(Type<AspectFitter>& type);

  /// Width over height.
  float Ratio() const { return ratio; }
  void SetRatio(float value);
  AspectMode Mode() const { return mode; }
  void SetMode(AspectMode value);

  void FitSelf() override;
  std::optional<float> ContentHeight(float width) const override;

 private:
  float ratio = 1;
  AspectMode mode = AspectMode::Inside;
};

}  // namespace pelluna
