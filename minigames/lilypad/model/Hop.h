#pragma once

#include "core/math/Random.h"
#include "core/math/Vector3.h"

namespace pelluna::LilyPad {

/// The pull on the frog: normal up to 100 jumps, then growing to three times normal at 500.
float HopGravity(int jumps);
/// The launch velocity of a hop at `angleDegrees` that travels `distance` along z under `gravity`; x is the steering's.
Vector3 LaunchVelocity(float distance, float gravity, float angleDegrees);
/// The frog's yaw in degrees toward a pointer at world x `wx`, positive to the right.
float SteerYaw(float wx);
/// The share of the way to the pointer that the frog moves across in one physics step.
float SteerFraction(float step, int jumps);

/// The pad-hit sound to play out of `count`: the last of two or more is never chosen.
int PickFromList(int count, Random& random);
/// One frame of a volume fade toward `target` over `fadeTime` seconds; the volume snaps to the target when it is
/// within 0.1 above it.
float FadeStep(float volume, float target, float frameTime, float fadeTime);

}  // namespace pelluna::LilyPad
