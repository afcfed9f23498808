#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

class CameraBlender;
class VirtualCamera;

/// Switches the close-up camera on its object on and off, with its projection and its zoom range.
class VirtualCameraController : public Component {
 public:
  static void Describe(Type<VirtualCameraController>& type);

  /// Without `lookAt` the camera keeps its target.
  void EnableCamera(bool enable, Weak<SceneObject> lookAt = nullptr);

  void OnCreate() override;
  void OnEnable() override;

 private:
  void SwitchOn(const Weak<SceneObject>& lookAt);
  void SwitchOff();

  bool isOrthographic = false;
  bool startActive = false;
  Weak<VirtualCamera> defaultVCamera;
  bool returnToOrthographic = false;
  bool isOn = false;
  Weak<VirtualCamera> vCamera;
  Weak<CameraBlender> brain;
  float defaultSize = 0;
};

}  // namespace pelluna
