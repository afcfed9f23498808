/*
 * Drives a walking character through the shared agent and animator code, and keeps a flag for
 * whether it is still under way. Move starts a walk and raises the flag; Update follows the agent
 * each frame and lowers it on arrival.
 */
#include "world/characters/npcs/NPCAnimationControllerOrrin.h"

#include "core/diagnostics/Log.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "world/characters/avatars/HeadLookController.h"

namespace pelluna {

PELLUNA_COMPONENT(NPCAnimationControllerOrrin);

void NPCAnimationControllerOrrin::Describe(Type<NPCAnimationControllerOrrin>& type) {
  type.Field("headHeight", &NPCAnimationControllerOrrin::headHeight);
  type.Operation("Move", &NPCAnimationControllerOrrin::Move);
}

void NPCAnimationControllerOrrin::Move(Vector3 destination) {
  if (!navAgent) return;
  const auto headLook = GetComponent<HeadLookController>();
  // The gaze takes the destination's x and z but the marker's height, so the head does not tilt
  // down to the ground.
  if (headLook && headHeight) headLook->target = destination.WithY(headHeight->Position().y);
  WalkTo(destination);
  moving = true;
}

void NPCAnimationControllerOrrin::Update() {
  if (!HasBody()) return;
  npcAnimator->SetFloat("Speed", navAgent->Velocity().Magnitude());
  const Turn turn = FollowAgent();
  // Every frame, so only at the lowest level.
  Log::Debug("{} my angle of change : {} turn strength {}", turn.sign, turn.angle, turn.intensity);
  TurnToEndRotation(0.03f);
  // A final facing that is still pending keeps the character moving, even within the stopping
  // distance.
  if (navAgent->RemainingDistance() <= navAgent->stoppingDistance && !hasEndRotation) moving = false;
}

}  // namespace pelluna
