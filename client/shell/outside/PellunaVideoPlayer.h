#pragma once

#include "client/shell/widgets/CursorOver.h"
#include "core/async/Promise.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pelluna {

class VideoPlayer;
class VideoPlayerSettingsHolder;

/// A screen in the world: one click plays one of the server's videos, and the next stops it.
class PellunaVideoPlayer : public CursorOver, public PointerUpHandler {
 public:
  PellunaVideoPlayer() { hasCursor = true; }
  static void Describe(Type<PellunaVideoPlayer>& type);

  void Start() override;
  void OnPointerUp(const Ref<PointerEvent>& event) override;

 private:
  /// The server is asked once for all the screens of a place.
  static Promise<Weak<VideoPlayerSettingsHolder>> LoadSettings();
  Promise<> PlayRandomVideo();
  void EndReached() { screen->SetActive(false); }

  /// Carries the video player, and is shown only while a video plays.
  Weak<SceneObject> screen;
  Weak<VideoPlayer> videoPlayer;
};

}  // namespace pelluna
