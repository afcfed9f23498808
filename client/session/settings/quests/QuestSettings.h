/*
 * Adds timing, scheduling texts, interface names and destinations to the item record, and serves
 * as the base that the specific quest records extend through their own Fields.
 */
#pragma once

#include "client/session/settings/Destination.h"
#include "client/session/settings/ItemDescriptor.h"

namespace pelluna {

/// What every kind of quest may set.
struct QuestSettings : ItemDescriptor {
  String description;
  String help;
  // The three times start at 0, so a record that omits one cannot be told from a record that sets
  // it to 0.
  int min_time = 0;
  int max_time = 0;
  int duration = 0;
  String schedulingMessage;
  String schedulingMessageEnd;
  String notTooLateToJoinMessage;
  String tooLateToJoinMessage;
  String npcUI;
  String joinUI;
  String instructionsUI;
  List<Ref<Destination>> destinations;
  String awardWindowType;

  void Fields(JsonFields& json) override {
    // Derived quests rely on this call to reach the item keys, since they call
    // QuestSettings::Fields and not ItemDescriptor's.
    ItemDescriptor::Fields(json);
    json("description", description)("help", help)("min_time", min_time);
    json("max_time", max_time)("duration", duration)("schedulingMessage", schedulingMessage);
    json("schedulingMessageEnd", schedulingMessageEnd)("notTooLateToJoinMessage", notTooLateToJoinMessage)(
        "tooLateToJoinMessage", tooLateToJoinMessage);
    json("npcUI", npcUI)("joinUI", joinUI)("instructionsUI", instructionsUI);
    json("destinations", destinations)("awardWindowType", awardWindowType);
  }
};

}  // namespace pelluna
