#pragma once

#include "world/quests/lists/PlayerQuestListController.h"

namespace pelluna {

/// The base of the lists of challenges and seasons. The newest comes first, and the views above it are kept informed.
class ChallengeQuestListController : public PlayerQuestListController {
 public:
  String Hierarchy() const override { return {}; }
  bool RedeemOnCompletion() const override { return false; }
  bool AppendNewElements() const override { return false; }
  PlayerQuestComparison PlayerQuestComparer() const override;

  using PlayerQuestListController::Refresh;
  Promise<bool> Refresh(bool clean, bool instancesOnly) override;

 protected:
  void FinalizeInitialization(bool success) override;
};

}  // namespace pelluna
