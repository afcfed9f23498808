/*
 * Moves a character capsule from keyboard axes, with jumping and gravity, and fires an animator
 * trigger for each direction key pressed.
 */
#include "world/characters/vehicles/carScript.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterCapsule.h"

namespace pelluna {
namespace {

constexpr std::pair<Key, const char*> kTriggers[] = {
    {Key::W, "forwardTrigger"}, {Key::S, "backwardTrigger"}, {Key::A, "leftTrigger"}, {Key::D, "rightTrigger"}};

}  // namespace

PELLUNA_COMPONENT(carScript);

void carScript::Describe(Type<carScript>& type) {
  type.Field("speed", &carScript::speed)
      .Field("jumpSpeed", &carScript::jumpSpeed)
      .Field("gravity", &carScript::gravity);
}

void carScript::Start() {
  controller = GetComponent<CharacterCapsule>();
  Object()->SetPosition({0, 5, 0});
  anim = FindInChildren<Animator>();
}

void carScript::Update() {
  const float steering = Input::Axis("Horizontal");
  // Direction is chosen on the ground only; in the air the last velocity carries on and gravity
  // alone changes it. With the defaults, a jump at 8 against a gravity of 20 peaks after about 0.4
  // seconds.
  if (controller->IsGrounded()) {
    moveDirection = Object()->Rotation() * Vector3(steering, 0, Input::Axis("Vertical")) * speed;
    if (Input::KeyHeld(Key::Space)) moveDirection.y = jumpSpeed;
  }
  moveDirection.y -= gravity * Time::Delta();
  // Velocity becomes this frame's distance.
  controller->Move(moveDirection * Time::Delta());
  Object()->Rotate(Vector3::Up(), steering);
  for (const auto& [key, trigger] : kTriggers) {
    if (anim && Input::KeyPressed(key)) anim->SetTrigger(trigger);
  }
}

}  // namespace pelluna
