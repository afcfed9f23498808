#pragma once

#include "world/quests/framework/PassiveQuestController.h"

namespace pelluna {

class PlxPlayerQuestObject;

/// An award that waits for the player in the message centre. The quest holds a "MailboxAward" item for each award
/// that waits; the entry in the message centre claims it, and the award window follows.
class MailboxAwardQuestController : public PassiveQuestController {
 public:
  static constexpr const char* kAwardItem = "MailboxAward";
  static constexpr const char* kClaimEvent = "Do.Claim";

  /// Claims the award, or closes the quest when no award item is held.
  void Redeem();
  /// Ends the entry after the award window, and posts the next if another award waits.
  void OnAwardViewed();
  const Ref<PlxPlayerQuestObject>& SpawnAward() const { return spawnAward; }

  void Start() override;
  void OnDestroy() override;

 protected:
  void QuestController_OnQuestCompleted(Ref<PlxPlayerQuest> finished) override;

 private:
  Promise<> Refresh();
  void Post(PlxOID key);
  void OnItem(Ref<PlxPlayerQuestObject> item, int change);
  void OnAwarded(AwardList awards);
  void OnClosed(AwardList awards, Ref<PlxPlayerQuest> closed);

  Ref<PlxPlayerQuestObject> spawnAward;
};

}  // namespace pelluna
