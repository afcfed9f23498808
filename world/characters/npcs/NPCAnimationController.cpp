/*
 * Walks a character with a navigation agent, turns it to a final facing and plays its voice lines.
 * OnCreate sets up the agent, Start launches the routine that crosses links, and Update feeds the
 * animator and eases the rotation near the destination. Long walks add a Hurry routine that raises
 * the agent's pace and later restores it.
 */
#include "world/characters/npcs/NPCAnimationController.h"

#include "engine/animation/Animator.h"
#include "world/characters/npcs/AudioList.h"
#include "world/characters/pets/LinkStep.h"

namespace pelluna {

PELLUNA_COMPONENT(NPCAnimationController);

void NPCAnimationController::Describe(Type<NPCAnimationController>& type) {
  using Self = NPCAnimationController;
  type.Field("name", &Self::name)
      .Field("audioList", &Self::audioList)
      .Field("ignoreNavMeshAgent", &Self::ignoreNavMeshAgent)
      .Field("stoppingDist", &Self::stoppingDist);
  type.Operation("Speech", &Self::Speech).Operation("StopTalking", &Self::StopTalking);
}

// Names are not checked for uniqueness: the first match in the search order wins.
Weak<NPCAnimationController> NPCAnimationController::Find(NPCName name) {
  for (const auto& character : FindAllInScene<NPCAnimationController>()) {
    if (character->name == name) return character;
  }
  return nullptr;
}

void NPCAnimationController::OnCreate() {
  // The flag only counts for a character that has no agent component. It then leaves navAgent
  // empty, which turns the moves and the link routine into no-ops.
  if (ignoreNavMeshAgent && !GetComponent<NavAgent>()) return;
  SetUpAgent(stoppingDist);
  // The scene's navigation mesh may not be built yet.
  navAgent->SetEnabled(false);
  CallAfter(0.5f, [this] { navAgent->SetEnabled(true); });
}

void NPCAnimationController::Start() {
  if (navAgent) StartRoutine(HandleLinks());
}

void NPCAnimationController::Update() {
  if (!HasBody()) return;
  // On a link HandleLinks moves the object and sets "Speed" itself, so the agent's velocity is not
  // used here.
  if (!navAgent->IsOnLink()) npcAnimator->SetFloat("Speed", navAgent->Velocity().Magnitude());
  FollowAgent();
  // Easing covers only a fraction of the remaining angle each frame, so on arrival FinishTurn
  // closes what is left.
  if (TurnToEndRotation(0.1f) && Object()->Rotation() != endRotation) FinishTurn();
}

void NPCAnimationController::Speech(const String& voiceLine) {
  if (audioList) audioList->PlayTrack(voiceLine);
}

void NPCAnimationController::StopTalking() {
  if (audioList) audioList->AllOff();
}

void NPCAnimationController::Move(Vector3 destination) {
  if (!navAgent) return;
  WalkTo(destination);
  if (npcMesh) npcMesh->SetPosition(Object()->Position());
}

void NPCAnimationController::Move(Vector3 destination, Quaternion finalRotation) {
  endRotation = finalRotation;
  hasEndRotation = true;
  Move(destination);
}

void NPCAnimationController::MoveLongDistance(Vector3 destination, Quaternion finalRotation, float slowDownDist,
                                              float maxTravelSpeed, float maxAcc) {
  if (!navAgent) return;
  // This comes before Hurry because WalkTo sets the agent back to walking speed.
  Move(destination, finalRotation);
  // During an earlier hurry the agent's acceleration is not its own.
  if (!hurry.IsRunning()) ownAcceleration = navAgent->acceleration;
  hurry.Stop();
  hurry = StartRoutine(Hurry(slowDownDist, maxTravelSpeed, maxAcc));
}

Routine NPCAnimationController::Hurry(float slowDownDist, float speed, float acceleration) {
  navAgent->speed = speed;
  navAgent->acceleration = acceleration;
  co_await Until([=, this] { return Vector3::Distance(Object()->Position(), targetDestination) < slowDownDist; });
  // The speed built up in the hurry is dropped at once, and the agent sets off again at its own
  // acceleration.
  navAgent->SetVelocity(Vector3::Zero());
  navAgent->acceleration = ownAcceleration;
  navAgent->speed = WalkSpeed();
}

void NPCAnimationController::FinishTurn() { StartRoutine(AnimateRotationTowards(Object(), endRotation, 0.25f)); }

Routine NPCAnimationController::AnimateRotationTowards(Weak<SceneObject> target, Quaternion rotation, float duration) {
  const Quaternion from = target->Rotation();
  for (float time = 0; time < duration && target; time += Time::Delta()) {
    // With a duration of 0.25, a time of 0.125 gives the halfway rotation. The loop ends before
    // the fraction reaches 1, so the exact rotation is set after it.
    target->SetRotation(Quaternion::Slerp(from, rotation, time / duration));
    co_await NextFrame();
  }
  if (target) target->SetRotation(rotation);
}

Routine NPCAnimationController::HandleLinks() {
  // With automatic crossing off, the loop below moves the object over each link at the agent's
  // speed.
  navAgent->autoCrossLinks = false;
  while (navAgent) {
    if (navAgent->IsOnLink()) {
      const Vector3 end = LinkEndOf(*navAgent);
      StepAlongLink(*Object(), end, navAgent->speed);
      if (npcAnimator) npcAnimator->SetFloat("Speed", navAgent->speed);
      // The link is completed only once the object stands exactly on its end.
      if (Object()->Position() == end) navAgent->CompleteLink();
    }
    co_await FrameEnd();
  }
}

}  // namespace pelluna
