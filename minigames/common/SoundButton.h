#pragma once

#include "core/text/Enum.h"
#include "engine/scene/Component.h"

namespace pelluna {

class Image;
class Sprite;

/// Flips stored switches through the scene's SoundSheduler, or the scene's own switch of all audio, and shows their
/// state. Bind a button to OnClick.
class SoundButton : public Component {
 public:
  /// With `Both`, the music follows the sounds. `Master` is the scheduler's `music`, which lasts as long as the scene
  /// and, with its `drivesListener`, silences everything without stopping it, so that it is heard again at once. It
  /// shows on only while the scene is heard, and turned on it also brings back a stored switch that another game left
  /// off (see SoundSheduler::HearAll).
  PELLUNA_ENUM(Flips, Sounds, Music, Both, Master);

  static void Describe(Type<SoundButton>& type);
  void Start() override { ShowState(); }
  void OnClick();

 private:
  bool IsOn() const;
  void ShowState();

  Flips flips = Flips::Both;
  Weak<Image> image;
  Ref<Sprite> onSprite;
  Ref<Sprite> offSprite;
};

}  // namespace pelluna
