#pragma once

#include "core/math/Vector2.h"
#include "engine/physics/ContactHandler.h"
#include "engine/scene/Component.h"
#include "world/homes/objects/PlacedItemStateController.h"

namespace pelluna {

class Collider;
class Label;

/// The ball of a skee-ball machine. It is shot whenever it is shown.
class SkeeBallBall : public Component {
 public:
  static void Describe(Type<SkeeBallBall>& type);

  void Disable() { Object()->SetActive(false); }
  void OnEnable() override;
  void OnDisable() override;

  /// Degrees to either side.
  float randomAngleRange = 10;
  /// The least and the greatest impulse.
  Vector2 randomForceRange{80, 120};
};

/// A hole, which tells the machine above it of a ball that stays in it for `delay` seconds.
class SkeeBallTarget : public Component, public ContactHandler {
 public:
  static void Describe(Type<SkeeBallTarget>& type);

  void SkeeBallTargetEnter();
  void OnCreate() override;
  void OnTriggerEnter(const Weak<Collider>& other) override;
  void OnTriggerExit(const Weak<Collider>& other) override;

  int score = 0;

 private:
  float delay = 0;
};

/// A game of three scoring balls. State 1 means that a ball is in play, so visitors see it fly; the points are only
/// kept here.
class SkeeBallController : public PlacedItemStateController {
 public:
  static void Describe(Type<SkeeBallController>& type);

  void OnSkeeBallTargetEnter(Weak<SkeeBallTarget> target);
  void Start() override;
  void OnDestroy() override;

 protected:
  void PlacedItemStateController_OnStateChanged(int state) override;
  using PlacedItemStateController::OnPointerUp;
  void OnPointerUp() override;

 private:
  static constexpr int kBalls = 3;
  /// The places in `sources`.
  enum Sound { kMiss, kPoints, kJackpot };

  void UpdateTexts() const;
  void BallTimeOut() { EndShot(kMiss); }
  void EndShot(Sound sound);

  Weak<SkeeBallBall> objectToActOn;
  Weak<SceneObject> shotPosition;
  Sounds sources;
  Weak<Label> scoreText;
  Weak<Label> attemptsText;
  int score = 0;
  int attempts = kBalls;
};

}  // namespace pelluna
