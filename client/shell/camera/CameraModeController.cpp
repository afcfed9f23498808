/*
 * Chooses the view of a place by switching virtual cameras on and off. SetCameraMode saves the
 * present state, switches the cameras and pushes that state on a stack; RestoreCamera pops it and
 * puts it back. The player's setting comes in through SetMode, which may have to wait for the
 * pet's avatar or for another mode to end. Seats are a layer within third person that the saved
 * states do not record. Start has to run first, as it finds the main camera and makes the map
 * camera that the other methods use.
 */
#include "client/shell/camera/CameraModeController.h"

#include <cmath>
#include <utility>

#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/shell/camera/ZoomDomain.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "core/diagnostics/Failure.h"
#include "core/diagnostics/Log.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/cameras/CameraBlender.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "engine/scene/Template.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/players/PlayerController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/homes/cameras/FollowObject.h"
#include "world/homes/placement/FloorController.h"
#include "world/homes/property/HomeController.h"
#include "world/homes/property/HomeSettings.h"
#include "world/pets/pictures/PictureViewController.h"

namespace pelluna {
namespace {

constexpr float kBabyFieldOfView = 65;
constexpr float kBabyNearClip = 0.13f;
/// A seat's camera outlasts the blend away from it.
constexpr float kSittingCameraLingers = 3;

// A camera that is missing counts as off, and Switch passes over it, so a scene may lack some of
// them.
bool IsOn(const Weak<Component>& camera) { return camera && camera->IsEnabled(); }

void Switch(const Weak<Component>& camera, bool on) {
  if (camera) camera->SetEnabled(on);
}

Weak<SceneObject> MakeHelper(std::string_view name, const Weak<SceneObject>& parent) {
  return Instantiate(Resources::Load<Template>(fmt::format("Placeholders/Helpers/{}", name)), parent);
}

// Each view covers 45 degrees centred on its heading, hence the shift by half of that: 100 gives
// 122.5 / 45 = 2.7 and so view 2, while 350 wraps round to 12.5 and gives view 0. The yaw is
// expected not to be negative, because fmod keeps the sign.
RoomView ViewAlong(float yaw) { return static_cast<RoomView>(static_cast<int>(std::fmod(yaw + 22.5f, 360.0f) / 45)); }

/// The avatar of one of the player's pets, once that has its behaviour.
Weak<PlayerAvatarController> ReadyAvatar(PlxOID petId) {
  // Any link of the chain may still be absent while a place loads, so each gives null rather than
  // failing; FollowNewPet polls this until it gives an avatar.
  const Weak<SessionManager> session = BaseController::GetSession();
  if (!session || !session->Player()) return nullptr;
  const auto player = PlayerInstancesController::GetPlayerController(session->Player()->oid);
  const auto avatar = player ? player->GetPlayerAvatar(petId) : nullptr;
  return avatar && avatar->controller ? avatar : nullptr;
}

// Looks on the current floor alone. Null makes FollowNewPet treat the pet as one that is not
// seated.
Weak<SceneObject> SeatAtHome(PlxOID itemId) {
  const auto home = FindInScene<HomeController>();
  const auto floor = home ? home->CurrentFloor() : nullptr;
  return floor ? floor->GetObject(itemId) : nullptr;
}

}  // namespace

PELLUNA_COMPONENT(CameraModeController);

void CameraModeController::Describe(Type<CameraModeController>& type) {
  using Self = CameraModeController;
  type.Field("layerMask", &Self::layerMask).Field("cameraBrain", &Self::cameraBrain);
  type.Field("mapFieldOfView", &Self::mapFieldOfView);
}

Weak<VirtualCamera> CameraModeController::FindDefaultCamera() {
  const Weak<SceneObject> object = SceneObject::Find("CM default");
  return object ? object->GetComponent<VirtualCamera>() : nullptr;
}

void CameraModeController::Start() {
  mainCamera = cameraBrain ? cameraBrain->GetComponent<Camera>() : FindInChildren<Camera>();
  if (const auto inWorld = SceneObject::FindWithTag("InWorldUICamera"))
    inWorldUICamera = inWorld->FindInChildren<Camera>();

  const Weak<SceneObject> map = SceneObject::Create("MapCameraLocation");
  // Pitched by 90 degrees, the map camera looks straight down; SetUpMap later changes its position
  // but not this angle.
  map->SetEulerAngles({90, 0, 0});
  // Zooming out on the map goes no further than the view that it opens with.
  map->AddComponent<ZoomDomain>()->WidenTo(mapFieldOfView);
  mapVirtualCamera = map->AddComponent<VirtualCamera>();
  mapVirtualCamera->lens.fieldOfView = mapFieldOfView;
  mapVirtualCamera->SetEnabled(false);

  isometricVirtualCamera = FindDefaultCamera();
  if (!isometricVirtualCamera) Log::Error("Missing isometric virtual camera");

  if (const auto session = GetSession(); session && session->Player()) {
    // Subscribed once, here: without a player at this point, a later change of pet does not move
    // the camera.
    session->Player()->OnCurrentAvatarChanged.Add(this, &CameraModeController::OnCurrentAvatarChanged);
  }
  WaitForCameraChange();
  if (const auto context = GetSessionContext()) {
    context->GetEvent<CameraModeEvent>()->Add(this, [this](float mode) { SetMode(mode); });
  }
}

Weak<VirtualCamera> CameraModeController::CurrentCamera() const {
  return cameraBrain ? cameraBrain->ActiveCamera() : nullptr;
}

void CameraModeController::SetCurrentRoomView(RoomView view) {
  // Listeners are called before the field changes, so CurrentRoomView still gives them the old
  // view. The mode they get is currentMode, which SetCameraMode updates after the switch but
  // RestoreState before it.
  if (view != currentRoomView) OnRoomViewChanged.Raise(view, currentMode);
  currentRoomView = view;
}

void CameraModeController::ChangeRoomView(const Weak<SceneObject>& target) {
  SetCurrentRoomView(target ? ViewAlong(target->EulerAngles().y) : RoomView::NorthWest);
}

void CameraModeController::StartMonitoringCamera() {
  if (!monitorCamera.IsRunning()) monitorCamera = StartRoutine(MonitorCamera());
}

Routine CameraModeController::MonitorCamera() {
  while (true) {
    co_await FrameEnd();
    // After a return to the default view it keeps running, but must not turn the rooms while the camera swings back.
    if (!IsOn(isometricVirtualCamera)) ChangeRoomView(mainCamera->Object());
  }
}

void CameraModeController::WaitForCameraChange() { StartRoutine(AnnounceCameraChange()); }

Routine CameraModeController::AnnounceCameraChange() {
  // For a switch made in the middle of a frame, the first wait ends with that same frame; the
  // second gives the blender a whole frame with the new cameras.
  co_await FrameEnd();
  co_await FrameEnd();
  OnCameraChanged.Raise();
}

Ref<CameraModeController::CameraState> CameraModeController::SetCameraMode(CameraMode newMode,
                                                                           const Weak<SceneObject>& targetObject,
                                                                           std::optional<Vector3> position) {
  // Has to come before the switch, which overwrites the preview camera, the mask and the room view
  // that the state records.
  const Ref<CameraState> saved = SaveState();
  if (isometricVirtualCamera) isometricVirtualCamera->lookAt = targetObject;
  SwitchCameras(newMode, targetObject, position);
  stack.push_back(saved);
  // The routine would otherwise go on overwriting the room view that the new mode has just set.
  // RestoreState starts it again on a return to third person.
  if (newMode != CameraMode::ThirdPerson) monitorCamera.Stop();
  WaitForCameraChange();
  currentMode = newMode;
  return saved;
}

void CameraModeController::SwitchCameras(CameraMode mode, const Weak<SceneObject>& target,
                                         std::optional<Vector3> position) {
  switch (mode) {
    case CameraMode::Isometric:
      Switch(isometricVirtualCamera, true);
      Switch(inWorldUICamera, true);
      ChangeRoomView(isometricVirtualCamera ? isometricVirtualCamera->Object() : nullptr);
      break;
    case CameraMode::ThirdPerson:
      if (target) SetUpThirdPerson(target);
      break;
    case CameraMode::Preview:
      if (!target) break;
      SetUpTargeted(target);
      mainCamera->cullingMask = layerMask;
      break;
    // Without a position, value() throws before any camera is touched and before the state is
    // pushed.
    case CameraMode::Map: SetUpMap(position.value()); break;
    // The mask is all that sets this mode apart from KidGrowth, and it applies even when there is
    // no target.
    case CameraMode::BabyGrowth: mainCamera->cullingMask = kCloseUpMask; [[fallthrough]];
    case CameraMode::KidGrowth:
      if (target) SetUpTargeted(target);
      break;
    case CameraMode::PictureView:
      Switch(isometricVirtualCamera, false);
      Switch(inWorldUICamera, false);
      Switch(mapVirtualCamera, false);
      SetUpPictureView(position.value());
      break;
    case CameraMode::BabyView: SetUpBabyView(target); break;
  }
}

void CameraModeController::SetUpThirdPerson(const Weak<SceneObject>& target) {
  // An earlier entry's rig is used again; the suffix is part of the name that an instantiated copy
  // bears.
  Weak<SceneObject> rig = Object()->FindChild("ThirdPersonCamera(Clone)");
  if (!rig) rig = MakeHelper("ThirdPersonCamera", Object());
  previewVirtualCamera = rig->GetComponent<VirtualCamera>();
  AimPreviewAt(target);
  ChangeRoomView(rig);
  ShowPreviewAlone();
  // StartMonitoringCamera does nothing while the routine runs, so stopping it first makes it start
  // afresh.
  monitorCamera.Stop();
  StartMonitoringCamera();
}

void CameraModeController::SetUpTargeted(const Weak<SceneObject>& target) {
  const Weak<SceneObject> anchor = target->FindChild("CameraAnchor");
  const auto camera = (anchor ? anchor : target)->FindInChildren<VirtualCamera>();
  // The cameras stay as they were, but SetCameraMode still pushes the state and changes the mode,
  // so the caller's RestoreCamera remains matched to its own change.
  if (!camera) return;
  previewVirtualCamera = camera;
  ChangeRoomView(previewVirtualCamera->Object());
  ShowPreviewAlone();
}

void CameraModeController::SetUpMap(Vector3 position) {
  Switch(mapVirtualCamera, true);
  Switch(isometricVirtualCamera, false);
  Switch(inWorldUICamera, true);
  mainCamera->cullingMask = layerMask;
  mapVirtualCamera->Object()->SetPosition(position);
  // Forgotten but not switched off: RestoreState brings the former preview camera back without
  // enabling it, and relies on its having been left on.
  previewVirtualCamera = nullptr;
}

void CameraModeController::SetUpPictureView(Vector3 position) {
  const auto rig = Instantiate(Resources::Load<Template>("Camera/PictureViewCamera"), nullptr);
  if (const auto view = rig->GetComponent<PictureViewController>()) view->SetTarget(position, this);
  // Ten units back from the picture against the main camera's forward direction: with the picture
  // at (0, 2, 0) and forward (0, 0, 1), the rig stands at (0, 2, -10).
  rig->SetPosition(position - mainCamera->Object()->Forward() * 10.0f);
  if (isometricVirtualCamera) rig->SetRotation(isometricVirtualCamera->Object()->Rotation());
  ChangeRoomView(rig);
  previewVirtualCamera = nullptr;
}

void CameraModeController::SetUpBabyView(const Weak<SceneObject>& target) {
  // Needs a target with a "LookAt" child, as neither is checked. The camera is added on the first
  // visit and found again on later ones.
  previewVirtualCamera = target->FindChild("LookAt")->GetOrAddComponent<VirtualCamera>();
  Switch(inWorldUICamera, true);
  SetCurrentRoomView(RoomView::None);
  previewVirtualCamera->lens.fieldOfView = kBabyFieldOfView;
  previewVirtualCamera->lens.nearClip = kBabyNearClip;
  ShowPreviewAlone();
}

void CameraModeController::ShowPreviewAlone() {
  // A preview camera that this one replaced is not touched, and stays on for the return to it.
  Switch(previewVirtualCamera, true);
  Switch(isometricVirtualCamera, false);
  Switch(mapVirtualCamera, false);
}

void CameraModeController::AimPreviewAt(const Weak<SceneObject>& target) {
  if (previewVirtualCamera) previewVirtualCamera->lookAt = previewVirtualCamera->follow = target;
}

Ref<CameraModeController::CameraState> CameraModeController::SaveState() const {
  const auto state = New<CameraState>();
  state->layerMask = mainCamera->cullingMask;
  state->mapVirtualCamera_enabled = IsOn(mapVirtualCamera);
  state->isometricVirtualCamera_enabled = IsOn(isometricVirtualCamera);
  state->inWorldUICamera_enabled = IsOn(inWorldUICamera);
  state->previewCamera = previewVirtualCamera;
  state->roomView = currentRoomView;
  state->mode = currentMode;
  if (previewVirtualCamera) state->targetObject = previewVirtualCamera->lookAt;
  return state;
}

void CameraModeController::RestoreCamera(const Ref<CameraState>& previousState) {
  // A token that is not on top of the stack changes nothing, so a caller that ends late cannot
  // undo a mode entered after its own. Without a token, the top state is undone, whoever pushed
  // it.
  if (previousState && (stack.empty() || stack.back() != previousState)) return;
  if (!stack.empty()) {
    const Ref<CameraState> state = stack.back();
    // Popped before it is applied, because RestoreState may call SetMode and through it
    // RestoreCamera again, which must find the next state on top.
    stack.pop_back();
    RestoreState(*state);
  }
  WaitForCameraChange();
}

void CameraModeController::RestoreState(const CameraState& state) {
  // When the state holds the same camera, as with two entries into third person that share the
  // rig, it must stay on.
  if (previewVirtualCamera != state.previewCamera) Switch(previewVirtualCamera, false);
  previewVirtualCamera = state.previewCamera;
  mainCamera->cullingMask = state.layerMask;
  Switch(mapVirtualCamera, state.mapVirtualCamera_enabled);
  Switch(isometricVirtualCamera, state.isometricVirtualCamera_enabled);
  Switch(inWorldUICamera, state.inWorldUICamera_enabled);
  // Set before the room view, so that listeners get the restored mode along with the view.
  currentMode = state.mode;
  SetCurrentRoomView(state.roomView);
  if (state.targetObject) AimPreviewAt(state.targetObject);
  // The default view replaces the saved room view with NorthWest.
  if (state.isometricVirtualCamera_enabled) ChangeRoomView(nullptr);
  if (state.mode == CameraMode::ThirdPerson) StartMonitoringCamera();
  WaitForCameraChange();
  // Emptied before the call, since SetMode can lead back here. If the player chose 0 while the map
  // lay over third person, leaving the map restores third person, and this call then undoes that
  // as well.
  if (waitingMode && !AnotherModeHoldsTheCamera()) SetMode(*std::exchange(waitingMode, std::nullopt));
}

void CameraModeController::SetMode(float mode) {
  // The fraction is dropped, so 1.9 means third person; 2 and above name modes that are not the
  // player's to choose, and are ignored.
  const auto chosen = static_cast<CameraMode>(Math::TruncateToInt(mode));
  if (chosen != CameraMode::Isometric && chosen != CameraMode::ThirdPerson) return;
  // An earlier choice of third person may still be waiting for its avatar, and would take the
  // camera after this newer choice.
  thirdPersonWait.Stop();
  // Switching beneath such a mode would put its state under this one on the stack, and its return would then bring
  // back its own mode with its camera gone: no camera would be on.
  if (AnotherModeHoldsTheCamera()) {
    waitingMode = chosen;
    return;
  }
  waitingMode.reset();
  if (chosen == CameraMode::ThirdPerson) {
    thirdPersonWait = StartRoutine(EnterThirdPerson());
    return;
  }
  // A seat's camera would otherwise bring the third-person camera back when the pet gets up.
  UnfollowSittingObject();
  RestoreCamera();
  if (const auto follow = FindInScene<FollowObject>()) follow->RestoreFollowedObject();
}

Routine CameraModeController::EnterThirdPerson() {
  co_await Until([] {
    const auto avatar = PlayerInstancesController::CurrentPlayerAvatar();
    return avatar && avatar->controller;
  });
  // The map or a picture may have been opened during the wait; the choice is then put off until
  // RestoreState finds the camera free.
  if (AnotherModeHoldsTheCamera()) {
    waitingMode = CameraMode::ThirdPerson;
    co_return;
  }
  SetCameraMode(CameraMode::ThirdPerson, PlayerInstancesController::CurrentPlayerAvatar()->BehaviourObject());
}

bool CameraModeController::ChangeFollower(const Weak<SceneObject>& newTarget) {
  if (currentMode != CameraMode::ThirdPerson) return false;
  AimPreviewAt(newTarget);
  return true;
}

void CameraModeController::FollowSittingObject(const Weak<SceneObject>& seat, bool isABed,
                                               const Weak<SceneObject>& alternativeTarget) {
  if (currentMode != CameraMode::ThirdPerson) return;
  // Lets go of a former seat first, or its camera would stay on with nothing left that refers to
  // it.
  UnfollowSittingObject();
  sittingCamera = (alternativeTarget ? alternativeTarget : seat)->FindChild("CameraTarget");
  if (!sittingCamera) {
    sittingCamera = MakeHelper(isABed ? "BedCamera" : "SittingCamera", seat);
    const auto camera = sittingCamera->GetComponent<VirtualCamera>();
    camera->lookAt = camera->follow = seat;
  }
  Switch(sittingCamera->GetComponent<VirtualCamera>(), true);
  // The mode stays ThirdPerson and nothing is pushed on the stack: UnfollowSittingObject turns
  // this camera on again.
  Switch(previewVirtualCamera, false);
  WaitForCameraChange();
}

void CameraModeController::UnfollowSittingObject() {
  // Clearing the field at once makes a second call harmless, so callers need not ask whether a
  // seat is being shown.
  const Weak<SceneObject> leaving = std::exchange(sittingCamera, nullptr);
  if (!leaving) return;
  Switch(leaving->GetComponent<VirtualCamera>(), false);
  const std::string_view name = leaving->Name().View();
  // Destroys the helpers that FollowSittingObject made, whose names contain these words; a seat's
  // own "CameraTarget" belongs to the seat and is merely switched off.
  if (name.find("SittingCamera") != name.npos || name.find("BedCamera") != name.npos)
    Destroy(leaving, kSittingCameraLingers);
  Switch(previewVirtualCamera, true);
  WaitForCameraChange();
}

void CameraModeController::OnCurrentAvatarChanged(Ref<PlxPlayerAvatar>, Ref<PlxPlayerAvatar> newPet) {
  if (currentMode == CameraMode::ThirdPerson && newPet) StartRoutine(FollowNewPet(newPet));
}

Routine CameraModeController::FollowNewPet(Ref<PlxPlayerAvatar> pet) {
  UnfollowSittingObject();
  co_await Until([id = pet->oid] { return static_cast<bool>(ReadyAvatar(id)); });
  // The player may have left third person while the avatar was loading.
  if (currentMode != CameraMode::ThirdPerson) co_return;
  const auto avatar = ReadyAvatar(pet->oid);
  const bool atHome = GetSession()->IAmHome();
  if (const Weak<SceneObject> seat = atHome && pet->parentID ? SeatAtHome(pet->parentID) : nullptr) {
    // Aims the third-person camera at the new pet although the seat's camera is about to be shown,
    // so that it is right when the pet gets up.
    ChangeFollower(avatar->BehaviourObject());
    FollowSittingObject(seat, false);
  } else if (!atHome && !avatar->controller->IsOnMeshState()) {
    ChangeFollower(avatar->BehaviourObject());
  } else {
    // Called directly rather than through SetCameraMode, so that a change of pet adds no state to
    // the stack and one restore still leaves third person.
    SetUpThirdPerson(avatar->BehaviourObject());
  }
}

}  // namespace pelluna
