#pragma once

#include <optional>

#include "core/math/Vector3.h"
#include "core/object/Event.h"
#include "core/text/Enum.h"
#include "engine/scene/Component.h"

namespace pelluna {

class UiRect;

/// Where a fitted rectangle sits in the one it fits into, row by row.
PELLUNA_ENUM(Pivot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// Scales a rectangle, keeping its proportions, so that it fits inside another (its parent unless set), and aligns it
/// there. It fits again after every frame, or only once.
class UIScaleFit : public Component {
 public:
  static void Describe(Type<UIScaleFit>& type);

  void OnCreate() override;
  void LateUpdate() override;

  void Execute();
  /// Back to the scale that the object had when this was added.
  void Reset();

  /// Its own rectangle unless another is set.
  Weak<UiRect> TargetTransform();
  void SetTargetTransform(const Weak<UiRect>& value) { targetTransform = value; }

  Weak<UiRect> parentRectTransform;
  Pivot contentPivot = Pivot::Center;
  bool runOnlyOnce = false;
  /// Each part of the scale stays at or below it; none at 0 or less.
  float maxScale = 0;
  Event<Vector3> onScaleChange;

 private:
  Weak<UiRect> targetTransform;
  Vector3 scale{1, 1, 1};
  std::optional<Vector3> lastScale;
};

}  // namespace pelluna
