/*
 * Adds the spawn point, prefab names and stage list of a gathering quest to the common quest keys.
 */
#pragma once

#include "client/session/settings/JsonObjectPosition.h"
#include "client/session/settings/quests/QuestSettings.h"

namespace pelluna {

/// A quest to gather a set of items.
struct CollectionSettings : QuestSettings {
  // Held by Ref, so a record without the key leaves it null, which differs from a point at 0, 0,
  // 0; test it before use.
  Ref<PlxObjectPosition> spawnPoint;
  String helpAccepted;
  String collectionUIPrefab;
  String eventPrefab;
  bool staged = false;
  List<String> stagedPrefabs = List<String>::Create();
  bool internalContribution = true;

  void Fields(JsonFields& json) override {
    QuestSettings::Fields(json);
    json("spawnPoint", spawnPoint)("helpAccepted", helpAccepted)("collectionUIPrefab", collectionUIPrefab);
    json("eventPrefab", eventPrefab)("staged", staged)("stagedPrefabs", stagedPrefabs);
    json("internalContribution", internalContribution);
  }
};

}  // namespace pelluna
