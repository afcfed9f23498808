/*
 * A press keeps the pointer's event, and each update while it is held turns the target by the way
 * that its position has moved since the last one.
 */
#include "client/shell/followers/MouseDragToRotate.h"

#include <utility>

#include "engine/ui/pointer/PointerEvent.h"

namespace pelluna {
namespace {

constexpr float kDegreesPerPixel = 0.4f;

}  // namespace

PELLUNA_COMPONENT(MouseDragToRotate);

void MouseDragToRotate::Describe(Type<MouseDragToRotate>& type) {
  using Self = MouseDragToRotate;
  type.Field("target", &Self::target).Field("isPaused", &Self::isPaused);
  type.Operation("SetTarget", &Self::SetTarget).Operation("PauseRotation", &Self::PauseRotation);
}

void MouseDragToRotate::OnPointerDown(const Ref<PointerEvent>& event) {
  pointer = event;
  // Starts from the press, so that the first update does not turn by the distance from an earlier
  // drag.
  mouseReference = event->position;
}

void MouseDragToRotate::Update() {
  if (!pointer || isPaused) return;
  // The exchange stores the new position as it hands back the old, so no movement counts twice.
  // Moving by (10, 5) turns it -6 degrees.
  const Vector2 moved = pointer->position - std::exchange(mouseReference, pointer->position);
  (target ? target : Object())->Rotate({0, -(moved.x + moved.y) * kDegreesPerPixel, 0});
}

}  // namespace pelluna
