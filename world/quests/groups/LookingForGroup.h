#pragma once

#include "core/diagnostics/Log.h"
#include "world/quests/groups/MultiplayerQuestController.h"

namespace pelluna {

/// Makes a shared quest start by itself when enough players have joined, and give up when there are too few again.
template <class Quest>
class LookingForGroup : public Quest {
 public:
  void Start() override {
    this->OnMinPlayersToStartReached.Add(this, &LookingForGroup::StartOrAbandon);
    this->OnQuestStarted.Add(this, &LookingForGroup::LFGGameQuestController_OnQuestStarted);
    Quest::Start();
  }

  void OnDestroy() override {
    if (this->IsStarted()) this->AbandonQuest(true);
    Quest::OnDestroy();
  }

 protected:
  virtual bool StartOnMinPlayersReached() const { return true; }
  virtual void LFGGameQuestController_OnQuestStarted(List<Ref<PlxSpawnedItem>> spawned) {}

 private:
  void StartOrAbandon(bool enough) {
    if (!StartOnMinPlayersReached()) return;
    if (!enough) {
      this->AbandonQuest(false);
      return;
    }
    this->StartQuest().Fail(
        kNoOwner, [](const Reason& error) { Log::Error("OnMinPlayersToStartReached : {}", error.ToString()); });
  }
};

/// The base of trades.
using LFGQuestController = LookingForGroup<MultiplayerQuestController>;

}  // namespace pelluna
