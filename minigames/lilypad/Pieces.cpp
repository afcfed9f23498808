/*
 * Runs the scene side of the hopping game: the frog's physics and animation, the camera that
 * trails it, and the pads, pickups and walls around it. The hop cycle feeds itself: a contact with
 * a pad reports the landing to the controller and launches the frog at the next target, whose
 * contact does the same. Pickups reach the controller through the pad under the same parent and
 * pass it their kind as text. The frog tells what it touched by object name, so renaming a scene
 * object changes the outcome. Once the frog is dying, its flags decide which contacts still count.
 */
#include "minigames/lilypad/Pieces.h"

#include <cmath>

#include "core/diagnostics/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"
#include "minigames/lilypad/LilyPadController.h"
#include "minigames/lilypad/model/Hop.h"

namespace pelluna::LilyPad {

PELLUNA_COMPONENT(Frog);
PELLUNA_COMPONENT(FollowFrog);
PELLUNA_COMPONENT(LilyPad);
PELLUNA_COMPONENT(Pickup);
PELLUNA_COMPONENT(Fly);
PELLUNA_COMPONENT(Bullseye);
PELLUNA_COMPONENT(Shrink);
PELLUNA_COMPONENT(FireFlies);
PELLUNA_COMPONENT(BounceFlower);
PELLUNA_COMPONENT(LadyBug);
PELLUNA_COMPONENT(SpikePad);
PELLUNA_COMPONENT(DeathWall);
PELLUNA_COMPONENT(DebugWall);

namespace {
void PlayEffect(const Weak<ParticleSystem>& effect) {
  if (effect) effect->Play();
}
void StopEffect(const Weak<ParticleSystem>& effect) {
  if (effect) effect->Stop();
}
}  // namespace

// Matches "Frog" anywhere in the name, case-sensitively, so a name with a suffix added still
// counts. A null object is not the frog.
bool IsFrog(const Weak<SceneObject>& object) {
  return object && object->Name().View().find("Frog") != std::string_view::npos;
}

// The frog.

void Frog::Describe(Type<Frog>& type) {
  using Self = Frog;
  type.Field("frogAnimator", &Self::frogAnimator).Field("fireflies", &Self::fireflies);
  type.Field("splash", &Self::splash).Field("ripples", &Self::ripples);
  type.Field("opening", &Self::opening).Field("openingTurn", &Self::openingTurn);
}

// Puts the model in its opening pose and holds the body still, kinematic and without gravity,
// until ReadyPosition hands it to physics. The opening is a chain of timed calls: PauseForLoading
// after 2 seconds, then ReadyPosition 3.5 seconds later.
void Frog::Start() {
  body = GetComponent<RigidBody>();
  audio = FindInScene<LilyAudio>();
  if (frogAnimator) {
    frogAnimator->SetLocalPosition(opening);
    frogAnimator->SetLocalRotation(Quaternion::Euler(openingTurn));
  }
  if (body) {
    body->SetKinematic(true);
    body->SetUseGravity(false);
  }
  isDeathSequenceComplete = false;
  CallAfter(2, &Frog::PauseForLoading);
}

void Frog::PauseForLoading() {
  SetTrigger("OnLoadTrigger");
  if (audio) audio->PlayMusic();
  CallAfter(3.5f, &Frog::ReadyPosition);
}

void Frog::ReadyPosition() {
  if (frogAnimator) {
    // A waypoint halfway back to the local origin and above it: the default opening of (-0.18,
    // -0.33, -8.06) gives (-0.09, 1.65, -4.03). The factor of -5 turns the negative opening height
    // into a rise.
    const Vector3 hop{0.5f * opening.x, -5 * opening.y, 0.5f * opening.z};
    TweenSequence(this)
        .Append(Tween::RotateLocal(frogAnimator, {0, 0, 0}, 0.1f))
        .Append(Tween::MoveLocal(frogAnimator, hop, 0.19f))
        .Append(Tween::MoveLocal(frogAnimator, {0, 0, 0}, 0.19f));
  }
  SetTrigger("StartTrigger");
  SetTrigger("JumpEndTrigger");
  if (body) {
    body->SetKinematic(false);
    body->SetUseGravity(true);
  }
}

// Plays tweens on the model alone, so the physics body keeps its size and heading. The scaling
// branches end at a scale of one and the spin makes one full turn, so the model comes back to its
// normal look. A trigger name without a branch does nothing.
void Frog::SetTrigger(std::string_view trigger) {
  // The model wakes with a stretch, squashes on its landings and stretches on its jumps, and plops into the water.
  if (!frogAnimator) return;
  if (trigger == "OnLoadTrigger") {
    TweenSequence(this)
        .Append(Tween::Scale(frogAnimator, {0.85f, 1.2f, 0.85f}, 0.25f).SetEase(Ease::OutQuad))
        .Append(Tween::Scale(frogAnimator, {1.1f, 0.9f, 1.1f}, 0.15f))
        .Append(Tween::Scale(frogAnimator, {1, 1, 1}, 0.2f).SetEase(Ease::OutBack));
  } else if (trigger == "StartTrigger" || trigger == "JumpEndTrigger") {
    Tween::Scale(frogAnimator, {1, 1, 1}, 0.1f);
  } else if (trigger == "EndTrigger") {
    TweenSequence(this)
        .Append(Tween::Scale(frogAnimator, {1.3f, 0.6f, 1.3f}, 0.12f))
        .Append(Tween::Scale(frogAnimator, {1, 1, 1}, 0.4f).SetEase(Ease::OutBack));
  } else if (trigger == "JumpTrigger") {
    TweenSequence(this)
        .Append(Tween::Scale(frogAnimator, {1.25f, 0.75f, 1.25f}, 0.06f))
        .Append(Tween::Scale(frogAnimator, {0.9f, 1.2f, 0.9f}, 0.1f))
        .Append(Tween::Scale(frogAnimator, {1, 1, 1}, 0.2f));
  } else if (trigger == "SpikedTrigger") {
    Tween::RotateBy(frogAnimator, {0, 0, 1}, 360, 0.5f);
  } else if (trigger == "MultiplyTrigger") {
    TweenSequence(this)
        .Append(Tween::Scale(frogAnimator, {1.4f, 1.4f, 1.4f}, 0.15f))
        .Append(Tween::Scale(frogAnimator, {1, 1, 1}, 0.25f));
  }
}

// Sets isStarted before the first launch because OnContactEnter ignores contacts until then.
void Frog::StartHopping() {
  isStarted = true;
  SetTrigger("StartTrigger");
  SetTrigger("JumpEndTrigger");
  Launch(false);
}

// Aims the next hop. The target comes from the controller, gravity from the number of jumps so
// far, and the velocity from both, so that the arc covers the distance whatever the gravity is.
void Frog::Launch(bool isDeathLaunch) {
  // The guard against a second launch from one landing does not hold back the hop to death: a thorn touched just
  // after a launch would leave the frog to land, uncounted, on the next pad and stay there for good.
  if ((amIDone || isLaunchCd) && !isDeathLaunch) return;
  if (!lilyPadController || !body) return;
  // The cooldown starts before a target is sought and lasts 0.1 seconds, so several contacts from
  // one landing use up one target only.
  isLaunchCd = true;
  CallAfter(0.1f, &Frog::ResetLaunchCD);
  const Weak<SceneObject> target = lilyPadController->AcquireTarget();
  if (!target) return;
  // Measured from the centre line at the frog's z, so the frog's own sideways position does not
  // lengthen the hop.
  const Vector3 from{0, 0, Object()->Position().z};
  float d = Vector3::Distance(target->Position(), from);
  // A third of the distance makes the hop to death fall short of the next row: a target 1.5 away
  // gives a hop of 0.5.
  if (isDeathLaunch) d /= 3;
  const float g = HopGravity(lilyPadController->Model().distance);
  // Gravity is set for the whole physics world, and it must be the same g that the launch velocity
  // is worked out from, or the hop would miss its distance.
  Physics::SetGravity({0, -g, 0});
  body->SetVelocity(LaunchVelocity(d, g, lilyPadController->Model().constants.hopAngle));
}

// Steers the frog toward the pointer. Steering waits for the controller to be ready and for the
// first landing, which sets start, and ends with amIDone, so a spiked frog can no longer be moved
// aside.
void Frog::PhysicsStep() {
  if (amIDone || !lilyPadController || !lilyPadController->readyToStart || !start || !body) return;
  const Weak<Camera> camera = Camera::Main();
  if (!camera) return;
  const Vector2 pointer = Input::MousePosition();
  // The pointer is projected at a depth of 2 from the camera; only the resulting x is used for
  // steering.
  mousePosition = camera->ScreenToWorldPoint({pointer.x, pointer.y, 2});
  const float wx = mousePosition.x;
  Object()->SetRotation(Quaternion::Euler(0, SteerYaw(wx), 0));
  const float t = SteerFraction(Time::PhysicsDelta(), lilyPadController->Model().distance);
  Vector3 p = Object()->Position();
  // Closes a share of the gap each step instead of jumping to the pointer: with the frog at 0, the
  // pointer at 0.5 and t at 0.04, it moves 0.02. Only x is written, so height and forward travel
  // stay with the body's velocity.
  p.x += (wx - p.x) * t;
  Object()->SetPosition(p);
}

// Sorts contacts by exact object name. Pads, fireflies and spikes are ignored once amIDone is set,
// while the water has its own flag.
void Frog::OnContactEnter(const Contact& contact) {
  if (!isStarted || !contact.object) return;
  const std::string_view name = contact.object->Name().View();
  Log::Error("frogCollision:{}", name);
  if (name == "tempPad") {
    if (amIDone) return;
    SetTrigger("JumpTrigger");
    // The first landing opens steering in PhysicsStep.
    start = true;
    if (audio) audio->PadHit();
    lilyPadController->HitPad();
    Launch(false);
  } else if (name == "fireflies") {
    if (amIDone) return;
    if (audio) audio->PlayMulti();
    PlayEffect(fireflies);
  } else if (name == "Spike") {
    if (amIDone) return;
    // Set before the launch so that no pad touched on the way down counts as a landing.
    // Launch(true) passes the amIDone guard.
    amIDone = true;
    if (audio) audio->PlayHazardHit();
    SetTrigger("SpikedTrigger");
    Log::Info("launching to death");
    Launch(true);
  } else if (name == "death") {
    // Cannot test amIDone here: a spiked frog already has it set and must still go through Die
    // when it reaches the water.
    if (!isDeathSequenceComplete) Die();
  }
}

void Frog::Die() {
  // Goes up at the start of the sequence, not at its end, so a second contact with the water
  // cannot start it again.
  isDeathSequenceComplete = true;
  if (audio) audio->PlaySplash();
  if (lilyPadController) lilyPadController->Model().isGameOver = true;
  amIDone = true;
  SetTrigger("EndTrigger");
  PlayEffect(splash);
  // The splash is stopped after 1.5 seconds, while the ripples keep playing because KillPlay
  // leaves them alone.
  CallAfter(1.5f, &Frog::KillPlay);
  PlayEffect(ripples);
  Tween::Rotate(Object(), {0, 180, 0}, 0.5f);
  // The frog bobs in the water: down and a little up again, fifteen rises and fourteen sinks of a second each.
  if (frogAnimator) {
    TweenSequence sequence = TweenSequence(this)
                                 .Append(Tween::MoveLocal(frogAnimator, {0, -0.325f, 0}, 0.5f).SetEase(Ease::OutExpo))
                                 .Append(Tween::MoveLocal(frogAnimator, {0, -0.28f, 0}, 1).SetEase(Ease::InExpo));
    // Even moves sink and odd moves rise, carrying on from the two moves above. The bobbing lasts
    // 29.5 seconds in all, well past the game-over message sent at 3 seconds.
    for (int move = 0; move < 28; ++move)
      sequence = move % 2 == 0
                     ? sequence.Append(Tween::MoveLocal(frogAnimator, {0, -0.325f, 0}, 1).SetEase(Ease::OutExpo))
                     : sequence.Append(Tween::MoveLocal(frogAnimator, {0, -0.28f, 0}, 1).SetEase(Ease::InExpo));
  }
  CallAfter(3, &Frog::MessageGameOver);
}

void Frog::KillPlay() {
  StopEffect(fireflies);
  StopEffect(splash);
}

void Frog::MessageGameOver() {
  if (lilyPadController) lilyPadController->LilyGameOver();
  if (audio) audio->StopMusic();
}

// Handles the trigger volumes that the frog passes through, again by name. The scoring of a fly
// happens in Pickup::Take; here it only makes a sound.
void Frog::OnTriggerEnter(const Weak<Collider>& other) {
  if (!other) return;
  const std::string_view name = other->Object()->Name().View();
  if (name == "MultiPadTrigger") {
    if (audio) audio->PlaySuperJump();
    SetTrigger("MultiplyTrigger");
    // Moves the game on by a row without a landing, so the next launch aims one row further.
    if (lilyPadController) lilyPadController->SkipRow();
  } else if (name == "Multiply") {
    PlayEffect(fireflies);
    CallAfter(1, &Frog::KillPlay);
  } else if (name == "Fly") {
    if (audio) audio->PlayGulp();
  }
}

// The camera.

void FollowFrog::Describe(Type<FollowFrog>& type) {
  type.Field("target", &FollowFrog::target).Field("offset", &FollowFrog::offset);
}

// Takes only z from the target, so neither the hops nor the steering shake the camera. With the
// default offset it stays 2 behind the frog.
void FollowFrog::LateUpdate() {
  if (!target) return;
  const Vector3 at = Object()->Position();
  Object()->SetPosition({at.x + offset.x, at.y + offset.y, target->Position().z + offset.z});
}

// The pads.

void LilyPad::Describe(Type<LilyPad>& type) {
  using Self = LilyPad;
  type.Field("lilyPad", &Self::lilyPad).Field("water", &Self::water).Field("isMoving", &Self::isMoving);
  type.Field("moveDistance", &Self::moveDistance).Field("moveSpeed", &Self::moveSpeed);
}

void LilyPad::Start() { moveDir = random.Value() > 0.5f ? 1 : -1; }

// Drifts the parent, not this object, so everything that hangs under the pad moves along with it.
void LilyPad::PhysicsStep() {
  const Weak<SceneObject> pad = Object()->Parent();
  if (!isMoving || !pad) return;
  const float x = pad->LocalPosition().x;
  // Turns only a pad that is still heading outward. Without the direction test, a pad slightly
  // past the limit would flip on every step and stick there.
  if (x > moveDistance && moveDir == 1)
    moveDir = -1;
  else if (x < -moveDistance && moveDir == -1)
    moveDir = 1;
  Vector3 at = pad->LocalPosition();
  at.x += moveSpeed * Time::PhysicsDelta() * static_cast<float>(moveDir);
  pad->SetLocalPosition(at);
}

void LilyPad::OnContactEnter(const Contact& contact) {
  if (!IsFrog(contact.object)) return;
  if (lilyPad) {
    TweenSequence(this)
        .Append(Tween::ScaleY(lilyPad, 0.6f, 0.08f))
        .Append(Tween::ScaleY(lilyPad, 1, 0.3f).SetEase(Ease::OutBack));
  }
  PlayEffect(water);
  CallAfter(1, [this] { StopEffect(water); });
}

// The pickups.

void Pickup::Describe(Type<Pickup>& type) {
  type.Field("kind", &Pickup::kind).Field("effect", &Pickup::effect).Field("look", &Pickup::look);
}

void Pickup::Start() {
  // Without a separate look, the pickup's own object is animated.
  if (!look) look = Object();
}

// Looks up to the shared parent and down again to its LilyPad, which holds the controller.
// Inactive children are searched too. The result is null without a parent or a pad, and Take then
// still plays its effects but reports nothing.
Weak<LilyPadController> Pickup::Controller() const {
  const Weak<SceneObject> parent = Object()->Parent();
  if (!parent) return nullptr;
  const Weak<LilyPad> pad = parent->FindInChildren<LilyPad>(Inactive::Include);
  return pad ? pad->lilyPadController : nullptr;
}

void Pickup::OnTriggerEnter(const Weak<Collider>& other) {
  // The flower bounces the frog alone: a pad drifting into it, or another pickup, scores nothing.
  if (kind == "spike" || !other || !IsFrog(other->Object())) return;
  Take();
}

// The ladybug is the one kind that acts on a solid contact; OnTriggerEnter turns it away so that
// it is not handled by both routes.
void Pickup::OnContactEnter(const Contact& contact) {
  if (kind == "spike" && IsFrog(contact.object)) Take();
}

// Splits the kinds by what becomes of the object: coin and multi vanish at once, bullseye and
// shrink stay on the pad pressed flat, and bounce and spike are destroyed after their animation.
void Pickup::Take() {
  const Weak<LilyPadController> controller = Controller();
  if (kind == "coin" || kind == "multi") {
    // Taken once: the pickup goes at once.
    if (std::exchange(taken, true)) return;
    if (controller) controller->TriggerHit(kind.View().data());
    Destroy(Object());
    return;
  }
  if (kind == "bullseye" || kind == "shrink") {
    PlayEffect(effect);
    Tween::Scale(look, {1.5f, 0.1f, 1.5f}, 0.1f);
    if (controller) controller->TriggerHit(std::string(kind.View()));
    return;
  }
  // The object lives on through its animation, so the flag, not the destruction, is what stops a
  // second touch from reporting again.
  if (std::exchange(taken, true)) return;
  if (kind == "bounce") {
    TweenSequence(this)
        .Append(Tween::Scale(look, {1.3f, 0.5f, 1.3f}, 0.1f))
        .Append(Tween::Scale(look, {0.8f, 1.6f, 0.8f}, 0.2f));
    if (controller) controller->TriggerHit("bounce");
    CallAfter(1, [this] { Destroy(Object()); });
    return;
  }
  // The ladybug is squashed flat, pops up and spins away.
  TweenSequence sequence = TweenSequence(this)
                               .Append(Tween::Scale(look, {2.5f, 0.1f, 2.5f}, 0.1f))
                               .Append(Tween::Scale(look, {2.75f, 2.75f, 2.75f}, 0.1f));
  // Ten turns of 45 degrees make 450 degrees in one second. Destruction is appended to the
  // sequence so that it follows the last turn.
  for (int turn = 0; turn < 10; ++turn) sequence = sequence.Append(Tween::RotateBy(look, {0, 1, 0}, 45, 0.1f));
  sequence.AppendCall(this, [this] { Destroy(Object()); });
  if (controller) controller->TriggerHit("spike");
}

void SpikePad::Describe(Type<SpikePad>& type) { type.Field("spike", &SpikePad::spike).Field("coin", &SpikePad::coin); }

// One draw places both, so the spike and the coin end up on opposite sides: a draw of 30 puts the
// spike at -0.825 and the coin at 0.825. The coin keeps its own height.
void SpikePad::Start() {
  const bool left = random.Range(0.0f, 100.0f) < 50;
  if (spike) spike->SetLocalPosition({left ? -0.825f : 0.825f, 0.05f, 0});
  if (coin) {
    Vector3 at = coin->LocalPosition();
    coin->SetLocalPosition({left ? 0.825f : -0.825f, at.y, 0});
  }
}

// The walls.

void DeathWall::Describe(Type<DeathWall>& type) { type.Field("padController", &DeathWall::padController); }

// Any collider directly under a pad or tile stands for the whole piece. The controller is told to
// drop the piece before it is destroyed, while the reference still points to a live object.
void DeathWall::OnTriggerEnter(const Weak<Collider>& other) {
  if (!other || !padController) return;
  const Weak<SceneObject> object = other->Object();
  const Weak<SceneObject> parent = object->Parent();
  // Only what hangs under the pond: the pads and the reed tiles.
  if (!parent || parent->Parent() != padController->Object()) return;
  if (object->HasTag("Berry")) padController->removeReeds(parent);
  padController->RemovePad(parent);
  Destroy(parent);
}

void DebugWall::Describe(Type<DebugWall>&) {}

void DebugWall::LateUpdate() {
  const Weak<Camera> camera = Camera::Main();
  if (!camera) return;
  const Vector3 at = Object()->Position();
  Object()->SetPosition({at.x, at.y, camera->Object()->Position().z + 2});
}

}  // namespace pelluna::LilyPad
