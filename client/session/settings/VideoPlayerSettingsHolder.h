#pragma once

#include "client/session/settings/VideoPlayerSettings.h"
#include "engine/scene/Component.h"

namespace pelluna {

/// Keeps the settings of the video screens, on the object named "VideoPlayerConfig".
class VideoPlayerSettingsHolder : public Component {
 public:
  Ref<VideoPlayerSettings> settings;
};

}  // namespace pelluna
