#pragma once

#include "core/object/Event.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class GameView;
class Image;
class InfoPanel;
class Label;
class OneShown;
class PlayClock;
class ScoreCounter;
class ScreenFade;

/// The HUD of a game played level by level: the level, the moves and the lives left, each after its title, the score
/// with the cash that it is worth to `game`, the kind of the level's goal and how far it has come, and the clock of
/// play, which starts again from 0 each time the HUD is shown. Each of those is optional. Before a level its panel
/// `info` shows for `panelSeconds` and fades, and then play starts with the clock; after a level the screen fades to
/// black with `levelFade`, and `levelEnded` is raised there. Leaving fades with `leaveFade`, which stays black, and
/// calls Left there. A game that uses these steps sets what they use. Once the game is over, neither play nor
/// `levelEnded` follows.
class LevelHud : public BaseController {
 public:
  static void Describe(Type<LevelHud>& type);
  void OnEnable() override;

  /// After `levelTitle`, "Level " unless set.
  void SetLevel(int number);
  void SetMoves(int count);
  void SetLives(int count);
  void SetScores(int points);
  /// The picture of the goal of kind `kind`.
  void SetGoalKind(int kind);
  /// The goal bar is filled to `current` over `max`.
  void FillSlider(int max, int current);
  void StartTimer();
  void StopTimer();

  /// The panel shows: after `panelSeconds` it fades with its card, hides, and the clock starts.
  void StartAfterPanel();
  bool IsPanelShowing() const;
  void HidePanel();
  /// Fades to black, and raises `levelEnded` there.
  void EndLevel();
  /// The game is over: the clock stops, and the screen darkens for good; Left is called at black.
  void Leave();
  /// From now on nothing raises `levelEnded`.
  void SetGameOver() { isGameOver = true; }
  bool IsGameOver() const { return isGameOver; }

  /// When the screen has gone black after a level.
  Event<> levelEnded;

 protected:
  virtual void Left() {}

  Weak<GameView> game;
  Weak<Label> level, moves, lives;
  String levelTitle = "Level ", movesTitle, livesTitle;
  Weak<ScoreCounter> scores;
  Weak<OneShown> goalKind;
  Weak<Image> goalBar;
  Weak<PlayClock> timer;
  /// Before and after a level.
  Weak<InfoPanel> info;
  float panelSeconds = 3;
  /// Between levels, and to leave.
  Weak<ScreenFade> levelFade, leaveFade;

 private:
  void PanelFaded();
  void LevelEnded();

  bool isGameOver = false;
};

}  // namespace pelluna
