#pragma once

#include "client/session/settings/quests/QuestSettings.h"

namespace pelluna {

/// The templates that a quest shows in each of its states.
struct ScriptedQuestSettings : QuestSettings {
  String loadPrefab;
  List<int> states = List<int>::Create();
  List<String> prefabs = List<String>::Create();

  void Fields(JsonFields& json) override {
    QuestSettings::Fields(json);
    json("loadPrefab", loadPrefab)("states", states)("prefabs", prefabs);
  }
};

}  // namespace pelluna
