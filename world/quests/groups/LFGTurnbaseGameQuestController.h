#pragma once

#include "protocol/model/players/IPlayer.h"
#include "world/quests/groups/LFGGameQuestController.h"

namespace pelluna {

/// A mini-game that two players play in turns. It gathers their turns in gameRuleData.
class LFGTurnbaseGameQuestController : public LFGGameQuestController {
 public:
  /// None until PopulateOtherPlayer has resolved.
  const Ref<IPlayer>& OtherPlayer() const { return otherPlayer; }
  PlxOID HostPlayerId() const { return hostPlayerId; }
  /// Fetches the opponent's details. Rejected while there is no opponent.
  Promise<Ref<IPlayer>> PopulateOtherPlayer();

  void Start() override;

 protected:
  bool CloseOnCompletion() const override { return false; }
  void LFGGameQuestController_OnQuestStarted(List<Ref<PlxSpawnedItem>> spawned) override;

 private:
  void RecordEvent(Notice notice);

  Ref<IPlayer> otherPlayer;
};

}  // namespace pelluna
