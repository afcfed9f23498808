/*
 * Adds the challenge list's texts, resource paths and display switches to a quest; Fields runs the
 * quest's version first, which in turn runs the item's.
 */
#pragma once

#include "client/session/settings/quests/QuestSettings.h"

namespace pelluna {

/// A quest of several steps in the challenge list.
struct ChallengeSettings : QuestSettings {
  String chain;
  String title;
  String subtitle;
  bool autoOpen = false;
  // Both resource paths have a usable default, so a record names one just to replace it.
  String challengeStepListResource = "UI/Controls/ChallengeStep";
  String challengeDetails = "UI/Controls/ChallengeDetails";
  bool showChallengeCounterIcon = true;
  // Created up front, so that there is a list to walk even when the record has no such key.
  List<String> petSpeechList = List<String>::Create();
  bool disableIconBg = false;

  void Fields(JsonFields& json) override {
    QuestSettings::Fields(json);
    json("chain", chain)("title", title)("subtitle", subtitle);
    json("autoOpen", autoOpen)("challengeStepListResource", challengeStepListResource)("challengeDetails",
                                                                                       challengeDetails);
    json("showChallengeCounterIcon", showChallengeCounterIcon)("petSpeechList", petSpeechList)("disableIconBg",
                                                                                               disableIconBg);
  }
};

}  // namespace pelluna
