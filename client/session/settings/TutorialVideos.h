/*
 * Reads a list of video records; TutorialVideo stands apart from the list so that other settings
 * can hold a single video too.
 */
#pragma once

#include "client/session/settings/SettingsBase.h"

namespace pelluna {

struct TutorialVideo : Counted {
  String id;
  String name;
  String description;
  String content;
  String thumb;

  void Fields(JsonFields& json) {
    json("id", id)("name", name)("description", description);
    json("content", content)("thumb", thumb);
  }
};

/// The videos of the tutorial panel.
struct TutorialVideos : SettingsBase {
  List<Ref<TutorialVideo>> videos;

  void Fields(JsonFields& json) override { json("videos", videos); }
};

}  // namespace pelluna
