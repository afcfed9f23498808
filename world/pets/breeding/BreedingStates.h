#pragma once

#include "core/text/Enum.h"
#include "core/text/String.h"

namespace pelluna {

/// Where one breeding on the breeding screen has got to. PreviewStart to BreedingStart only name layouts of the
/// screen: no input leads to them.
PELLUNA_ENUM(BreedingState, NotReady, Enabled, FirstParentSelected, SecondParentSelected, BothParentsSelected,
             PreviewStart, PreviewOn, PreviewOff, BreedingStart, BreedingInProgress, BreedingDone, Revealing,
             DisplayResult, NamingBaby, BabyNamed, OnClose);

/// What moves a breeding on.
PELLUNA_ENUM(BreedingInput, OnEnable, AddFirstParent, AddSecondParent, RemoveFirstParent, RemoveSecondParent,
             StartBreeding, EndBreeding, StartRevealing, EndRevealing, BabyNamed, StartNaming, Closing, Restart);

/// Who looks at the screen: a player breeding alone, the one breeding at a party, or a guest watching them.
PELLUNA_ENUM(BreedingRole, Solo, Owner, Spectator);

/// The next state, and what the party's guests must be told first: a pet that joins or leaves the breeding under
/// `syncAttribute` ("parent1", "parent2" or "baby"), when that is not empty.
struct BreedingStep {
  BreedingState next = BreedingState::OnClose;
  String syncAttribute;
  bool syncAdds = true;

  bool operator==(const BreedingStep&) const = default;
};

/// Decides an input. An input that the state does not expect leads to OnClose, which only Restart leaves.
BreedingStep DecideBreedingStep(BreedingState current, BreedingInput input, BreedingRole role);

}  // namespace pelluna
