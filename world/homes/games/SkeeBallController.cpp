/*
 * Runs a skee-ball machine whose item state says whether a ball is in play. A tap while idle sets
 * that state, the state change places and shows the ball, and the ball shoots itself on being
 * enabled. A hole reports the ball up the hierarchy to the controller, or a timer runs out; both
 * ways lead to EndShot, which plays a sound and goes back to idle, hiding the ball. Only a hole's
 * report changes the score and the attempts, so a ball that times out costs nothing.
 */
#include "world/homes/games/SkeeBallController.h"

#include "core/math/Random.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/graphics/Label.h"

namespace pelluna {
namespace {

constexpr int kIdle = 0;
constexpr int kBallInPlay = 1;
constexpr int kJackpotScore = 300;
constexpr float kShotSeconds = 5;

}  // namespace

PELLUNA_COMPONENT(SkeeBallBall);
PELLUNA_COMPONENT(SkeeBallTarget);
PELLUNA_COMPONENT(SkeeBallController);

void SkeeBallBall::Describe(Type<SkeeBallBall>& type) {
  using Self = SkeeBallBall;
  type.Field("randomAngleRange", &Self::randomAngleRange).Field("randomForceRange", &Self::randomForceRange);
  type.Operation("Disable", &Self::Disable);
}

void SkeeBallBall::OnEnable() {
  const auto body = GetComponent<RigidBody>();
  const float angle = Random::Shared().Range(-randomAngleRange, randomAngleRange);
  const float strength = Random::Shared().Range(randomForceRange.x, randomForceRange.y);
  // A kinematic body ignores forces, so this has to come before the impulse.
  body->SetKinematic(false);
  body->AddForce(Quaternion::AngleAxis(angle, Object()->Up()) * Object()->Forward() * strength, ForceKind::Impulse);
}

void SkeeBallBall::OnDisable() { GetComponent<RigidBody>()->SetKinematic(true); }

void SkeeBallTarget::Describe(Type<SkeeBallTarget>& type) {
  using Self = SkeeBallTarget;
  type.Field("score", &Self::score).Field("delay", &Self::delay);
}

void SkeeBallTarget::OnCreate() { GetComponent<Collider>()->SetTrigger(true); }

void SkeeBallTarget::SkeeBallTargetEnter() { Object()->SendUp("OnSkeeBallTargetEnter", Weak<SkeeBallTarget>(this)); }

void SkeeBallTarget::OnTriggerEnter(const Weak<Collider>& other) {
  // A ball that is already hidden has ended its shot and must not score again.
  if (!other->GetComponent<SkeeBallBall>() || !other->Object()->IsActive()) return;
  if (delay <= 0) return SkeeBallTargetEnter();
  CallAfter(delay, &SkeeBallTarget::SkeeBallTargetEnter);
}

void SkeeBallTarget::OnTriggerExit(const Weak<Collider>& other) {
  // Drops the report that OnTriggerEnter put off, so a ball that only rolls across a hole with a
  // delay does not score.
  if (other->GetComponent<SkeeBallBall>()) CancelAllCalls();
}

void SkeeBallController::Describe(Type<SkeeBallController>& type) {
  using Self = SkeeBallController;
  type.Field("objectToActOn", &Self::objectToActOn).Field("shotPosition", &Self::shotPosition);
  type.Field("sources", &Self::sources).Field("scoreText", &Self::scoreText);
  type.Field("attemptsText", &Self::attemptsText).Operation("OnSkeeBallTargetEnter", &Self::OnSkeeBallTargetEnter);
}

void SkeeBallController::Start() {
  PlacedItemStateController::Start();
  UpdateTexts();
}

void SkeeBallController::OnDestroy() {
  PlacedItemStateController::OnDestroy();
  StopAudioList(sources);
}

void SkeeBallController::UpdateTexts() const {
  attemptsText->SetText(attempts);
  scoreText->SetText(score);
}

void SkeeBallController::OnPointerUp() {
  if (CurrentState() == kIdle) SetState(kBallInPlay);
}

void SkeeBallController::PlacedItemStateController_OnStateChanged(int state) {
  if (!objectToActOn) return;
  // Until the item is initialised no ball is shot, and a state left at 1 is put back to idle.
  if (!IsInitialzied()) {
    if (state != kIdle) SetState(kIdle);
    return;
  }
  if (state == kBallInPlay) {
    // The ball must be in place before it is activated, because OnEnable shoots it along the
    // direction it faces at that moment.
    objectToActOn->Object()->SetPositionAndRotation(shotPosition->Position(), shotPosition->Rotation());
    CallAfter(kShotSeconds, &SkeeBallController::BallTimeOut);
  }
  objectToActOn->Object()->SetActive(state == kBallInPlay);
}

void SkeeBallController::OnSkeeBallTargetEnter(Weak<SkeeBallTarget> target) {
  // Stops the pending BallTimeOut, which could otherwise cut short the next shot.
  CancelAllCalls();
  // A finished game stays on display until the next report. After three scoring balls attempts is
  // 0; a fourth worth 50 first resets to 3 attempts and 0 points, then leaves 2 and 50.
  if (attempts < 1) {
    attempts = kBalls;
    score = 0;
  }
  if (target->score > 0) --attempts;
  score += target->score;
  UpdateTexts();
  // With a jackpot at 300, a score of 300 or more is a jackpot, 1 to 299 gives points, and 0 is a
  // miss that takes no attempt.
  EndShot(target->score >= kJackpotScore ? kJackpot : target->score > 0 ? kPoints : kMiss);
}

void SkeeBallController::EndShot(Sound sound) {
  if (sources.HasIndex(sound) && sources[sound]) sources[sound]->Play();
  SetState(kIdle);
}

}  // namespace pelluna
