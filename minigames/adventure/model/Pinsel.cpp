/*
 * Turns presses and elapsed time into jumps and state changes. A press runs PrepJump, then Charge
 * and Aim adjust strength and angle while it is held, and Jump turns them into an impulse. Input
 * during a landing is kept in held until LandFinish hands it over. State changes go through
 * SetState, which informs the listener.
 */
#include "minigames/adventure/model/Pinsel.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace pelluna::PinselAdventure {

void Pinsel::SetState(PinselStateEnum value, float now) {
  // Setting the same state again neither calls the listener nor restarts the idle clock, which is
  // why Reset writes idleTime itself.
  if (value == state) return;
  state = value;
  if (value == PinselStateEnum::Idle) idleTime = now;
  if (onStateChange) onStateChange(value);
}

void Pinsel::Reset(float now) {
  held = Held::None;
  SetState(PinselStateEnum::Idle, now);
  idleTime = now;
}

bool Pinsel::PrepJump(float now) {
  // Pinsel may stand on a platform by its probes a moment before it settles onto it and lands: a press then is kept
  // for the end of the landing rather than lost, which would leave the child pressing and nothing happening.
  if (isGrounded && state == PinselStateEnum::Landing && !preparing) held = Held::Press;
  if (!CanJump() || preparing) return false;
  preparing = true;
  dir = 1;
  jumpStrength = 0;
  jumpAngle = 45;
  SetState(PinselStateEnum::JumpPrep, now);
  return true;
}

Pinsel::Riser Pinsel::Charge(float seconds) {
  if (!preparing) return Riser::None;
  jumpStrength += seconds * static_cast<float>(dir) * kChargeRate;
  // The raw strength runs past 1 up to 1.25, so full strength lasts about 0.4 seconds before the
  // swing turns. The cut back to 1 then makes the fall start at once.
  if (jumpStrength > kChargeTop || jumpStrength < 0) {
    const bool atBottom = jumpStrength < 0;
    jumpStrength = std::clamp(jumpStrength, 0.0f, 1.0f);
    dir = -dir;
    return atBottom ? Riser::Play : Riser::Stop;
  }
  return Riser::None;
}

float Pinsel::Angle(Vector3 a, Vector3 b) {
  const float lengths = std::sqrt((a.x * a.x + a.y * a.y + a.z * a.z) * (b.x * b.x + b.y * b.y + b.z * b.z));
  if (lengths < 1e-15f) return 0;
  // Rounding can push the cosine just past 1, where acos would give NaN.
  const float cosine = std::clamp((a.x * b.x + a.y * b.y + a.z * b.z) / lengths, -1.0f, 1.0f);
  return std::acos(cosine) * 57.29578f;
}

void Pinsel::Aim(Vector3 pointer, Vector3 body, float arrowPivotY) {
  // A pointer behind the body is moved to the body's own x, so one above it aims straight up and
  // is then raised to minAngle.
  const Vector3 target{std::max(pointer.x, body.x), pointer.y, body.z};
  const Vector3 origin{body.x, body.y - arrowPivotY, body.z};
  const float angle = Angle({target.x - origin.x, target.y - origin.y, target.z - origin.z}, {0, 1, 0});
  jumpAngle = std::clamp(angle, minAngle, maxAngle);
}

Pinsel::Launch Pinsel::LaunchAt(float angle, float forceNormalized) const {
  float s = std::clamp(forceNormalized, 0.0f, 1.0f);
  s = std::clamp(std::max(s, minJumpStrengthNormalized), 0.0f, 1.0f);
  // With the default forces, a strength of 0.5 gives 112.5.
  const float force = minJumpForce + (maxJumpForce - minJumpForce) * s;
  const float radians = angle * 0.017453292f;
  Vector3 direction{std::sin(radians), std::cos(radians), 0};
  const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
  direction = length > 1e-5f ? Vector3{direction.x / length, direction.y / length, 0} : Vector3{};
  return {{direction.x * force, direction.y * force, 0}, force >= maxJumpForce};
}

std::optional<Pinsel::Launch> Pinsel::Jump(float now) {
  // This has to precede the refusal below, because CanJump is false during a landing. Without a
  // preparation, the release wipes the press that PrepJump kept.
  if (state == PinselStateEnum::Landing && isGrounded)
    held = preparing ? Held::Release : Held::None;  // a press and release within the landing are a tap of nothing
  if (!CanJump() || !preparing) return std::nullopt;
  const Launch launch = LaunchAt(jumpAngle, jumpStrength);
  // Both flags are cleared before SetState, so a listener told of Jumping already finds the
  // character off the ground.
  isGrounded = false;
  preparing = false;
  SetState(PinselStateEnum::Jumping, now);
  return launch;
}

Pinsel::Held Pinsel::LandFinish(float now) {
  SetState(PinselStateEnum::Idle, now);
  // Taking the value also clears it, so a held press is acted on once.
  return std::exchange(held, Held::None);
}

void Pinsel::EndPreparation(float now) {
  if (!preparing) return;
  preparing = false;
  SetState(PinselStateEnum::Idle, now);
}

float Pinsel::JumpStrength() const { return std::clamp(jumpStrength, 0.0f, 1.0f); }

}  // namespace pelluna::PinselAdventure
