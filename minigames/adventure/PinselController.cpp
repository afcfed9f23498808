/*
 * Ties the jump rules in `model` to the physics body, the pointer, the sounds and the poses.
 * PrepJump starts a routine that charges and aims frame by frame, Jump asks the rules for a
 * launch, and Launch carries it out. PhysicsStep probes the ground, adds gravity and wind and
 * checks the water. A platform reports a landing to OnGrounded, and LandFinish then acts on what
 * was pressed meanwhile. The model owns the state, and its changes reach the graphics through
 * onStateChange. Initialize has to hand over the settings, and Reset to free the body, before a
 * try can start.
 */
#include "minigames/adventure/PinselController.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "minigames/adventure/GameController.h"
#include "minigames/adventure/LevelBuilder.h"
#include "minigames/adventure/Platforms.h"
#include "minigames/adventure/Weather.h"
#include "minigames/common/SoundSheduler.h"

namespace pelluna::PinselAdventure {

PELLUNA_COMPONENT(PinselController);
PELLUNA_COMPONENT(StrengthArrow);
PELLUNA_COMPONENT(PinselGraphicsController);

namespace {
/// The physics' contact offset, by which bodies hover over what they stand on.
constexpr float kContactOffset = 0.01f;
}  // namespace

void PinselController::Describe(Type<PinselController>& type) {
  using Self = PinselController;
  type.Field("minAngle", &Self::m_minAngle).Field("maxAngle", &Self::m_maxAngle);
  type.Field("minJumpStrengthNormalized", &Self::m_minJumpStrengthNormalized);
  type.Field("minJumpForce", &Self::m_minJumpForce).Field("maxJumpForce", &Self::m_maxJumpForce);
  type.Field("platformsLayer", &Self::m_platformsLayer).Field("gravityScale", &Self::m_gravityScale);
  // The lambda picks the Jump without arguments, since the name is overloaded.
  type.Operation("PrepJump", &Self::PrepJump).Operation("Jump", +[](Self& self) { self.Jump(); });
}

void PinselController::OnCreate() {
  m_rb = GetComponent<RigidBody>();
  m_col = GetComponent<BoxCollider>();
  m_graphics = GetComponent<PinselGraphicsController>();
  // Inactive objects are searched too, or an arrow that is switched off would be missed.
  m_arrow = Object()->FindInChildren<StrengthArrow>(Inactive::Include);
  if (m_rb) {
    m_rb->SetRotationLocks({1, 1, 1});
    // The body is held from the start until Reset frees it. The locks around this line keep it
    // upright and in its plane of z.
    m_rb->SetKinematic(true);
    m_rb->SetPositionLocks({0, 0, 1});
  }
  Object()->SetTag("Player");
  model.onStateChange = [this](PinselStateEnum state) { onStateChange.Raise(state); };
}

void PinselController::OnDestroy() {
  AbsGameListener::OnDestroy();
  m_prepJumpRoutine = nullptr;
  onStateChange.Clear();
}

void PinselController::Initialize(GameController& game) {
  AbsGameListener::Initialize(game);
  // The model works on its own copies, so a setting changed later has no effect until Initialize
  // runs again.
  model.minAngle = m_minAngle;
  model.maxAngle = m_maxAngle;
  model.minJumpStrengthNormalized = m_minJumpStrengthNormalized;
  model.minJumpForce = m_minJumpForce;
  model.maxJumpForce = m_maxJumpForce;
  if (m_graphics) m_graphics->Initialize(game);
}

void PinselController::Play(const char* name) {
  if (m_game && m_game->sound()) m_game->sound()->PlaySound(name);
}

void PinselController::Reset() {
  model.Reset(Time::SinceSceneLoad());
  if (m_rb) {
    // Lifts the hold that OnCreate, InWater, FinishLevel or Halt has left on the body.
    m_rb->SetKinematic(false);
    // PhysicsStep adds gravity itself, scaled by m_gravityScale; with the engine's on as well it
    // would count twice.
    m_rb->SetUseGravity(false);
    m_rb->SetVelocity({});
  }
  if (m_graphics) m_graphics->Reset();
}

// A collider 1.2 high under a scale of 1.5 gives 0.9.
float PinselController::HalfHeight() const { return m_col ? m_col->Size().y * Object()->WorldScale().y / 2 : 0.5f; }

float PinselController::HalfWidth() const { return m_col ? m_col->Size().x * Object()->WorldScale().x / 2 : 0.3f; }

void PinselController::PrepJump() {
  if (!model.PrepJump(Time::SinceSceneLoad())) return;
  m_prepJumpRoutine = StartRoutine(PrepJumpRoutine());
}

Routine PinselController::PrepJumpRoutine() {
  const Weak<Camera> camera = Camera::Main();
  // The distance from the camera to Pinsel's plane, at which the pointer is placed in the world:
  // with the camera at z -10 and Pinsel at 0 it is 10.
  const float depth = camera ? Object()->Position().z - camera->Object()->Position().z : 10;
  Play("jump_riser");
  while (model.IsPreparingJump()) {
    // A held body can't jump, so drowning, finishing or Halt in the middle of a charge ends the
    // preparation here.
    if (m_rb && m_rb->IsKinematic()) {
      model.EndPreparation(Time::SinceSceneLoad());
      break;
    }
    const Pinsel::Riser riser = model.Charge(Time::Delta());
    if (riser == Pinsel::Riser::Play) Play("jump_riser");
    if (riser == Pinsel::Riser::Stop && m_game && m_game->sound()) m_game->sound()->StopSound("jump_riser");
    if (camera) {
      const Vector2 mouse = Input::MousePosition();
      const Vector3 pointer = camera->ScreenToWorldPoint({mouse.x, mouse.y, depth});
      model.Aim(pointer, m_rb ? m_rb->Object()->Position() : Object()->Position(),
                m_arrow ? m_arrow->arrowPivotY() : 0);
    }
    co_await NextFrame();
  }
  m_prepJumpRoutine = nullptr;
}

void PinselController::Jump() { Jump(model.jumpAngle, model.jumpStrength); }

// Passes the same check as any jump, so it launches only while a jump is being prepared.
void PinselController::SmallJump() { Jump(45, 0); }

void PinselController::Jump(float angle, float forceNormalized) {
  // Refused, the rules still note a release during a landing, to launch once Pinsel stands.
  if (!model.CanJump() || !model.IsPreparingJump()) return (void)model.Jump(Time::SinceSceneLoad());
  // The rules' Jump takes only the time, so the angle and strength have to be in the model before
  // the call.
  model.jumpAngle = angle;
  model.jumpStrength = forceNormalized;
  const std::optional<Pinsel::Launch> launch = model.Jump(Time::SinceSceneLoad());
  if (launch) Launch(*launch);
}

void PinselController::Launch(const Pinsel::Launch& launch) {
  // Any speed left over would add to the impulse and change the jump.
  m_rb->SetVelocity({});
  const Vector3 body = m_rb->Object()->Position();
  // Starts from the top of the platform last landed on, or from the body's own height when there
  // is none. While the water rises, one frame of its rise is added: 0.01 at speed 0.5 and 0.02
  // seconds.
  float height = m_lastPlatform ? m_lastPlatform->colliderTopPosition().y : body.y;
  if (m_game)
    if (const Weak<WaterLevel> water = m_game->water(); water && water->isRising())
      height += water->speed() * Time::Delta();
  // The lift of 0.02 is twice what the ground probes reach below the collider, so they don't find
  // the platform just left.
  m_rb->MovePosition({body.x, height + 2 * kContactOffset, body.z});
  m_rb->AddForce(launch.impulse, ForceKind::Impulse);
  m_lastPlatform = nullptr;
  // FlowerObstacle compares this with its own x to choose the side it throws to.
  m_jumpOriginX = Object()->Position().x;
  if (m_game && m_game->sound()) m_game->sound()->StopSound("jump_riser");
  Play(launch.super ? "jump_super" : "jump");
  // The flag limits the rain check to the first jump, for as long as it stays set.
  if (m_game && !m_game->firstJump()) {
    if (const Weak<RainController> rain = m_game->rain()) rain->CheckRain();
    m_game->SetFirstJump(true);
  }
  if (m_prepJumpRoutine) m_prepJumpRoutine.Stop();
  m_prepJumpRoutine = nullptr;
}

void PinselController::PhysicsStep() {
  // A held body skips the whole step. InWater makes the body kinematic, so it isn't called again
  // at every step after a fall.
  if (!m_rb || m_rb->IsKinematic() || !m_col) return;
  const Vector3 body = m_rb->Object()->Position();
  const Vector3 centre = body + m_col->Center();
  // Reaches 0.01 below the collider, since a standing body hovers by the contact offset: a half
  // height of 0.9 gives rays of 0.91.
  const float length = HalfHeight() + kContactOffset;
  const QueryFilter filter(Layer::Mask(m_platformsLayer), Triggers::Ignore);
  const Vector3 right{HalfWidth(), 0, 0};
  // One ray goes down at each side, and either hit is enough, so Pinsel still stands with one side
  // over an edge. Triggers are ignored, or flowers and bees could pass for ground.
  model.isGrounded = Physics::Raycast(Ray(centre + right, Vector3::Down()), length, filter).has_value() ||
                     Physics::Raycast(Ray(centre - right, Vector3::Down()), length, filter).has_value();
  const float now = Time::SinceSceneLoad();
  if (model.State() == PinselStateEnum::Idle && now - model.idleTime > Pinsel::kWarmUpAfter)
    SetState(PinselStateEnum::IdleWarmUp);
  // Only a jump turns into a fall; a body that drops in another state keeps that state.
  if (!model.isGrounded && m_rb->Velocity().y < 0 && model.State() == PinselStateEnum::Jumping)
    SetState(PinselStateEnum::Falling);
  // Added as an acceleration, so the body's mass doesn't matter. Wind joins in only off the
  // ground, which keeps it from pushing a standing Pinsel along.
  Vector3 acceleration = Physics::Gravity() * m_gravityScale;
  if (!model.isGrounded && m_game)
    if (const Weak<WindController> wind = m_game->wind()) acceleration.x += wind->windForce();
  m_rb->AddForce(acceleration, ForceKind::Acceleration);
  // Pinsel drowns once the water stands more than 0.25 above the collider's centre: with the body
  // at y 1 and a centre of 0.5, above 1.75.
  if (m_game)
    if (const Weak<WaterLevel> water = m_game->water())
      if (body.y + m_col->Center().y + 0.25f < water->absoluteLevel()) InWater();
}

void PinselController::OnGrounded(AbsPlatform& platform) {
  m_lastPlatform = &platform;
  SetState(PinselStateEnum::Landing);
  // Landing lasts 0.2 seconds, and a press or release in that time waits for LandFinish.
  CallAfter(0.2f, &PinselController::LandFinish);
}

void PinselController::LandFinish() {
  // A held press starts charging only now, and a held release jumps at once with the angle and
  // strength in the model.
  switch (model.LandFinish(Time::SinceSceneLoad())) {
    case Pinsel::Held::Press: PrepJump(); break;
    case Pinsel::Held::Release: Jump(); break;
    case Pinsel::Held::None: break;
  }
}

void PinselController::InWater() {
  if (m_rb) m_rb->SetKinematic(true);
  if (m_game) m_game->InWater();
  if (m_graphics) m_graphics->InWater();
}

void PinselController::FinishLevel() {
  if (m_rb) m_rb->SetKinematic(true);
  SetState(PinselStateEnum::Finished);
}

void PinselController::Halt() {
  if (!m_rb) return;
  m_rb->SetVelocity({});
  m_rb->SetKinematic(true);
}

void PinselController::MoveTo(Vector3 position, Vector3 forward, float speed, std::function<void()> onFinish) {
  // While a walk is running a second one is dropped, and its onFinish isn't called.
  if (m_moveRoutine && m_moveRoutine.IsRunning()) return;
  m_moveRoutine = StartRoutine(MoveRoutine(position, forward, speed, std::move(onFinish)));
}

Routine PinselController::MoveRoutine(Vector3 position, Vector3 forward, float speed, std::function<void()> onFinish) {
  const Vector3 start = Object()->Position();
  // Keeps the walk level, whatever height the target has.
  position.y = start.y;
  forward.y = start.y;
  const float distance = (position - start).Magnitude();
  // A distance of 6 at speed 2 takes 3 seconds. A speed of zero or less gives 0, and the loop then
  // reaches the target in its first pass.
  const float duration = speed > 0 ? distance / speed : 0;
  SetState(PinselStateEnum::Walking);
  if (m_graphics) {
    m_graphics->SetSpeed(0.5f);
    m_graphics->LookAt(position);
  }
  float progress = 0;
  while (progress < 1) {
    progress = duration > 0 ? std::clamp(progress + Time::Delta() / duration, 0.0f, 1.0f) : 1.0f;
    Object()->SetPosition(start + (position - start) * progress);
    co_await NextFrame();
  }
  Object()->SetPosition(position);
  if (m_graphics) {
    m_graphics->SetSpeed(0);
    m_graphics->LookAt(forward);
  }
  SetState(PinselStateEnum::Idle);
  // Called after the change to Idle, so that a state set by the callback isn't overwritten.
  if (onFinish) onFinish();
  m_moveRoutine = nullptr;
}

// The arrow

void StrengthArrow::Describe(Type<StrengthArrow>& type) {
  using Self = StrengthArrow;
  type.Field("controller", &Self::m_controller).Field("arrowPivot", &Self::m_arrowPivot);
  type.Field("arrowMask", &Self::m_arrowMask);
}

void StrengthArrow::SetEnabled(bool value) {
  // The flag starts as true, so the first call with false still gets through and hides the pivot.
  if (m_enabled == value) return;
  m_enabled = value;
  if (m_arrowPivot) m_arrowPivot->SetActive(value);
}

float StrengthArrow::arrowPivotY() const { return m_arrowPivot ? m_arrowPivot->LocalPosition().y : 0; }

void StrengthArrow::LateUpdate() {
  if (!m_controller) return;
  if (!m_controller->isPreparingJump()) return SetEnabled(false);
  SetEnabled(true);
  if (m_arrowPivot) m_arrowPivot->SetLocalEulerAngles({0, 0, -m_controller->jumpAngle()});
  // Only the height is scaled: a strength of 0.4 sets it to 0.4, and the clamp keeps it from
  // passing full length.
  if (m_arrowMask) m_arrowMask->SetLocalScale({1, std::clamp(m_controller->jumpStrength(), 0.0f, 1.0f), 1});
}

// The looks

void PinselGraphicsController::Describe(Type<PinselGraphicsController>& type) {
  using Self = PinselGraphicsController;
  type.Field("root", &Self::m_root).Field("animator", &Self::m_animator).Field("splash", &Self::m_splash);
}

void PinselGraphicsController::OnCreate() {
  m_controller = GetComponent<PinselController>();
  if (m_controller) m_controller->onStateChange.Add(this, &PinselGraphicsController::OnStateChange);
}

void PinselGraphicsController::Reset() {
  // Brings back the figure that InWater has hidden.
  if (m_animator) m_animator->SetActive(true);
  if (m_splash) {
    m_splash->SetActive(false);
    if (const Weak<ParticleSystem> particles = m_splash->GetComponent<ParticleSystem>()) particles->Stop();
  }
  if (m_root) LookAt(m_root->Position() + Vector3{1, 0, 0});
  SetTrigger("IdleReadyTrigger");
}

void PinselGraphicsController::LookAt(Vector3 point) {
  if (!m_root) return;
  // A side view: the model faces right or left.
  const bool left = point.x < m_root->Position().x;
  Vector3 scale = m_root->LocalScale();
  // The sign is put on the absolute value, so facing left twice stays left: -2 becomes 2 and then
  // -2 again.
  scale.x = std::abs(scale.x) * (left ? -1.0f : 1.0f);
  m_root->SetLocalScale(scale);
}

void PinselGraphicsController::InWater() {
  if (m_animator) m_animator->SetActive(false);
  if (!m_splash || !m_game || !m_game->water()) return;
  Vector3 at = m_splash->Position();
  // Moves the splash to the water's surface and leaves its x and z alone.
  at.y = m_game->water()->absoluteLevel();
  m_splash->SetPosition(at);
  m_splash->SetActive(true);
  if (const Weak<ParticleSystem> particles = m_splash->GetComponent<ParticleSystem>()) {
    // Stopped first, so that a splash still playing begins anew.
    if (particles->IsPlaying()) particles->Stop();
    particles->Play();
  }
}

void PinselGraphicsController::SetTrigger(const std::string& name) {
  // Stored before the check, so Pose() answers without an animator too.
  pose = name;
  if (!m_animator) return;
  // Cuts the last seven characters, so "JumpTrigger" shows the child "Jump". Names passed in have
  // to end in "Trigger", and one without a matching child hides all the poses.
  const std::string shown = name.substr(0, name.size() - std::string_view("Trigger").size());
  for (const Weak<SceneObject>& child : m_animator->Children()) child->SetActive(child->Name().View() == shown);
}

void PinselGraphicsController::OnStateChange(PinselStateEnum state) {
  // There is no default case, so a new state needs its own line here or the previous pose stays.
  switch (state) {
    case PinselStateEnum::IdleRain: SetTrigger("IdleAlertTrigger"); break;
    case PinselStateEnum::IdleWarmUp: SetTrigger("JumpingJacksTrigger"); break;
    case PinselStateEnum::JumpPrep: SetTrigger("IdleCrouchTrigger"); break;
    case PinselStateEnum::Jumping: SetTrigger("JumpTrigger"); break;
    case PinselStateEnum::Falling: SetTrigger("FallingTrigger"); break;
    case PinselStateEnum::Landing: SetTrigger("LandingTrigger"); break;
    case PinselStateEnum::Finished: SetTrigger("DanceTrigger"); break;
    case PinselStateEnum::Idle:
    case PinselStateEnum::Walking: SetTrigger("IdleReadyTrigger"); break;
  }
}

}  // namespace pelluna::PinselAdventure
