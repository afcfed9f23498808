#pragma once

#include <optional>

#include "core/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace pelluna {

class UiRect;

/// Moves the edges of a dock, so that a panel can take room from it and give it back.
class DockWidthController : public Component {
 public:
  static void Describe(Type<DockWidthController>& type);

  /// Begins at the end of the frame, from wherever the edges are. An offset that is left out is the original.
  void Resize(std::optional<Vector2> offsetMin, std::optional<Vector2> offsetMax, float duration);
  void Reset(float duration = 0) { Resize(OriginalMin, OriginalMax, duration); }

  void OnCreate() override;

  Vector2 OriginalMin;
  Vector2 OriginalMax;
  Vector2 TargetMin;
  Vector2 TargetMax;

 private:
  Routine MoveEdges(float duration);

  Weak<UiRect> target;
  Tween tween;
  RoutineHandle routine;
};

}  // namespace pelluna
