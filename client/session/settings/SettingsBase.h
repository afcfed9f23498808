#pragma once

#include "core/data/JsonFields.h"

namespace pelluna {

/// The base of the records that are read from JSON assets: `FromJson<Ref<SceneSettings>>(text)`. Fields are named
/// exactly like their keys, and keep their defaults when a key is absent.
struct SettingsBase : Counted {
  virtual void Fields(JsonFields& json) {}
};

}  // namespace pelluna
