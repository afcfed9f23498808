/*
 * Keeps the mark's state solely in its animator, as the number of the enumerator, so reordering
 * the enumerators changes what the animator receives.
 */
#include "minigames/fruzzle/board/Bonus.h"

#include "engine/animation/Animator.h"

namespace pelluna::Fruzzle {

PELLUNA_COMPONENT(Bonus);

void Bonus::Describe(Type<Bonus>& type) { type.Field("animator", &Bonus::animator); }

BonusStates Bonus::State() const { return static_cast<BonusStates>(animator->GetInt("State")); }

void Bonus::SetState(BonusStates state) { animator->SetInt("State", static_cast<int>(state)); }

}  // namespace pelluna::Fruzzle
