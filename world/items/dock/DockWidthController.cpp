/*
 * Slides a rectangle's lower and upper offsets to new values, one move at a time, falling back on
 * the offsets recorded at creation.
 */
#include "world/items/dock/DockWidthController.h"

#include "engine/ui/UiRect.h"

namespace pelluna {

PELLUNA_COMPONENT(DockWidthController);

void DockWidthController::Describe(Type<DockWidthController>& type) {
  type.Field("target", &DockWidthController::target);
}

void DockWidthController::OnCreate() {
  if (!target) target = GetComponent<UiRect>();
  if (!target) return;
  OriginalMin = target->LowerOffset();
  OriginalMax = target->UpperOffset();
}

void DockWidthController::Resize(std::optional<Vector2> offsetMin, std::optional<Vector2> offsetMax, float duration) {
  if (!target) return;
  // A running step reads the targets live, so the old move has to end before they change.
  tween.Cancel();
  routine.Stop();
  TargetMin = offsetMin.value_or(OriginalMin);
  TargetMax = offsetMax.value_or(OriginalMax);
  routine = StartRoutine(MoveEdges(duration));
}

Routine DockWidthController::MoveEdges(float duration) {
  co_await FrameEnd();
  if (duration > 0) {
    // The starting offsets are captured once: from 0 towards 100, an amount of 0.25 gives 25.
    const auto step = [this, lower = target->LowerOffset(), upper = target->UpperOffset()](float amount) {
      target->SetOffsets(lower + (TargetMin - lower) * amount, upper + (TargetMax - upper) * amount);
    };
    tween = Tween::Value(this, 0, 1, duration, step).SetEase(Ease::OutCubic);
    co_await tween;
  }
  // With a duration of zero or less this is the whole move.
  target->SetOffsets(TargetMin, TargetMax);
}

}  // namespace pelluna
