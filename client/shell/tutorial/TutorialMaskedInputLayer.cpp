/*
 * Keeps the target and the route given to Initialize, and on a click starts the target's tutorial
 * step with them.
 */
#include "client/shell/tutorial/TutorialMaskedInputLayer.h"

#include "client/account/guidance/IDestination.h"
#include "client/session/settings/Destination.h"
#include "engine/ui/pointer/PointerEvent.h"

namespace pelluna {

PELLUNA_COMPONENT(TutorialMaskedInputLayer);

void TutorialMaskedInputLayer::Initialize(const Weak<IDestination>& target, const List<Ref<Destination>>& wholePath,
                                          const Ref<Destination>& next) {
  buttonReference = target;
  path = wholePath;
  nextDestination = next;
}

void TutorialMaskedInputLayer::OnPointerClick(const Ref<PointerEvent>& event) {
  // The reference is weak: once the target is destroyed, or before Initialize, a click does
  // nothing.
  if (buttonReference) StartRoutine(buttonReference->Tutorial(path, nextDestination, event));
}

}  // namespace pelluna
