#pragma once

#include <functional>

#include "core/object/Event.h"
#include "minigames/adventure/AbsGameListener.h"
#include "minigames/adventure/model/Pinsel.h"

namespace pelluna {
class BoxCollider;
class RigidBody;
}  // namespace pelluna

namespace pelluna::PinselAdventure {

class AbsPlatform;
class PinselGraphicsController;
class StrengthArrow;

/// Pinsel on its body: charging and launching its jumps, its own gravity and the wind, the ground probes, landing
/// on what the platforms report, drowning below the water, and the walk into the temple.
class PinselController : public AbsGameListener {
 public:
  static void Describe(Type<PinselController>& type);
  void OnCreate() override;
  void PhysicsStep() override;
  void OnDestroy() override;
  void Initialize(GameController& game) override;
  void Reset() override;

  void PrepJump();
  void Jump();
  /// Launches at `angle` degrees from straight up with a strength of 0 to 1.
  void Jump(float angle, float forceNormalized);
  void SmallJump();
  void OnGrounded(AbsPlatform& platform);
  void LandFinish();
  void InWater();
  void MoveTo(Vector3 position, Vector3 forward, float speed, std::function<void()> onFinish);
  void FinishLevel();
  // Holds the character where it is, in the air too, once the game has ended.
  void Halt();
  void OnRain() { SetState(PinselStateEnum::IdleRain); }

  bool isGrounded() const { return model.isGrounded; }
  void SetGrounded(bool value) { model.isGrounded = value; }
  bool canJump() const { return model.CanJump(); }
  bool isPreparingJump() const { return model.IsPreparingJump(); }
  float jumpStrength() const { return model.JumpStrength(); }
  float jumpAngle() const { return model.jumpAngle; }
  float jumpOriginX() const { return m_jumpOriginX; }
  PinselStateEnum state() const { return model.State(); }
  void SetState(PinselStateEnum value) { model.SetState(value, Time::SinceSceneLoad()); }
  const Weak<RigidBody>& rigidbody() const { return m_rb; }
  const Weak<BoxCollider>& collider() const { return m_col; }
  float HalfHeight() const;
  float HalfWidth() const;
  const Pinsel& Model() const { return model; }

  Event<PinselStateEnum> onStateChange;

 private:
  void Launch(const Pinsel::Launch& launch);
  Routine PrepJumpRoutine();
  Routine MoveRoutine(Vector3 position, Vector3 forward, float speed, std::function<void()> onFinish);
  void Play(const char* name);

  Pinsel model;
  float m_minAngle = 15, m_maxAngle = 75, m_minJumpStrengthNormalized = 0;
  float m_minJumpForce = 75, m_maxJumpForce = 150;
  float m_gravityScale = 1;
  int m_platformsLayer = 18;
  float m_jumpOriginX = 0;
  Weak<AbsPlatform> m_lastPlatform;
  RoutineHandle m_prepJumpRoutine;
  RoutineHandle m_moveRoutine;
  Weak<RigidBody> m_rb;
  Weak<BoxCollider> m_col;
  Weak<PinselGraphicsController> m_graphics;
  Weak<StrengthArrow> m_arrow;
};

/// The aiming arrow over Pinsel while a jump is charged: turned by the angle, as long as the strength.
class StrengthArrow : public Component {
 public:
  static void Describe(Type<StrengthArrow>& type);
  void LateUpdate() override;
  bool enabled() const { return m_enabled; }
  void SetEnabled(bool value);
  float arrowPivotY() const;

 private:
  Weak<PinselController> m_controller;
  Weak<SceneObject> m_arrowPivot;
  Weak<SceneObject> m_arrowMask;
  bool m_enabled = true;
};

/// Pinsel's looks: a pose for every state, its facing, and the splash when it falls into the water.
class PinselGraphicsController : public AbsGameListener {
 public:
  static void Describe(Type<PinselGraphicsController>& type);
  void OnCreate() override;
  void Reset() override;
  void InWater();
  void SetSpeed(float value) { speed = value; }
  void LookAt(Vector3 point);
  void OnStateChange(PinselStateEnum state);
  /// The pose that the triggers have set last.
  const std::string& Pose() const { return pose; }

 private:
  void SetTrigger(const std::string& name);

  Weak<SceneObject> m_root;
  /// The poses, one child of the root for each trigger, named after it without "Trigger".
  Weak<SceneObject> m_animator;
  Weak<SceneObject> m_splash;
  Weak<PinselController> m_controller;
  std::string pose;
  float speed = 0;
};

}  // namespace pelluna::PinselAdventure
