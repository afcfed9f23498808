/*
 * Declares a guided path step whose behaviour lives in content: the name selects it, the events do
 * its work.
 */
#pragma once

#include "client/account/guidance/IDestination.h"
#include "engine/scene/BoundEvent.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

/// A step of a guided path that content names and wires up.
class GenericDestination : public BaseController, public IDestination {
 public:
  static void Describe(Type<GenericDestination>& type);

  bool DestinationFound(const Ref<Destination>& destination) override;
  Routine Execute(List<Ref<Destination>> path, Ref<Destination> destination) override;
  Routine Tutorial(List<Ref<Destination>> path, Ref<Destination> destination, Ref<PointerEvent> pointerData) override;

  // Must equal the destination's name exactly for DestinationFound to accept it.
  String destinationName;
  // In seconds, for the player's path and the tutorial alike.
  float executionDelay = 0;
  BoundEvent<> OnExecute;
  BoundEvent<> OnTutorial;

 private:
  Routine TakeStep(bool inTutorial);
};

}  // namespace pelluna
