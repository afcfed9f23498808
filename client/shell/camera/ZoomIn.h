#pragma once

#include <string_view>

#include "client/shell/nodes/SingletonRegistry.h"
#include "core/object/Event.h"
#include "engine/scene/Component.h"

namespace pelluna {

class CameraModeController;

/// Zooms the live virtual camera by pinch, wheel or slider. A size is a field of view, so a smaller one is closer. It
/// sits on the object of the CameraModeController, or below it.
class ZoomIn : public Component, public ISingleton {
 public:
  /// The bus channel that carries the previous and the new size.
  static constexpr std::string_view kZoomChanged = "CameraZoomChanged";

  static void Describe(Type<ZoomIn>& type);
  static Weak<ZoomIn> Current() { return SingletonRegistry::Lookup<ZoomIn>(); }
  /// From when a second finger touches the screen until the last one is lifted.
  static bool IsZooming();
  static float Clamp(float value, float min, float max);

  float Zoom() const { return cameraCurrentSize; }
  /// Is not held to the range.
  void SetZoom(float size);
  float MaxSize() const { return overrideMaxSize >= 0 ? overrideMaxSize : maxSize; }
  float MinSize() const { return overrideMinSize >= 0 ? overrideMinSize : minSize; }
  float Sensitivity() const { return overrideSensitivity >= 0 ? overrideSensitivity : sensitivity; }
  /// 0 is the widest view and 1 the closest.
  float GetCurrentZoomNormalized() const;
  void HandleZoomSliderChange(float value);

  /// While frozen, gestures are ignored.
  void FreezeZoom(bool enabled) { freezeZoom = enabled; }
  /// A negative bound is left as the camera has it. A positive `current` is noted, but not applied.
  void OverrideSize(float min, float max, float current);
  void ClearSizeOverride();

  void Register() override { SingletonRegistry::Register<ZoomIn>(this); }
  void Unregister() override { SingletonRegistry::UnRegister<ZoomIn>(this); }
  void OnCreate() override { Register(); }
  void Start() override;
  void Update() override;
  void OnDestroy() override { Unregister(); }

  /// With the normalized zoom.
  Event<float> OnZoomChange;

 private:
  void OnCameraChanged();
  void WatchTouches();
  void FollowGesture();
  void ChangeCameraPosition(float previousSize);

  float maxSize = -120;
  float minSize = -5;
  float sensitivity = 0.5f;
  float overrideMaxSize = -1;
  float overrideMinSize = -1;
  float overrideSensitivity = -1;
  Weak<CameraModeController> cameraRef;
  bool freezeZoom = false;
  float cameraCurrentSize = 0;
  bool mIsZooming = false;
};

}  // namespace pelluna
