#pragma once

#include <vector>

#include "engine/physics/ContactHandler.h"
#include "engine/scene/Component.h"
#include "minigames/frame/BaseGameAvatar.h"
#include "minigames/rocket/model/Climb.h"

namespace pelluna {
class Collider;
class ParticleSystem;
class RigidBody;
class SoundSheduler;
class Template;
}  // namespace pelluna

namespace pelluna::Zoomjet {

class GameMain;

/// The rocket: it steers toward where the first finger holds, climbs on its boosts and bounces off the platforms.
class ZoomyPlayer : public Component {
 public:
  enum class State { Normal = 0, Boost = 1 };
  static void Describe(Type<ZoomyPlayer>& type);
  void OnEnable() override;
  void Update() override;

  int GetMoveDirection() const;
  float GetHeight() const { return Object()->LocalPosition().y; }
  Vector3 GetVelocity() const;
  State GetState() const { return state; }
  /// An impulse from a platform, the velocity zeroed first when `zeroVelocity`.
  void AddForce(Vector3 force, bool zeroVelocity);
  void ReduceVelocityBy(float amount);
  void PlayBounceAnimation();
  void ApplyBoost(int duration);
  void PlayEndingAnimation();
  /// Stops it where it is, after a fall.
  void Freeze();
  /// What the rocket's animator plays: "Start", the hop of the pet in its window at a bounce, and "EndScene", the
  /// rocket's turns of joy at the moon.
  void SetTrigger(const std::string& name);
  /// The trigger set last.
  const std::string& LastTrigger() const { return lastTrigger; }

  Weak<ParticleSystem> particleSystem;
  /// The part that squashes on a bounce and spins on a boost.
  Weak<SceneObject> look;
  State state = State::Normal;

 private:
  Weak<RigidBody> Body() const;
  Weak<GameMain> gameMain;
  Boost boost;
  std::string lastTrigger;
  std::optional<float> seatRest;
};

/// A platform of any kind: its flags, set by its template, say how it bounces, moves and breaks.
class ZoomyPlatform : public Component, public ContactHandler {
 public:
  static void Describe(Type<ZoomyPlatform>& type);
  void Start() override;
  void Update() override;
  void OnTriggerEnter(const Weak<Collider>& other) override;

  Vector3 GetPosition() const { return Object()->Position(); }
  Vector3 GetLocalPosition() const { return Object()->LocalPosition(); }
  void CleanUpAndDestroy() { Destroy(Object()); }
  bool Expired() const { return rules.expired; }
  /// The wobble of a jelly platform begins at the point that the rocket hit.
  void TriggerJellyEffect(Vector3 point);
  /// The burst at the contact point, turned to face away from the platform.
  void ActivateParticleSystem(Vector3 point, Vector3 normal);

  Weak<ParticleSystem> particleSystem;
  Weak<SceneObject> look;
  std::vector<Weak<RigidBody>> rigidBodies;
  Weak<SceneObject> faceMovementDirectionObject;
  int rowNumber = 0;
  bool isJelly = false;
  bool hideMeshWhenParticle = false;
  bool isOneBounce = false, isMoving = false, isHorizontal = true, isStorm = false, isBalloon = false,
       isObstacle = false;
  float distance = 2, force = 10;
  /// Made from the flags above on the first frame.
  PlatformRules rules;

 private:
  void PlatformExpire();
  void Animate(const std::string& trigger);
  Vector3 startingPosition;
  float jellyControlTime = 0;
  bool platformHit = false;
};

/// A collectible on a platform: a stored boost, a boost at once or a double score, taken once.
class ZoomyCollectible : public Component, public ContactHandler {
 public:
  static void Describe(Type<ZoomyCollectible>& type);
  void Update() override;
  void OnTriggerEnter(const Weak<Collider>& other) override;
  void DelayedCall();

  Collectible type = Collectible::BoostFuel;
  Weak<ParticleSystem> particleSystem;
  Weak<SceneObject> collectibleMesh;
  float rotationSpeed = 2;
  Vector3 rotationAxis{0, 1, 0};
  float yRotationAngle = 0;
  CollectibleRules rules;
};

/// Seats the player's pet in the rocket.
class RocketPet : public BaseGameAvatar {
 public:
  static void Describe(Type<RocketPet>& type);
  void OnAvatarLoaded() override;
};

/// The cloud and star layer behind the climb, laid out by `scroller`.
class BGBuilder : public Component {
 public:
  static void Describe(Type<BGBuilder>& type);
  void Start() override;
  void PlayerMoved(float yVal, float playerY);

  Scroller& Model() { return scroller; }
  /// The level's height, for where the clouds end; the game view sets it from its topmost platform.
  int GameHeight() const { return scroller.gameHeight; }
  void SetGameHeight(int height) { scroller.gameHeight = height; }
  float scrollRatio = 0;
  int scrollingObjectListLength = 3;
  int removeAtY = -60;
  int cloudSegmentSizeY = 20;
  float cloudEndPercentage = 0.2f;

 private:
  Weak<SceneObject> Make(const Scroller::Placed& placed);
  void Place();

  Random random{3};
  Scroller scroller{random};
  std::vector<Ref<Template>> cloudsToScroll, starsToScroll;
  Ref<Template> emptyTile, cloudEntry, cloudExit, starEntry;
  std::vector<Weak<SceneObject>> scrollingObjectsList;
};

bool IsPlayer(const Weak<Collider>& other);

}  // namespace pelluna::Zoomjet
