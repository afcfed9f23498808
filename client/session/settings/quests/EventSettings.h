/*
 * Adds texts and movement values to a quest, and extends that once more for an offer.
 */
#pragma once

#include "client/session/settings/quests/QuestSettings.h"

namespace pelluna {

/// Something that passes by to be clicked.
struct EventSettings : QuestSettings {
  String title;
  String subtitle;
  float speed = 0;
  String direction;
  String style;
  float radius = 100;

  void Fields(JsonFields& json) override {
    QuestSettings::Fields(json);
    json("title", title)("subtitle", subtitle)("speed", speed);
    json("direction", direction)("style", style)("radius", radius);
  }
};

// An event tied to a store item; its base call brings in the event, quest and item keys in turn.
struct OfferSettings : EventSettings {
  int64_t storeItemId = 0;

  void Fields(JsonFields& json) override {
    EventSettings::Fields(json);
    json("storeItemId", storeItemId);
  }
};

}  // namespace pelluna
