#pragma once

#include "core/diagnostics/Failure.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class PlxNPC;
class PlxPlayerQuest;

/// The quests that a character offers.
class NpcQuestListController : public BaseController {
 public:
  void UpdateState(const Ref<PlxPlayerQuest>& playerQuest) { NotBuiltYet("characters' quests"); }

  Ref<PlxNPC> npc;
  Ref<PlxPlayerQuest> parentPlayerQuest;
};

}  // namespace pelluna
