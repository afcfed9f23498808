#pragma once

#include "client/session/settings/SettingsBase.h"

namespace pelluna {

/// The platforms on which a feature is on.
struct PlatformSettings : SettingsBase {
  List<String> supportedPlatforms = List<String>::Create();
  bool locked = true;

  void Fields(JsonFields& json) override { json("supportedPlatforms", supportedPlatforms)("locked", locked); }
};

}  // namespace pelluna
