#pragma once

#include "world/quests/groups/GroupGameDetails.h"

namespace pelluna {

/// A group game without a shared object of its own rules, such as the hoops that a character sets up: the players'
/// events count together towards the quest's goals, and its HUD sends them. A poll reads only whether the event takes
/// players and whether the player's plays are used.
class CountingGroupGame : public GroupGameDetails {
 public:
  void OnCancel() override;

 protected:
  Promise<> GetInitialData() override { co_return; }
  Promise<> UpdateObjectsState() override;
  void Controller_OnQuestStarted(List<Ref<PlxSpawnedItem>> items) override;
  void CleanUp() override;

 private:
  Promise<> StartPlay(List<Ref<PlxSpawnedItem>> items);

  bool playing = false;
};

}  // namespace pelluna
