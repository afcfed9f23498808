/*
 * Adds four lists of phrases, one for each stage or outcome of a request, to the common quest
 * keys.
 */
#pragma once

#include "client/session/settings/quests/QuestSettings.h"

namespace pelluna {

/// What a pet says about something that it wants.
struct PetRequestSettings : QuestSettings {
  // A request may leave out a list, so code that picks a phrase has to check that there is one.
  List<String> introductionPhrases;
  List<String> completionPhrases;
  List<String> failPhrases;
  List<String> abortPhrases;

  void Fields(JsonFields& json) override {
    QuestSettings::Fields(json);
    json("introductionPhrases", introductionPhrases)("completionPhrases", completionPhrases)("failPhrases",
                                                                                             failPhrases);
    json("abortPhrases", abortPhrases);
  }
};

}  // namespace pelluna
