/*
 * Flies a label from its resting place to a destination and hides it on arrival. SetData puts the
 * label at the remembered place, shows it and starts a one-second tween after the delay; OnMoveEnd
 * then reports the end and deactivates the object. The resting place is recorded once and restored
 * on disabling, so repeated flights start from the same point. A second component here just fills
 * two labels with a reason and a score.
 */
#include "world/pets/panels/HEHAwardController.h"

#include "core/text/Text.h"
#include "engine/ui/graphics/Label.h"

namespace pelluna {

PELLUNA_COMPONENT(HEHAwardController);
PELLUNA_COMPONENT(FamilyScoreReason);

void HEHAwardController::Describe(Type<HEHAwardController>& type) {
  type.Field("textField", &HEHAwardController::textField);
}

void HEHAwardController::OnCreate() { RememberPlace(); }

void HEHAwardController::RememberPlace() {
  // Only the first call records the position. A later one could come in mid-flight and would take
  // a point on the way for the resting place.
  if (std::exchange(placeKnown, true)) return;
  initialPosition = Object()->LocalPosition();
}

void HEHAwardController::OnDisable() {
  if (Object()) Object()->SetLocalPosition(initialPosition);
}

void HEHAwardController::SetData(float delay, int value, Vector3 destination, const CallbackDelegate<>& onEnd,
                                 const CallbackDelegate<>& onStart) {
  onAnimationEnd = onEnd;
  onAnimationStart = onStart;
  // A label that starts hidden is created only as it is first shown, below: its place must be known before it is set.
  RememberPlace();
  Object()->SetLocalPosition(initialPosition);
  // The start callback runs during this call, before the delay has passed, not when the label
  // begins to move.
  if (onAnimationStart) onAnimationStart();
  Object()->SetActive(true);
  if (textField) textField->SetText(value);
  // A tween left from an earlier flight would pull at the same position, and its completion would
  // hide the label too early.
  Tween::Cancel(Object());
  Tween::MoveLocal(Object(), destination, 1).SetDelay(delay).OnComplete(this, &HEHAwardController::OnMoveEnd);
}

void HEHAwardController::OnMoveEnd() {
  // The callback runs while the label is still active; hiding comes last.
  if (onAnimationEnd) onAnimationEnd();
  Object()->SetActive(false);
}

void FamilyScoreReason::Describe(Type<FamilyScoreReason>& type) {
  type.Field("reason", &FamilyScoreReason::reason).Field("score", &FamilyScoreReason::score);
}

void FamilyScoreReason::SetData(int value, const String& reasonText) {
  // Underscores become spaces for display, so "good_care" reads "good care".
  if (reason) reason->SetText(Text::Replace(reasonText, "_", " "));
  if (score) score->SetText(value);
}

}  // namespace pelluna
