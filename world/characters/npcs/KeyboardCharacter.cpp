/*
 * Moves a character from the keyboard through two controllers that share input, gestures and
 * walking, and differ in how they steer and face. OnCreate finds the capsule and the animator that
 * each Update then uses, and switches the component off when no head is set. Walk moves the
 * capsule first and then reports the speed that it really reached.
 */
#include "world/characters/npcs/KeyboardCharacter.h"

#include <cmath>

#include "core/diagnostics/Log.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterCapsule.h"
#include "engine/scene/Time.h"

namespace pelluna {
namespace {

constexpr std::pair<Key, const char*> kGestures[] = {
    {Key::R, "OpenTrigger"},     {Key::Q, "LGestureTrigger"}, {Key::E, "RGestureTrigger"}, {Key::Z, "WaveTrigger"},
    {Key::Space, "JumpTrigger"}, {Key::X, "IdleTrigger"},     {Key::C, "DanceTrigger"}};

}  // namespace

PELLUNA_COMPONENT(KeyboardCharacter);
PELLUNA_COMPONENT(NPCPlayerController);
PELLUNA_COMPONENT(PinselNPCPlayerController);
PELLUNA_COMPONENT(TESTCameraController);

void KeyboardCharacter::Describe(Type<KeyboardCharacter>& type) {
  using Self = KeyboardCharacter;
  type.Field("runSpeed", &Self::runSpeed).Field("walkSpeed", &Self::walkSpeed).Field("head", &Self::head);
}

void KeyboardCharacter::OnCreate() {
  charController = FindInChildren<CharacterCapsule>();
  anim = FindInChildren<Animator>();
  if (head) return;
  // The subclass picks the log level: an error for one controller, plain information for the
  // other.
  ReportMissingHead();
  SetEnabled(false);
}

Vector3 KeyboardCharacter::Steering() { return {Input::Axis("Horizontal"), 0, Input::Axis("Vertical")}; }

void KeyboardCharacter::FireGestures() const {
  for (const auto& [key, trigger] : kGestures) {
    if (Input::KeyPressed(key)) anim->SetTrigger(trigger);
  }
}

void KeyboardCharacter::Walk(Vector3 direction) const {
  // The direction's length scales the pace, so the caller decides whether to normalise it.
  charController->Move(direction * (Input::KeyHeld(Key::LeftShift) ? runSpeed : walkSpeed) * Time::Delta());
  anim->SetFloat("Speed", charController->Velocity().Magnitude());
}

void NPCPlayerController::ReportMissingHead() const { Log::Error("{}", kNoHead); }

void NPCPlayerController::Update() {
  // Held diagonally, the axes give (1, 0, 1), about 1.41 long. Normalised, the character walks at
  // 1.5 in every direction.
  const Vector3 direction = Steering().Normalized();
  FireGestures();
  if (Input::KeyPressed(Key::T)) anim->SetTrigger("TeleportTrigger");
  Walk(direction);
  if (direction != Vector3::Zero()) {
    // The yaw is measured from the z axis towards x: steering (1, 0, 0) gives 90 degrees. Without
    // steering the last facing stays.
    Object()->SetEulerAngles({0, std::atan2(direction.x, direction.z) * Math::kRadToDeg, 0});
  }
  anim->SetFloat("Direction", Steering().x);
}

void PinselNPCPlayerController::ReportMissingHead() const { Log::Info("{}", kNoHead); }

void PinselNPCPlayerController::Update() {
  FireGestures();
  // The raw axes are used, so a full diagonal asks for about 0.99 instead of 0.7.
  Walk(Steering());
  // A zero velocity has no direction to face.
  if (charController->Velocity() != Vector3::Zero()) Object()->SetForward(charController->Velocity());
}

void TESTCameraController::Describe(Type<TESTCameraController>& type) {
  using Self = TESTCameraController;
  type.Field("target", &Self::target).Field("lookSmooth", &Self::lookSmooth);
  type.Field("offsetFromTarget", &Self::offsetFromTarget).Field("xTilt", &Self::xTilt);
}

}  // namespace pelluna
