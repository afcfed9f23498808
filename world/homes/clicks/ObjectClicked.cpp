/*
 * Passes a press upwards as a message and leaves the event unused.
 */
#include "world/homes/clicks/ObjectClicked.h"

namespace pelluna {

PELLUNA_COMPONENT(ObjectClicked);

void ObjectClicked::OnPointerDown(const Ref<PointerEvent>&) { Object()->SendUp("ObjectClicked"); }

}  // namespace pelluna
