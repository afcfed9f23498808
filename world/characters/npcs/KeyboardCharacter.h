#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class Animator;
class CharacterCapsule;

/// Lets an artist walk a character's model about with the keyboard, and fire its gestures by hand.
class KeyboardCharacter : public Component {
 public:
  static void Describe(Type<KeyboardCharacter>& type);
  void OnCreate() override;

 protected:
  static constexpr const char* kNoHead = "No head transform - LookAt disabled";

  explicit KeyboardCharacter(float walkSpeed) : walkSpeed(walkSpeed) {}
  virtual void ReportMissingHead() const = 0;
  static Vector3 Steering();
  void FireGestures() const;
  /// Also tells the animator the speed.
  void Walk(Vector3 direction) const;

  Weak<CharacterCapsule> charController;
  Weak<Animator> anim;

 private:
  float runSpeed = 3;
  float walkSpeed;
  Weak<SceneObject> head;
};

/// Faces the way that it is steered, and can teleport.
class NPCPlayerController final : public KeyboardCharacter {
 public:
  NPCPlayerController() : KeyboardCharacter(1.5f) {}
  void Update() override;

 private:
  void ReportMissingHead() const override;
};

/// Faces the way that it really goes, and is faster on the diagonal.
class PinselNPCPlayerController final : public KeyboardCharacter {
 public:
  PinselNPCPlayerController() : KeyboardCharacter(0.7f) {}
  void Update() override;

 private:
  void ReportMissingHead() const override;
};

/// The settings of a camera that follows such a character. It does nothing itself.
class TESTCameraController final : public Component {
 public:
  static void Describe(Type<TESTCameraController>& type);

  Weak<SceneObject> target;
  float lookSmooth = 0.09f;
  Vector3 offsetFromTarget{0, 6, -8};
  float xTilt = 10;
};

}  // namespace pelluna
