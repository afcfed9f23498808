/*
 * Adds the area, count and interface names for spawned objects to a quest, and derives two more
 * specific records from it. A Fields call on a derived record climbs to the item keys first and
 * then adds one level at a time, all on the same JSON object.
 */
#pragma once

#include "client/session/settings/JsonObjectPosition.h"
#include "client/session/settings/TutorialVideos.h"
#include "client/session/settings/quests/QuestSettings.h"

namespace pelluna {

/// A quest whose objects are spawned in the world.
struct InworldSettings : QuestSettings {
  String spawnMethod;
  // The corners and the centre are optional: a key that is absent leaves a null Ref, so code must
  // check which of them the record gave.
  Ref<PlxObjectPosition> northWestCorner;
  Ref<PlxObjectPosition> southEastCorner;
  Ref<PlxObjectPosition> center;
  String rotationAngles;
  float radius = 0;
  bool isRandom = false;
  int maxSpawn = 0;
  String tag;
  String spawningUI;
  String unSpawningUI;
  String spawningRule;
  String triggerUI;

  void Fields(JsonFields& json) override {
    QuestSettings::Fields(json);
    json("spawnMethod", spawnMethod)("northWestCorner", northWestCorner)("southEastCorner", southEastCorner);
    json("center", center)("rotationAngles", rotationAngles)("radius", radius);
    json("isRandom", isRandom)("maxSpawn", maxSpawn)("tag", tag);
    json("spawningUI", spawningUI)("unSpawningUI", unSpawningUI)("spawningRule", spawningRule);
    json("triggerUI", triggerUI);
  }
};

// Adds three column titles and a footer to the spawning keys.
struct BlitzEventSettings : InworldSettings {
  String columnTitle1;
  String columnTitle2;
  String columnTitle3;
  String footer;

  void Fields(JsonFields& json) override {
    InworldSettings::Fields(json);
    json("columnTitle1", columnTitle1)("columnTitle2", columnTitle2)("columnTitle3", columnTitle3);
    json("footer", footer);
  }
};

struct InworldVideoQuestSettings : InworldSettings {
  // Null when the record names no video.
  Ref<TutorialVideo> video;

  void Fields(JsonFields& json) override {
    InworldSettings::Fields(json);
    json("video", video);
  }
};

}  // namespace pelluna
