#pragma once

#include "core/math/Random.h"
#include "minigames/frame/GameView.h"
#include "world/quests/games/GameQuestController.h"

namespace pelluna {
class PlxClientNotify;
struct PlxPlayerActionNotify;
class SyncingServices;
}  // namespace pelluna

namespace pelluna::ButtonSmash {

class GameMainMenu;

/// The game view of the button-smash games. It opens the single-player game or the two-player race as the quest says,
/// counts every press of a two-player race with the quest
/// and tells the room of it, and offers leave and quit.
class ButtonGameController : public GameView, public IScoreData {
 public:
  static void Describe(Type<ButtonGameController>& type);

  void Initialize(const Ref<GameStartUpData>& data) override;
  void OnEnable() override;
  void OnDestroy() override;

  /// Whether the quest is a race of two players.
  bool IsMultiplayerQuest() const;
  /// The game's quest; none before Initialize.
  Weak<GameQuestController> Quest() const;

  void ListenToRoom();
  void MessageFromRoom(Ref<PlxClientNotify> notification);
  void notify();
  void NotifyRoom(const String& text);
  /// Tells the room of a press and counts it with the quest.
  Promise<AwardList> SendEvent();
  Promise<GameQuestController::QuestItems> GetQuestItems();
  /// Reports the end of a race, without the frame's end screen: the race shows its own end. The record keeps what the
  /// play won, which the quest pays once both players have finished.
  void GameFinished(Ref<GameEndStateObject> endState);
  /// Leaves the quest, then shows the end screen. QuitGame leaves it as failed. After a race has ended, the end
  /// screen shows that race, what it won and the plays that it used, once its awards are there.
  void LeaveGame() override { Abandon(false); }
  void QuitGame() { Abandon(true); }

  int GetScore(PlxOID) const override;
  /// This view reports only a leave or a quit.
  bool WasGivenUp() const override { return true; }
  int GetLevel() const override { return 1; }
  int GetExit() const override { return 0; }
  int GetDifficulty() const override { return 0; }

  float CashMultiplier() const { return 1.0f; }
  int PointRatio() const { return 1; }
  int calculateCashForPoints(int points) const { return static_cast<int>(static_cast<float>(points)); }

  /// The quest item that counts presses.
  const PlxOID scoreItemType{4, 6, 0, 9228526};
  const PlxOID singlePlayerType{4, 12, 0, 9230102};
  const PlxOID multiPlayerType{4, 12, 0, 9230410};

 private:
  void SyncMessage(const PlxPlayerActionNotify& body);
  Promise<> Abandon(bool fail);
  /// The screens that the quest plays: those whose menu names it, else button smash's.
  Weak<GameMainMenu> MenuOfQuest() const;
  /// What the end screen of a game given up shows: the race under way, else this view.
  Ref<IScoreData> GivenUp();
  Promise<> KeepAwards(Ref<GameEndStateObject> endState);

  Weak<SyncingServices> syncService;
  Random random;
  bool isListening = false;
  /// The end of the race, once it has been reported; none before.
  Ref<GameEndStateObject> raceEnd;
  Promise<> raceAwards;
};

}  // namespace pelluna::ButtonSmash
