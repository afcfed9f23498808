#pragma once

#include "core/async/Promise.h"
#include "core/object/Event.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

/// Holds the step that a tutorial is at.
class TutorialStateMachine : public BaseController {
 public:
  /// Finds out where the player stands, and goes there.
  void Initialize();

  /// -1 until the first state is known.
  int CurrentState() const { return currentState; }
  /// Ignored for the current state and for a transition that is not valid.
  void SetCurrentState(int value);

  /// Called when a step has ended.
  virtual void PerformTransition() = 0;
  virtual bool ValidateTransition(int newState) = 0;
  virtual Promise<int> GetState() = 0;
  /// Acts on the current state.
  virtual void Execute() = 0;

  Event<int> OnStateChanged;

 private:
  int currentState = -1;
};

}  // namespace pelluna
