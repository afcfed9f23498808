#pragma once

#include "client/session/settings/Destination.h"

namespace pelluna {

/// Where a deep link leads.
struct ViewSettings : SettingsBase {
  List<Ref<Destination>> destinations;

  void Fields(JsonFields& json) override { json("destinations", destinations); }
};

}  // namespace pelluna
