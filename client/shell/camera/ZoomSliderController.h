#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class ZoomIn;

/// The HUD's zoom button, and the slider that it opens.
class ZoomSliderController : public Component {
 public:
  static void Describe(Type<ZoomSliderController>& type);

  /// 0 is the farthest and 1 the closest.
  void OnSliderUpdate(float value);
  void ToggleZoomSlider() { slider->SetActive(!slider->IsActiveSelf()); }

  void Start() override;

 private:
  void OnZoomChange(float value);

  Weak<SceneObject> slider;
  Weak<SceneObject> button;
  Weak<ZoomIn> zoomInScript;
};

}  // namespace pelluna
