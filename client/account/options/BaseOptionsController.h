#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

class Slider;

/// What the options of the login screen and those of the game have in common.
class BaseOptionsController : public BaseController {
 public:
  static void Describe(Type<BaseOptionsController>& type);

  virtual void OnMasterVolumeDragged();
  void OnGraphicsDragged();
  virtual void OnRoomCountChanged(float value);
  void QuitGame();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// Stores a channel's volume and sets the mixer to it.
  static void SetVolumeSlider(const String& name, float volume);
  static void ShowVolume(Slider& slider, const String& name);

  Weak<Slider> masterSlider;
  Weak<Slider> graphicsQuality;
  Weak<Slider> roomCount;
};

}  // namespace pelluna
