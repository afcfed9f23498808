#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class Animator;
class CharacterCapsule;

/// Drives a car with the keyboard, to try a model out.
class carScript : public Component {
 public:
  static void Describe(Type<carScript>& type);
  void Start() override;
  void Update() override;

 private:
  float speed = 15;
  float jumpSpeed = 8;
  float gravity = 20;
  Vector3 moveDirection;
  Weak<CharacterCapsule> controller;
  Weak<Animator> anim;
};

}  // namespace pelluna
