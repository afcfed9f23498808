#pragma once

#include "world/quests/framework/QuestController.h"

namespace pelluna {

struct PlxAddPlayerNotifyRequest;
struct PlxRemovePlayerNotifyRequest;

/// A quest whose instance several players may share. It follows who joins and leaves, and who is in the location.
class MultiplayerQuestController : public QuestController {
 public:
  /// A player has come into the location.
  Event<PlxOID> OnPlayerAdded;
  /// A player has left the quest.
  Event<PlxOID> OnPlayerLeft;
  /// A player has left the location.
  Event<PlxOID> OnPlayerRemoved;
  /// False when there are too few again.
  Event<bool> OnMinPlayersToStartReached;

 protected:
  void HandleNotificationNotify(Ref<PlxClientNotify> push) override;
  void AddSubscriptions() override;
  void RemoveSubscriptions() override;

 private:
  bool IsShared() const { return playerQuest && IsMultiplayer(); }
  void OnEnoughPlayers();
  void OnItemCollected(const Notice& notice);
  void OnAddPlayer(Ref<PlxClientNotify> push);
  void OnRemovePlayer(Ref<PlxClientNotify> push);
  void OnInterestList(Ref<PlxClientNotify> push);
  void Arrive(const PlxAddPlayerNotifyRequest& arrival);
  void Depart(const PlxRemovePlayerNotifyRequest& departure);
};

}  // namespace pelluna
