/*
 * Flies a "+amount" label from its resting place to a target and back: OnCreate records the place,
 * SetData rewinds to it and schedules Fly, and Fly shows the children for the length of the move.
 */
#include "world/items/awards/HEHAwardController.h"

#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Label.h"

namespace pelluna {

PELLUNA_COMPONENT(HEHAwardController);

void HEHAwardController::Describe(Type<HEHAwardController>& type) { type.Field("text", &HEHAwardController::text); }

void HEHAwardController::OnCreate() { home = Object()->LocalPosition(); }

void HEHAwardController::SetData(float delay, int amount, Vector3 to) {
  destination = to;
  if (text) text->SetText(fmt::format("+{}", amount));
  // A move still running from an earlier call would fight the reset below, so it is stopped first.
  Tween::Cancel(Object());
  Object()->SetLocalPosition(home);
  CallAfter(delay, &HEHAwardController::Fly);
}

void HEHAwardController::Fly() {
  for (const auto& child : Object()->Children()) child->SetActive(true);
  Tween::MoveLocal(Object(), destination, kFlySeconds).SetEase(Ease::OutCubic).OnComplete(this, [this] {
    for (const auto& child : Object()->Children()) child->SetActive(false);
    Object()->SetLocalPosition(home);
  });
}

}  // namespace pelluna
