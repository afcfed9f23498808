/*
 * A click is marked as used after OnClick is raised, and one that arrives already used is ignored.
 */
#include "client/shell/widgets/OnPointerClickHandler.h"

#include "engine/ui/pointer/PointerEvent.h"
#include "world/homes/editing/EditModeControl.h"

namespace pelluna {

PELLUNA_COMPONENT(OnPointerClickHandler);

void OnPointerClickHandler::OnPointerClick(const Ref<PointerEvent>& event) {
  if (event->used || EditModeControl::EditMode()) return;
  OnClick.Raise();
  event->Use();
}

}  // namespace pelluna
