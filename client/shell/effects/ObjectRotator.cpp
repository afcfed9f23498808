#include "client/shell/effects/ObjectRotator.h"

#include "engine/ui/pointer/PointerEvent.h"

namespace pelluna {

PELLUNA_COMPONENT(ObjectRotator);

// About its own upright, so that a model tilted towards the viewer stays tilted so as it turns.
void ObjectRotator::Update() {
  if (!pressed) Object()->Rotate(Vector3::Up(), kDegreesPerFrame, Axes::Own);
}

void ObjectRotator::OnPointerDown(const Ref<PointerEvent>&) { pressed = true; }

void ObjectRotator::OnDrag(const Ref<PointerEvent>& event) {
  Object()->Rotate(Vector3::Up(), -event->delta.x * kDragSensitivity, Axes::Own);
}

}  // namespace pelluna
