#pragma once

#include "core/diagnostics/Failure.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/quests/PlxPlayerQuest.h"

namespace pelluna {

/// The base of a running quest of any kind.
class QuestController : public BaseController {
 public:
  bool IsStarted() const { return false; }
  void AbandonQuest(bool failed, PlxOID locationId) { NotBuiltYet("quests"); }

  Ref<PlxPlayerQuest> playerQuest;
};

}  // namespace pelluna
