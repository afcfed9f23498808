#pragma once

#include "world/quests/challenges/ChallengeQuestController.h"

namespace pelluna {

/// A challenge that several players share. Its window waits its turn among the dialogs.
class MultiplayerChallengeQuestController : public ChallengeQuestController {
 public:
  String ChallengeStepListResource() const override { return "UI/Controls/MultiplayerChallengeStep"; }
  void LoadChildrenDetails() override;
};

}  // namespace pelluna
