#pragma once

#include "minigames/adventure/AbsGameListener.h"
#include "minigames/adventure/model/Weather.h"

namespace pelluna::PinselAdventure {

/// An element that the character passes through: its collider is a trigger.
class AbsObstacle : public AbsGameColliders {
 public:
  static void Describe(Type<AbsObstacle>& type);
  void OnCreate() override;
  void Reset() override {}
};

/// Points for flying through it, once a level.
class ScoreObstacle : public AbsObstacle {
 public:
  static void Describe(Type<ScoreObstacle>& type);
  void SetScore(int score) { m_score = score; }
  int Score() const { return m_score; }
  void OnPlayerEnter(PinselController& player) override;

 private:
  int m_score = 10;
};

class CollectableScoreObstacle : public ScoreObstacle {
 public:
  static void Describe(Type<CollectableScoreObstacle>& type);
};

/// A flower that throws the character back towards where it jumped from.
class FlowerObstacle : public AbsObstacle {
 public:
  static void Describe(Type<FlowerObstacle>& type);
  void OnPlayerEnter(PinselController& player) override;

 private:
  KnockBack knock;
};

/// A bee that flies in from the right and knocks the character aside.
class BeeObstacle : public AbsObstacle {
 public:
  static void Describe(Type<BeeObstacle>& type);
  void Initialize(GameController& game) override;
  void Reset() override;
  void Update() override;
  void OnPlayerEnter(PinselController& player) override;
  /// Sends it off from where it stands.
  void Fly();

 private:
  BeeFlight flight;
  float m_speed = 5;
  KnockBack knock;
};

/// The pool of bees and when the next one comes.
class BeeController : public AbsGameListener {
 public:
  static void Describe(Type<BeeController>& type);
  void Initialize(GameController& game) override;
  void Reset() override;
  void Update() override;
  Weak<BeeObstacle> GetBee();
  int Flying() const;

 private:
  Weak<BeeObstacle> m_beePrefab;
  int m_length = 10;
  std::vector<Weak<BeeObstacle>> m_beePool;
  BeeSpawner spawner;
};

}  // namespace pelluna::PinselAdventure
