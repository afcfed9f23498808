#pragma once

#include <functional>
#include <optional>

#include "core/math/Vector3.h"

namespace pelluna::PinselAdventure {

enum class PinselStateEnum { Idle, IdleRain, IdleWarmUp, JumpPrep, Jumping, Falling, Landing, Finished, Walking };

/// Pinsel's rules apart from its body: the states, when a jump may be prepared or launched, the swing of the jump's
/// strength while the press is held, the aim and the force of the launch.
class Pinsel {
 public:
  float minAngle = 15, maxAngle = 75;
  float minJumpStrengthNormalized = 0;
  float minJumpForce = 75, maxJumpForce = 150;
  /// Seconds standing still before the warm-up.
  static constexpr float kWarmUpAfter = 5;
  /// Strength gained a second while the press is held, and where it turns at the top.
  static constexpr float kChargeRate = 0.63f, kChargeTop = 1.25f;

  PinselStateEnum State() const { return state; }
  /// A change to `Idle` restarts the idle clock at `now`; every change is told to `onStateChange`.
  void SetState(PinselStateEnum value, float now);
  /// Back to standing: `Idle`, with the idle clock restarted even when it already was.
  void Reset(float now);

  bool isGrounded = false;
  bool CanJump() const { return isGrounded && state != PinselStateEnum::Landing; }
  bool IsPreparingJump() const { return preparing; }

  /// The press went down. False when a jump cannot be prepared now.
  bool PrepJump(float now);
  /// What a step of the preparation asks of the sound of the riser.
  enum class Riser { None, Play, Stop };
  Riser Charge(float seconds);
  /// The aim at a point on the character's plane; the pointer never aims backwards.
  void Aim(Vector3 pointer, Vector3 body, float arrowPivotY);
  /// The press went up. None when the jump is refused; otherwise the impulse of the launch.
  struct Launch {
    Vector3 impulse;
    bool super = false;
  };
  std::optional<Launch> Jump(float now);
  /// What the player did while the character was landing, which it does once it stands.
  enum class Held { None, Press, Release };
  /// Ends the landing: `Idle`, and hands over the press or release that came during it.
  Held LandFinish(float now);
  /// The drowned character's preparation ends at its next step.
  void EndPreparation(float now);
  /// A launch at `angle` degrees from straight up with a strength of 0 to 1.
  Launch LaunchAt(float angle, float forceNormalized) const;

  /// The jump strength shown and used: the raw one cut to 0..1.
  float JumpStrength() const;
  float jumpStrength = 0;
  float jumpAngle = 45;
  float idleTime = 0;

  /// The angle in degrees between `a` and `b`, 0 when either is too short to tell.
  static float Angle(Vector3 a, Vector3 b);

  std::function<void(PinselStateEnum)> onStateChange;

 private:
  PinselStateEnum state = PinselStateEnum::Idle;
  bool preparing = false;
  Held held = Held::None;
  int dir = 1;
};

}  // namespace pelluna::PinselAdventure
