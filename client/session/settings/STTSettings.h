/*
 * Reads two lists of voice commands on top of the platform keys, which come from the base call in
 * STTSettings::Fields.
 */
#pragma once

#include "client/session/settings/Destination.h"
#include "client/session/settings/PlatformSettings.h"

namespace pelluna {

// Derives from Counted directly, so Fields is not virtual here and a derived command could not
// override it.
struct STTCommand : Counted {
  List<String> destinationNames;
  List<Ref<Destination>> destinations;

  void Fields(JsonFields& json) { json("destinationNames", destinationNames)("destinations", destinations); }
};

/// The voice commands.
struct STTSettings : PlatformSettings {
  List<Ref<STTCommand>> goCommands;
  List<Ref<STTCommand>> playCommands;

  void Fields(JsonFields& json) override {
    PlatformSettings::Fields(json);
    json("goCommands", goCommands)("playCommands", playCommands);
  }
};

}  // namespace pelluna
