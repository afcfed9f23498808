#pragma once

#include <optional>

#include "core/object/Event.h"
#include "core/time/DateTime.h"
#include "protocol/model/templates/PlxRuleContainer.h"

namespace pelluna {

class PlxPlayerItem;
class PlxScript;

/// A non-player character, with the script that it is running.
class PlxNPC : public PlxRuleContainer {
 public:
  enum class NpcType {
    SinglePerpetualQuest,
    ScriptedBehavior,
    AwardDispenser,
    QuestDispenser,
    QuestsDispenser,
    GroupGames,
    InteractiveAward,
    AwardDispenserAutoConsume,
    Party
  };

  PlxOID zoneId;
  String spawnPoint;
  List<PlxOID> startQuestIds;
  int relationshipPoints = 0;
  bool friend_ = false;
  int ordinal = 0;
  std::optional<DateTime> pnrCreatedDate;
  Ref<PlxPlayerItem> playerItem;

  // Not on the wire.
  Event<Ref<PlxScript>> OnCurrentScriptChanged;
  Event<> OnStop;

  const Ref<PlxScript>& CurrentScript() const { return currentScript; }
  /// Raises OnCurrentScriptChanged, also for the script that is already running.
  void SetCurrentScript(Ref<PlxScript> script);
  void Stop() { OnStop.Raise(); }

  void Fields(Wire& wire) override;

 private:
  Ref<PlxScript> currentScript;
};

}  // namespace pelluna
