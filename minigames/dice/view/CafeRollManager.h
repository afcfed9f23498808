#pragma once

#include <array>
#include <vector>

#include "engine/physics/ContactHandler.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "engine/scene/Component.h"
#include "minigames/common/SoundSheduler.h"
#include "minigames/dice/model/Diner.h"
#include "minigames/frame/GameView.h"
#include "minigames/frame/IScoreData.h"

namespace pelluna {
class Button;
class Label;
class LevelHud;
class ParticleSystem;
class RigidBody;
}  // namespace pelluna

namespace pelluna::Dice {

class CafeRollManager;

/// A ten-sided die of the diner. Its mesh and its hull are built from the faces' directions, each face painted with
/// its dish; it tells the game when it touches the basket.
class CafeRoll : public Component, public ContactHandler {
 public:
  static void Describe(Type<CafeRoll>& type);
  void OnCreate() override;
  void OnContactEnter(const Contact& contact) override;

  /// The face up, read from the die's pose; 0 when no face points within about 11.5 degrees of up.
  int ReadFace() const;
  /// Shows the picture of the dish on that face alone, or none for 0.
  void LightSide(int value);
  bool InPickAnimation() const { return moving; }

  Weak<CafeRollManager> game;
  bool moving = false;
  Vector3 preDropSpot;
  Quaternion preDropRotation;
  /// Seconds since it was thrown.
  float out = 0;
  /// One picture a face, face 1 first, lying on it; only that of the face read shows.
  std::vector<Weak<SceneObject>> sides;

 private:
  float size = 1;
};

/// The diner's table: it throws the dice, reads them as they come to rest, keeps them on the tray, feeds the score
/// sheet and reports the game's end.
class CafeRollManager : public GameView, public IScoreData, private DinerEvents {
 public:
  static void Describe(Type<CafeRollManager>& type);
  void Initialize(const Ref<GameStartUpData>& data) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void RollDice();
  void OnExitGame() {
    if (!GameFinished()) diner.Quit();
  }
  void PickCoffee() { diner.WaitAndRoll(Slot::Coffee); }
  void PickBurger() { diner.WaitAndRoll(Slot::Burger); }
  void PickSpaghetti() { diner.WaitAndRoll(Slot::Spaghetti); }
  void PickSalad() { diner.WaitAndRoll(Slot::Salad); }
  void PickDessert() { diner.WaitAndRoll(Slot::Dessert); }
  void PickThree() { diner.WaitAndRoll(Slot::Three); }
  void PickFour() { diner.WaitAndRoll(Slot::Four); }
  void PickFullService() { diner.WaitAndRoll(Slot::FullService); }
  void PickSmorgasbord() { diner.WaitAndRoll(Slot::Smorgasbord); }
  void PickWild() { diner.WaitAndRoll(Slot::Wild); }
  void PickSpecial() { diner.WaitAndRoll(Slot::Special); }
  void HitBasket();
  /// Moves a label over each die on the table, with its dish, and hides the rest.
  void SetBillboards();
  void ClearAllBillboards();

  int GetScore(PlxOID) const override;
  int GetLevel() const override { return 0; }
  int GetExit() const override { return diner.Exit(); }
  int GetDifficulty() const override { return 0; }

  Diner diner{*this, 0};
  /// The pool's dice, by index.
  const std::vector<Weak<CafeRoll>>& Dice() const { return d10s; }

 private:
  void PlaySound(const std::string& name) override;
  void StarChanged(int index) override;
  void SpecialLocked() override;
  void RollsChanged(int rollCount) override;
  void RollAllowed(bool allowed) override;
  void Hide(int die) override;
  void Throw(int die) override;
  void Keep(int die, int spot) override;
  void PutBack(int die) override;
  void Unkeep(int die) override;
  void FiveOfAKind() override;
  void PointsChanged(int points) override;
  void GameOver(bool quit) override;

  bool AnyDieMoving() const;
  void ReadDice();
  void ShowSheet();
  void CheckScreenResize(bool force);
  Routine Move(int die, Vector3 from, Quaternion fromRotation, Vector3 to, Quaternion toRotation, bool back);
  Routine WaitToFinishGame();
  void LoadDone(bool);
  Routine MakeDiceSparkle();
  Routine PulseSpecial(Weak<SceneObject> button);

  Weak<SceneObject> spawnPoint, rollTarget;
  /// The table seen from wide screens, and from those of 4:3 or narrower; the one that fits is on after the first roll.
  Weak<VirtualCamera> rollCam, rollCam4by3;
  Weak<SoundSheduler> sounds;
  std::vector<Weak<CafeRoll>> d10s;
  float rollSpeed = 0.15f;
  Weak<Button> rollButton;
  std::vector<Weak<SceneObject>> dropSpots;
  Weak<Label> bonusText, totalText;
  /// The rolls left, and the points with their cash.
  Weak<LevelHud> hud;
  Weak<SceneObject> keepDiceText;
  /// The dish of each die in play, as the table shows it.
  std::vector<Weak<Label>> dishTexts;
  /// The slots' labels and buttons in the sheet's order, and the ten stars.
  std::vector<Weak<Label>> slotTexts;
  std::vector<Weak<Button>> slotButtons;
  std::vector<Weak<SceneObject>> stars;
  /// Markers that `SetBillboards` puts on the dice left on the table.
  std::vector<Weak<SceneObject>> billboards;
  Weak<ParticleSystem> confetti;
  std::vector<Weak<ParticleSystem>> shines;
  Weak<SceneObject> totalPointsField;
  /// The total pulses before the end screen of a game played to its end.
  bool finishing = false;
  /// The layers of the dice, for taps.
  int diceMask = 1 << 8;
  float screenRatio = 0;
  bool hitBasket = false;
};

}  // namespace pelluna::Dice
