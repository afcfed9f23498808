/*
 * Asks GetState where the player stands, and raises OnStateChanged only for a step that is new and
 * valid.
 */
#include "client/account/tutorial/TutorialStateMachine.h"

namespace pelluna {

void TutorialStateMachine::Initialize() { GetState().Done(this, &TutorialStateMachine::SetCurrentState); }

void TutorialStateMachine::SetCurrentState(int value) {
  if (value == currentState || !ValidateTransition(value)) return;
  currentState = value;
  OnStateChanged.Raise(value);
}

}  // namespace pelluna
