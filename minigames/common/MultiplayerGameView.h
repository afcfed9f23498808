#pragma once

#include <optional>

#include "core/collections/Map.h"
#include "core/object/Event.h"
#include "minigames/common/MultiplayerGameState.h"
#include "minigames/frame/GameView.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class ChatService;
class PlxClientNotify;
struct PlxNotificationNotifyRequest;
struct RuleData;

class IMultiplayerGameView : public IGameView {
 public:
  virtual bool IsMultiplayer() const = 0;
  virtual Ref<RuleData> GetSeed() const = 0;
  virtual void SendStartGame() = 0;
  virtual bool IsReadyToStart() const = 0;
  virtual void SendCurrentState() = 0;
  virtual void SendNextMove(int move) = 0;
  virtual void TriggerMove(int move) = 0;
  virtual bool CompareStates() const = 0;
  virtual String GetCurrentState() const = 0;
  virtual int GetMove() = 0;
};

/// The base of a game that two players play in turns, each on their own device. Both run the same game from one
/// seed and stay in step through the quest's events: each start, turn, state and move goes to both players, and a
/// copy that no longer matches the other's ends the game.
class MultiplayerGameView : public GameView, public IMultiplayerGameView {
 public:
  static constexpr PlxOID kInitializeEvent{4, 122, 0, 9521880};
  static constexpr PlxOID kTurnEvent{4, 122, 0, 9521885};
  static constexpr PlxOID kCollectEvent{4, 122, 0, 9521875};
  static constexpr PlxOID kMoveEvent{4, 122, 0, 9521876};

  // What the quest has gathered of both players' events.

  /// Both players, and no more, have started.
  static bool BothStarted(const List<Ref<RuleData>>& gathered);
  /// Both players, or both twice over, have reached the turn.
  static bool BothReachedTurn(const List<Ref<RuleData>>& gathered, int turn);
  static Ref<RuleData> SeedOf(const List<Ref<RuleData>>& gathered);
  /// The chat text of an emoji's id: its plain decimal form, or none for anything that is not a number other than 0.
  static std::optional<String> ChatNumber(const String& name);

  static void Describe(Type<MultiplayerGameView>& type);
  void Initialize(const Ref<GameStartUpData>& data) override;
  void OnDestroy() override;

  bool IsMultiplayer() const override;
  Ref<RuleData> GetSeed() const override;
  void SendStartGame() override;
  bool IsReadyToStart() const override;
  void SendTurn(int turn);
  bool IsReadyToTurn(int turn) const;
  void SendNextMove(int move) override;
  void SendCurrentState() override;
  String GetCurrentState() const override;
  bool CompareStates() const override;
  /// Reports the game as finished, then ends it.
  Promise<> ExitGameOnDisconnect();
  void ChatMsgSelected(const String& name);

  float OtherPlayerAwayTimer() const { return otherPlayerAwayTimer; }
  void SetOtherPlayerAwayTimer(float seconds) { otherPlayerAwayTimer = seconds; }

  /// Every event of the other player, after the view has handled it.
  Event<PlxOID, int> OnQuestEventReceived;

 protected:
  virtual void StartGame() = 0;
  virtual void ExitGame() = 0;
  virtual void OnOtherPlayerReconnected(PlxOID player) = 0;
  virtual void OnOtherPlayerDisconnected(PlxOID player) = 0;
  virtual void QuestController_OnPlayerLeft(PlxOID player) = 0;

  int nextMove = 0;
  Ref<MultiplayerGameState> playerState;
  Ref<MultiplayerGameState> otherPlayerState;
  float otherPlayerAwayTimer = 30;
  Ref<ChatService> chatService;
  /// Where each player's chat bubble shows.
  Map<PlxOID, Weak<SceneObject>> chatBubblePosition;

 private:
  const List<Ref<RuleData>>* Gathered() const;
  bool IsMe(PlxOID player) const;
  void PrepareChat();
  void OnQuestEvent(Ref<PlxNotificationNotifyRequest> notice);
  void OnPlayerAdded(PlxOID player);
  void OnPlayerRemoved(PlxOID player);
  void OnPlayerLeft(PlxOID player);
  void OnChat(Ref<PlxClientNotify> push);

  bool isChatting = false;
};

}  // namespace pelluna
