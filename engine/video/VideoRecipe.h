#pragma once

#include <vector>

#include "core/data/Bytes.h"
#include "core/math/Vector2.h"
#include "engine/render/Picture.h"
#include "engine/scene/Asset.h"

namespace pelluna {

class AudioClip;

/// A short video made of pictures, written in a `.video.yaml` file: each shot shows a picture that the view slowly
/// closes in on, with an actor, such as a pet, hopping across it, and a tune plays under them all. It becomes a video
/// file only when it is played.
class VideoRecipe : public Asset {
 public:
  struct Shot {
    Picture picture;
    float seconds = 3;
    /// How close the view is at the shot's start and at its end; 1 shows the whole picture.
    Vector2 zoom{1, 1};
    /// None when it has no pixels.
    Picture actor;
    /// Where the actor's feet are at the start and at the end, as parts of the width and height from the top left.
    Vector2 from{0.5f, 0.8f};
    Vector2 to{0.5f, 0.8f};
    /// Of the height of the video.
    float actorHeight = 0.35f;
    int hops = 0;
  };

  static constexpr float kFadeSeconds = 0.3f;
  static constexpr float kHopHeight = 0.08f;

  int width = 512;
  int height = 288;
  int frameRate = 20;
  std::vector<Shot> shots;
  Ref<AudioClip> music;

  int PictureCount() const;
  /// Picture `number`, its lowest row first.
  Picture Draw(int number) const;
  /// A Matroska file that the video player plays.
  Bytes Encode() const;
};

}  // namespace pelluna
