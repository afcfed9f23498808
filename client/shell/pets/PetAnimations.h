#pragma once

#include "core/text/Enum.h"

namespace pelluna {

// Each of these fires the animator trigger of its name followed by "Trigger".

/// What a pet goes on doing until told otherwise. The names also travel to other players.
PELLUNA_ENUM(AnimationState, None, Idle, Walk, Run, Sit, Pet = 6, Sleep, Shuffle, Breeding, BreedingSit, Play, Excited,
             Sad);

/// Played once over the state, by the animator state of the same name. `Random` is one that the animator chooses.
PELLUNA_ENUM(AnimationAccent, None, Bored, Hungry, Eat, Wave, Full, Excited, Dance, Whee, Surprised, Nice, OhNo, Ouch,
             LeanIn, Tantrum, Lullaby, StartDrinking, Pooping, SpitUp, Burp, Laugh, Tickle, Grow, Jump, Grumpy, Play,
             Coo, TantrumEnd, EndDrinking, Random, Pickup, Happy);

}  // namespace pelluna
