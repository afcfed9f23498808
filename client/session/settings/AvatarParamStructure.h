#pragma once

#include "client/session/settings/SettingsBase.h"

namespace pelluna {

/// The parameters of a pet's template.
struct AvatarParamStructure : SettingsBase {
  String ClothingType;
  String TailType;

  void Fields(JsonFields& json) override { json("ClothingType", ClothingType)("TailType", TailType); }
};

}  // namespace pelluna
