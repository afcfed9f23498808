#include "world/pets/breeding/BreedingStates.h"

namespace pelluna {
namespace {

using State = BreedingState;
using Input = BreedingInput;
using Role = BreedingRole;

/// A step that the owner of a party tells the guests about before taking it.
BreedingStep Shared(Role role, State next, const char* attribute, bool adds = true) {
  if (role != Role::Owner) return {next};
  return {next, attribute, adds};
}

}  // namespace

BreedingStep DecideBreedingStep(State current, Input input, Role role) {
  const bool spectating = role == Role::Spectator;
  if (input == Input::Restart) return {State::Enabled};
  if (input == Input::Closing) return {State::OnClose};

  switch (current) {
    case State::NotReady:
      if (input == Input::OnEnable) return {State::Enabled};
      if (input == Input::AddFirstParent) return Shared(role, State::FirstParentSelected, "parent1");
      break;
    case State::Enabled:
      if (input == Input::AddFirstParent) return Shared(role, State::FirstParentSelected, "parent1");
      // The owner fills the first pad first, so only a guest sees the second parent arrive alone.
      if (input == Input::AddSecondParent) return {State::SecondParentSelected};
      break;
    case State::FirstParentSelected:
      if (input == Input::AddSecondParent) return Shared(role, State::BothParentsSelected, "parent2");
      if (input == Input::RemoveFirstParent) return Shared(role, State::Enabled, "parent1", false);
      break;
    case State::SecondParentSelected:
      if (input == Input::AddFirstParent) return Shared(role, State::BothParentsSelected, "parent1");
      if (input == Input::RemoveSecondParent) return Shared(role, State::Enabled, "parent2", false);
      break;
    case State::BothParentsSelected:
      if (input == Input::RemoveFirstParent) return Shared(role, State::SecondParentSelected, "parent1", false);
      if (input == Input::RemoveSecondParent) return Shared(role, State::FirstParentSelected, "parent2", false);
      if (input == Input::StartBreeding && !spectating) return {State::BreedingInProgress};
      // A guest learns of the baby when the owner shares it, and never sees the breeding paid for.
      if (input == Input::EndBreeding && spectating) return {State::BreedingDone};
      break;
    case State::BreedingInProgress:
      if (input == Input::EndBreeding && !spectating) return Shared(role, State::BreedingDone, "baby");
      break;
    case State::BreedingDone:
      if (input == Input::StartRevealing) return {State::Revealing};
      break;
    case State::Revealing:
      if (input == Input::EndRevealing) return {State::DisplayResult};
      break;
    case State::DisplayResult:
      if (input == Input::StartNaming && !spectating) return {State::NamingBaby};
      break;
    case State::NamingBaby:
      if (input == Input::BabyNamed && !spectating) return {State::BabyNamed};
      break;
    default: break;
  }
  return {State::OnClose};
}

}  // namespace pelluna
