#pragma once

#include "core/math/Vector3.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class CameraModeController;
class VirtualCamera;

/// The free camera of picture mode. It glides in from where the camera mode placed it, then orbits the spot it looks
/// at in steps, tilts between two angles and zooms between two distances; a tester may fly it freely instead.
class PictureViewController : public BaseController {
 public:
  using Self = PictureViewController;
  static constexpr const char* kControls = "UI/Controls/PictureViewModeUI";
  static constexpr const char* kSavePanel = "UI/Controls/PictureUISavePanel";

  static void Describe(Type<PictureViewController>& type);

  /// The angle in degrees between `from - to` and the up direction; 0 when the two are too close to tell.
  static float AngleTo(Vector3 from, Vector3 to);
  /// The main camera's forward direction on the ground, unit length, or zero when it looks straight down.
  static Vector3 GetCameraForward();
  static Vector3 GetCameraRight();

  void SetTarget(Vector3 position, const Weak<CameraModeController>& cameraModeController);
  void SetQACameraMode(bool isQA) { isQACameraMode = isQA; }
  void SetQACameraInitialPosition();
  void MoveCameraLeft() { Orbit(2 * horizontalDistance); }
  void MoveCameraRight() { Orbit(-2 * horizontalDistance); }
  void MoveCameraUp() { Tilt(2 * verticalDistance); }
  void MoveCameraDown() { Tilt(-2 * verticalDistance); }
  void MoveCameraIn() { Zoom(true); }
  void MoveCameraOut() { Zoom(false); }
  void OnTakePicture();
  void OnClose();

  bool IsGliding() const { return gliding; }
  Vector3 NextCameraPosition() const { return nextCameraPosition; }
  Vector3 TargetPosition() const { return targetPosition; }
  float LeftRightSpeed() const { return qaCameraLeftRightSpeed; }

  void OnCreate() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Orbit(float degrees);
  void Tilt(float degrees);
  void Zoom(bool in);
  void FinalizeInitialCameraPosition();
  void UpdateCamera();
  void UpdateQACamera();
  void ChangeRoomView();

  Weak<SceneObject> pictureViewUI;
  Weak<VirtualCamera> virtualCamera;
  Weak<CameraModeController> cameraModeController;
  bool gliding = false;
  int initialDistanceFromTarget = 30;
  Vector3 targetPosition;
  float horizontalDistance = 5;
  float verticalDistance = 2;
  float zoomDistance = 3;
  Vector3 nextCameraPosition;
  float minVerticalPosition = 90;
  float maxVerticalPosition = 175;
  float minZoomDistance = 4;
  float maxZoomDistance = 16;
  bool isQACameraMode = false;
  float qaRotationSpeed = 1;
  float qaSlideSpeed = 30;
  float qaCameraInOutSpeed = 10;
  float qaCameraLeftRightSpeed = 5;
  float qaCameraInOutSpeedMin = 10;
  float qaCameraLeftRightSpeedMin = 5;
  float qaCameraInOutSpeedMax = 150;
  float qaCameraLeftRightSpeedMax = 25;
  float accelerationSpeed = 0.3f;
  Vector3 offset;
};

}  // namespace pelluna
