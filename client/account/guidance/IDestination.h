#pragma once

#include "core/collections/List.h"
#include "core/object/Event.h"
#include "engine/scene/Component.h"

namespace pelluna {

struct Destination;
struct PointerEvent;

/// A component that can be a step of a guided path. See DestinationController.
class IDestination {
 public:
  virtual ~IDestination() = default;

  /// Whether this component is the one meant. It may act already when it answers true.
  virtual bool DestinationFound(const Ref<Destination>& destination) = 0;
  /// Takes the step for the player.
  virtual Routine Execute(List<Ref<Destination>> path, Ref<Destination> destination) = 0;
  /// Takes the step after the player has tapped this component in a tutorial.
  virtual Routine Tutorial(List<Ref<Destination>> path, Ref<Destination> destination,
                           Ref<PointerEvent> pointerData) = 0;

  /// Raised when the step is done, with whether the path goes on.
  Event<Weak<IDestination>, bool> OnDestinationReached;

 protected:
  void Reached(bool continueExecution = true) { OnDestinationReached.Raise(this, continueExecution); }
};

}  // namespace pelluna
