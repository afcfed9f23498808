/*
 * Answers a guided path for destinations of the generic type whose name equals destinationName.
 * Execute and Tutorial ignore the path and share one routine: it waits the optional delay, raises
 * the matching event and then reports the step as done.
 */
#include "client/account/guidance/GenericDestination.h"

#include "client/session/settings/Destination.h"
#include "engine/ui/pointer/PointerEvent.h"

namespace pelluna {

PELLUNA_COMPONENT(GenericDestination);

void GenericDestination::Describe(Type<GenericDestination>& type) {
  using Self = GenericDestination;
  type.Field("destinationName", &Self::destinationName).Field("executionDelay", &Self::executionDelay);
  type.Field("OnExecute", &Self::OnExecute).Field("OnTutorial", &Self::OnTutorial);
}

bool GenericDestination::DestinationFound(const Ref<Destination>& destination) {
  return destination->type == Destination::TYPE_GENERIC && destination->name == destinationName;
}

Routine GenericDestination::Execute(List<Ref<Destination>>, Ref<Destination>) { return TakeStep(false); }

Routine GenericDestination::Tutorial(List<Ref<Destination>>, Ref<Destination>, Ref<PointerEvent>) {
  return TakeStep(true);
}

Routine GenericDestination::TakeStep(bool inTutorial) {
  // The routine runs on the path's controller, which may outlive this component.
  const Ref<GenericDestination> self = this;
  // A delay of zero or less skips the wait.
  if (executionDelay > 0) co_await Seconds(executionDelay);
  (inTutorial ? OnTutorial : OnExecute).Raise();
  // Reported after the event is raised, with the default of true, so the path goes on.
  Reached();
}

}  // namespace pelluna
