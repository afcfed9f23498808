#pragma once

#include "client/session/settings/Destination.h"

namespace pelluna {

/// The text of a news item or survey, and where it leads.
struct AnnouncementSettings : SettingsBase {
  String description;
  List<String> surveyAnswers;
  List<Ref<Destination>> destinations;

  void Fields(JsonFields& json) override {
    json("description", description)("surveyAnswers", surveyAnswers)("destinations", destinations);
  }
};

}  // namespace pelluna
