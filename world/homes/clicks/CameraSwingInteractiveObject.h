#pragma once

#include "world/homes/clicks/InteractiveObject.h"

namespace pelluna {

class VirtualCamera;

/// An interactive object that the camera swings in on when the pet arrives. Its child "CameraTarget" has the virtual
/// camera for that, disabled.
class CameraSwingInteractiveObject : public InteractiveObject {
 public:
  static void Describe(Type<CameraSwingInteractiveObject>& type);

  /// False if the object has no "CameraTarget".
  bool EnableVirtualCamera();
  void DisableVirtualCamera();
  void TargetReached(const Weak<Collider>& target) override;
  void OnExit() override;
  virtual void ZoomInReached();
  virtual void ZoomOutReached();
  /// Whether the camera shows only the close-up layers while it is swung in.
  void SetOverrideLayerMask(bool value) { overrideLayerMask = value; }

  void OnDestroy() override;

  /// True when the camera has swung in, false when it is back.
  Event<bool> OnZoomInReached;

 private:
  void StartZoomInOnObject_Coroutine(bool zoomIn);
  Routine Swing(bool zoomIn);
  Weak<VirtualCamera> OwnCamera() const;
  void RestoreCullingMask();

  bool overrideLayerMask = true;
  Weak<VirtualCamera> defaultVCamera;
  Weak<SceneObject> vCam;
  int saveCameraCullingMask = 0;
  RoutineHandle zoominCoroutine;
  Weak<SceneObject> defaultLookAt;
};

}  // namespace pelluna
