#pragma once

#include "minigames/buttonsmash/rules/Race.h"
#include "minigames/common/Countdown.h"
#include "protocol/components/BaseController.h"
#include "world/quests/games/IScoreData.h"

namespace pelluna {
class Label;
class PlxPlayerQuest;
class PlxPlayerQuestObject;
}  // namespace pelluna

namespace pelluna::ButtonSmash {

class ButtonGameController;

/// The two-player race: each player presses their own colour until the countdown runs out. The quest counts the
/// presses, and its pushes bring the opponent's count.
class MultiPlayerGame : public BaseController, public IScoreData {
 public:
  static void Describe(Type<MultiPlayerGame>& type);
  void OnCreate() override;
  void Update() override;
  void OnDestroy() override;

  void RedButtonClick();
  void BlueButtonClick();
  void UpdateTopBar();
  void TakeUpCounts();
  void ShowEnd();
  void GameOver();
  /// The player has left the race: its clock stops and its buttons go off, and nothing ends it on this screen.
  void Leave();

  int Clicks() const { return race.MyClicks(); }
  int Score() const { return race.MyScore(); }
  const Race& Board() const { return race; }
  bool IsOver() const { return isOver; }

  int GetScore(PlxOID) const override;
  int GetLevel() const override { return 0; }
  /// 0 until the quest has completed the race, which is after its end was reported; then whether the local player
  /// won or lost it, and still 0 for a tie, so that the end screen crowns the winner.
  int GetExit() const override;
  /// Whether the quest has completed the race with as many presses on each side, so that the end screen crowns
  /// neither player.
  bool IsTie() const override;
  int GetDifficulty() const override { return 0; }

 protected:
  /// How long a race lasts.
  int countdownSeconds = 1000;

 private:
  void Press(Race::Side side);
  void OnQuestItemUpdated(Ref<PlxPlayerQuestObject> item, int delta);
  void OnPlayerLeft(PlxOID player);
  void OnRaceCompleted(Ref<PlxPlayerQuest>) { isDecided = isOver; }
  void SetInteractable(const Weak<SceneObject>& button, bool on);

  Weak<Label> Clicks1p, Clicks2p, Score1p, Score2p, TimeLeft;
  Weak<SceneObject> redButton, redYou, blueButton, blueYou;
  Weak<SceneObject> gameTopScreen, gameScreen, endScreen;
  Weak<ButtonGameController> gameController;
  Race race;
  Countdown countdown;
  bool isOver = false;
  bool hasLeft = false;
  /// The quest has completed the race: the opponent's count is final.
  bool isDecided = false;
};

}  // namespace pelluna::ButtonSmash
