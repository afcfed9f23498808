#pragma once

#include "core/math/Random.h"
#include "engine/physics/ContactHandler.h"
#include "engine/scene/Component.h"

namespace pelluna {
class ParticleSystem;
class RigidBody;
}  // namespace pelluna

namespace pelluna::LilyPad {

class LilyAudio;
class LilyPadController;

/// The frog: it hops by its body from row to row, aiming each hop at the pad that the game hands it, follows the
/// pointer sideways once it has landed, and sinks when it falls into the water.
class Frog : public Component, public ContactHandler {
 public:
  static void Describe(Type<Frog>& type);
  void Start() override;
  void PhysicsStep() override;
  void OnContactEnter(const Contact& contact) override;
  void OnTriggerEnter(const Weak<Collider>& other) override;

  void StartHopping();
  void Launch(bool isDeathLaunch);
  /// The look of an animator trigger of the frog.
  void SetTrigger(std::string_view trigger);

  Weak<SceneObject> frogAnimator;
  Weak<ParticleSystem> fireflies, splash, ripples;
  Weak<LilyPadController> lilyPadController;
  bool amIDone = false;
  bool isStarted = false;
  bool start = false;
  bool isLaunchCd = false;
  bool isDeathSequenceComplete = false;
  Vector3 mousePosition;
  Vector3 opening{-0.18f, -0.33f, -8.06f};
  Vector3 openingTurn{-17.682f, -183, 0};

 private:
  void PauseForLoading();
  void ReadyPosition();
  void ResetLaunchCD() { isLaunchCd = false; }
  void KillPlay();
  void MessageGameOver();
  void Die();

  Weak<RigidBody> body;
  Weak<LilyAudio> audio;
};

/// Keeps the camera a fixed offset behind the frog along z.
class FollowFrog : public Component {
 public:
  static void Describe(Type<FollowFrog>& type);
  void LateUpdate() override;

  Weak<SceneObject> target;
  Vector3 offset{0, 0, -2};
};

/// A pad's landing collider: it ripples when the frog lands and, when set moving, drifts its pad from side to side.
class LilyPad : public Component, public ContactHandler {
 public:
  static void Describe(Type<LilyPad>& type);
  void Start() override;
  void PhysicsStep() override;
  void OnContactEnter(const Contact& contact) override;

  Weak<SceneObject> lilyPad;
  Weak<ParticleSystem> water;
  bool isMoving = false;
  float moveDistance = 1;
  float moveSpeed = 0.5f;
  int moveDir = 1;
  Weak<LilyPadController> lilyPadController;
  /// Draws for the drift's first direction; the game seeds it from its own generator.
  Random random{1};
};

/// A pickup on a pad. Each kind acts when the frog, and only the frog, enters it.
class Pickup : public Component, public ContactHandler {
 public:
  static void Describe(Type<Pickup>& type);
  void Start() override;
  void OnTriggerEnter(const Weak<Collider>& other) override;
  void OnContactEnter(const Contact& contact) override;

  /// "coin" (the fly), "bullseye", "shrink", "multi" (the fireflies), "bounce" (the flower) or "spike" (the ladybug).
  String kind;
  Weak<ParticleSystem> effect;
  Weak<SceneObject> look;
  bool taken = false;

 private:
  void Take();
  Weak<LilyPadController> Controller() const;
};

class Fly : public Pickup {
 public:
  Fly() { kind = "coin"; }
};
class Bullseye : public Pickup {
 public:
  Bullseye() { kind = "bullseye"; }
};
class Shrink : public Pickup {
 public:
  Shrink() { kind = "shrink"; }
};
class FireFlies : public Pickup {
 public:
  FireFlies() { kind = "multi"; }
};
class BounceFlower : public Pickup {
 public:
  BounceFlower() { kind = "bounce"; }
};
class LadyBug : public Pickup {
 public:
  LadyBug() { kind = "spike"; }
};

/// Puts a pad's spike, and its fly, on one side or the other when the pad is made.
class SpikePad : public Component {
 public:
  static void Describe(Type<SpikePad>& type);
  void Start() override;

  Weak<SceneObject> spike, coin;
  Random random{1};
};

/// Behind the camera: the pads and reed tiles that reach it leave the pond.
class DeathWall : public Component, public ContactHandler {
 public:
  static void Describe(Type<DeathWall>& type);
  void OnTriggerEnter(const Weak<Collider>& other) override;

  Weak<LilyPadController> padController;
};

/// Keeps its object two units ahead of the main camera along z.
class DebugWall : public Component {
 public:
  static void Describe(Type<DebugWall>& type);
  void LateUpdate() override;
};

bool IsFrog(const Weak<SceneObject>& object);

}  // namespace pelluna::LilyPad
