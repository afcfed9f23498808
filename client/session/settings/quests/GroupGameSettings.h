#pragma once

#include "client/session/settings/quests/QuestSettings.h"

namespace pelluna {

/// A game that the players of a zone play together.
struct GroupGameSettings : QuestSettings {
  int64_t accessory = 0;
  String gameUI;
  String awardUIType = "BloomRush";
  String spawningField;
  bool hasLeaderboard = true;

  void Fields(JsonFields& json) override {
    QuestSettings::Fields(json);
    json("accessory", accessory)("gameUI", gameUI)("awardUIType", awardUIType);
    json("spawningField", spawningField)("hasLeaderboard", hasLeaderboard);
  }
};

}  // namespace pelluna
