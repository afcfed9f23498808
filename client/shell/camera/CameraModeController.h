#pragma once

#include <optional>
#include <vector>

#include "core/object/Event.h"
#include "core/text/Enum.h"
#include "protocol/components/BaseController.h"
#include "world/homes/rooms/RoomView.h"

namespace pelluna {

class Camera;
class CameraBlender;
class PlxPlayerAvatar;
class VirtualCamera;

PELLUNA_ENUM(CameraMode, Isometric, ThirdPerson, Preview, Map, BabyGrowth, KidGrowth, PictureView, BabyView);

/// Decides which virtual camera shows a place. Changes of mode nest, and are undone in reverse order.
class CameraModeController : public BaseController {
 public:
  /// What a close-up draws: neither vehicles and other pets, nor the layers 3, 6, 7 and from 18 up.
  static constexpr int kCloseUpMask = 260919;

  /// How things were before a change of mode.
  struct CameraState : Counted {
    int layerMask = 0;
    bool mapVirtualCamera_enabled = false;
    bool isometricVirtualCamera_enabled = false;
    bool inWorldUICamera_enabled = false;
    Weak<VirtualCamera> previewCamera;
    RoomView roomView = RoomView::NorthWest;
    CameraMode mode = CameraMode::Isometric;
    Weak<SceneObject> targetObject;
  };

  static void Describe(Type<CameraModeController>& type);
  /// The scene's overhead view, if it has one.
  static Weak<VirtualCamera> FindDefaultCamera();

  /// The one that is shown, or being blended to.
  Weak<VirtualCamera> CurrentCamera() const;
  RoomView CurrentRoomView() const { return currentRoomView; }
  void SetCurrentRoomView(RoomView view);
  /// Takes the room view from the heading of `target`. None stands for the default view.
  void ChangeRoomView(const Weak<SceneObject>& target);
  /// From now on the room view follows the real camera.
  void StartMonitoringCamera();
  /// Raises OnCameraChanged once the blender has caught up.
  void WaitForCameraChange();

  /// Map and PictureView need a position. The result is a token for RestoreCamera.
  Ref<CameraState> SetCameraMode(CameraMode newMode, const Weak<SceneObject>& targetObject = nullptr,
                                 std::optional<Vector3> position = std::nullopt);
  /// Undoes the latest change, unless `previousState` is the token of another.
  void RestoreCamera(const Ref<CameraState>& previousState = nullptr);
  /// Applies the player's setting: 0 for the default view, 1 for third person. While a mode that a caller entered holds
  /// the camera, as a picture or the map does, the setting waits until that caller gives the camera back.
  void SetMode(float mode);
  void SetMode(CameraMode mode) { SetMode(static_cast<float>(mode)); }

  /// Whether the mode is ThirdPerson; in any other it does nothing.
  bool ChangeFollower(const Weak<SceneObject>& newTarget);
  /// In third person, shows a seat through its own "CameraTarget" or else a standard camera.
  void FollowSittingObject(const Weak<SceneObject>& seat, bool isABed,
                           const Weak<SceneObject>& alternativeTarget = nullptr);
  void UnfollowSittingObject();

  void Start() override;

  Event<RoomView, CameraMode> OnRoomViewChanged;
  Event<> OnCameraChanged;

 private:
  bool AnotherModeHoldsTheCamera() const {
    return currentMode != CameraMode::Isometric && currentMode != CameraMode::ThirdPerson;
  }
  Ref<CameraState> SaveState() const;
  void RestoreState(const CameraState& state);
  void SwitchCameras(CameraMode mode, const Weak<SceneObject>& target, std::optional<Vector3> position);
  void SetUpThirdPerson(const Weak<SceneObject>& target);
  void SetUpTargeted(const Weak<SceneObject>& target);
  void SetUpMap(Vector3 position);
  void SetUpPictureView(Vector3 position);
  void SetUpBabyView(const Weak<SceneObject>& target);
  void ShowPreviewAlone();
  void AimPreviewAt(const Weak<SceneObject>& target);

  void OnCurrentAvatarChanged(Ref<PlxPlayerAvatar> oldPet, Ref<PlxPlayerAvatar> newPet);
  Routine FollowNewPet(Ref<PlxPlayerAvatar> pet);
  Routine EnterThirdPerson();
  Routine MonitorCamera();
  Routine AnnounceCameraChange();

  /// What the real camera draws in Preview and Map.
  int layerMask = Layer::kEverything;
  /// How wide the map camera looks down, so that a place can keep the whole property clear of the HUD's counters.
  float mapFieldOfView = 40;
  Weak<CameraBlender> cameraBrain;
  Weak<Camera> mainCamera;
  Weak<Camera> inWorldUICamera;
  CameraMode currentMode = CameraMode::Isometric;
  Weak<VirtualCamera> previewVirtualCamera;
  Weak<VirtualCamera> mapVirtualCamera;
  Weak<VirtualCamera> isometricVirtualCamera;
  RoomView currentRoomView = RoomView::NorthWest;
  std::vector<Ref<CameraState>> stack;
  RoutineHandle monitorCamera;
  RoutineHandle thirdPersonWait;
  /// The setting chosen while another mode held the camera.
  std::optional<CameraMode> waitingMode;
  Weak<SceneObject> sittingCamera;
};

}  // namespace pelluna
