#pragma once

#include "client/session/settings/SettingsBase.h"
#include "core/math/Random.h"

namespace pelluna {

/// The addresses of the videos for screens in the world.
struct VideoPlayerSettings : SettingsBase {
  List<String> videos;

  /// None when there are no videos.
  String GetRandomVideo() const {
    return videos.IsEmpty() ? String() : videos[Random::Shared().Range(0, videos.Count())];
  }

  void Fields(JsonFields& json) override { json("videos", videos); }
};

}  // namespace pelluna
