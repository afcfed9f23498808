#pragma once

#include "client/session/settings/quests/QuestSettings.h"

namespace pelluna {

/// The phases of a breeding party.
struct PartyQuestSettings : QuestSettings {
  int timeForPetSelection = 0;
  int timeForBabyDisplay = 0;

  void Fields(JsonFields& json) override {
    QuestSettings::Fields(json);
    json("timeForPetSelection", timeForPetSelection)("timeForBabyDisplay", timeForBabyDisplay);
  }
};

}  // namespace pelluna
