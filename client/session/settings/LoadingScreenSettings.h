#pragma once

#include "client/session/settings/SettingsBase.h"

namespace pelluna {

/// The tips of the loading screen.
struct LoadingScreenSettings : SettingsBase {
  List<String> comments;

  void Fields(JsonFields& json) override { json("comments", comments); }
};

}  // namespace pelluna
