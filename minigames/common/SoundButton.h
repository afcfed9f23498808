#pragma once

#include "core/text/Enum.h"
#include "engine/scene/Component.h"

namespace pelluna {

class Image;
class Sprite;

/// Flips stored switches through the scene's SoundSheduler, and shows their state. Bind a button to OnClick.
class SoundButton : public Component {
 public:
  /// With `Both`, the music follows the sounds.
  PELLUNA_ENUM(Flips, Sounds, Music, Both);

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
