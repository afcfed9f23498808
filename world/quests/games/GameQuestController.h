#pragma once

#include <optional>

#include "world/quests/games/IScoreData.h"
#include "world/quests/groups/MultiplayerQuestController.h"

namespace pelluna {

class PlxRuleContainer;

/// The quest behind a mini-game. It knows the game's statistics, and reports each play once.
class GameQuestController : public MultiplayerQuestController {
 public:
  /// The value that these statistics have for a key such as "Game.MaxPlays"; 0 when they have none.
  static int GetStat(const QuestItems& stats, const String& type);

  int GetGameStat(const String& type) const { return GetStat(gameData, type); }
  /// Below zero when more have been played than are allowed.
  int PlaysLeft() const { return GetGameStat("Game.MaxPlays") - GetGameStat("Game.Play"); }
  int CalculateCashForPoints(int scoreCount);
  /// Raises the best score of the statistics to a score that a play has just reached, so that the play after it,
  /// which keeps these statistics, is measured against it.
  void NoteScore(int score);

  /// Reads the seed that the server may have fixed for a play for one player; a game for two has its own already.
  Promise<> ReadSeed();
  /// Lets the next play be reported.
  void RestartGame() { finishing = false; }
  /// Yields the awards, and none when there was nothing to report. Without score data a game for several is quit.
  Promise<AwardList> GameFinished(Ref<IScoreData> score);

  /// What hosts the game: the arcade's building that lists it, or the character at which it is played.
  Ref<PlxRuleContainer> parent;
  /// The statistics; none until they have been read.
  QuestItems gameData;
  /// The seed and the turns of a two-player game.
  List<Ref<RuleData>> gameRuleData = List<Ref<RuleData>>::Create();

 protected:
  // The quest items in which a play is reported.
  virtual PlxOID ScoreItemType() const { return {4, 6, 0, 9228526}; }
  virtual PlxOID LevelItemType() const { return {4, 6, 0, 9228536}; }
  virtual PlxOID ExitFlagItemType() const { return {4, 6, 0, 9617080}; }
  virtual PlxOID DifficutlyItemType() const { return {4, 6, 0, 9618796}; }

 private:
  Promise<AwardList> OnEndGame(Ref<IScoreData> score);
  Promise<AwardList> QuitSharedGame();

  int pointsConversion = 0;
  bool finishing = false;
};

}  // namespace pelluna
