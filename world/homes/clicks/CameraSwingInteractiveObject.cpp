/*
 * Runs a camera visit: on arrival it freezes the zoom, gives the default camera the look-at target
 * of the object's own one, enables that one and waits for the blend; then layers and rooms change
 * and listeners are told. OnExit puts layers and cameras back at once, but the zoom is released
 * only when the swing back has ended. One routine handle serves both directions, so a new swing
 * stops the one before.
 */
#include "world/homes/clicks/CameraSwingInteractiveObject.h"

#include <utility>

#include "client/session/SessionManager.h"
#include "client/shell/camera/CameraModeController.h"
#include "client/shell/camera/ZoomIn.h"
#include "client/shell/sound/MusicController.h"
#include "core/diagnostics/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/cameras/VirtualCamera.h"

namespace pelluna {
namespace {

void FreezeZoom(bool frozen) {
  if (const auto zoom = ZoomIn::Current()) zoom->FreezeZoom(frozen);
}

void TurnRoomsAtHome(const Weak<SceneObject>& viewpoint) {
  const auto session = BaseController::GetSession();
  if (!session || !session->CurrentHome()) return;
  if (const auto cameras = FindInScene<CameraModeController>()) cameras->ChangeRoomView(viewpoint);
}

}  // namespace

PELLUNA_COMPONENT(CameraSwingInteractiveObject);

void CameraSwingInteractiveObject::Describe(Type<CameraSwingInteractiveObject>& type) {
  type.Field("overrideLayerMask", &CameraSwingInteractiveObject::overrideLayerMask);
}

Weak<VirtualCamera> CameraSwingInteractiveObject::OwnCamera() const {
  return vCam ? vCam->GetComponent<VirtualCamera>() : nullptr;
}

bool CameraSwingInteractiveObject::EnableVirtualCamera() {
  vCam = Object()->FindChild("CameraTarget");
  defaultVCamera = CameraModeController::FindDefaultCamera();
  if (!vCam) return false;
  if (const auto own = OwnCamera(); own && defaultVCamera) {
    // The default camera's own look-at target is kept for DisableVirtualCamera. A second call
    // before that one would save the close-up's target in its place.
    defaultLookAt = std::exchange(defaultVCamera->lookAt, own->lookAt);
    own->SetEnabled(true);
  } else {
    Log::Error("{} cannot swing: the default camera or its own virtual camera is missing", Object()->Path());
  }
  return true;
}

void CameraSwingInteractiveObject::DisableVirtualCamera() {
  if (const auto own = OwnCamera()) {
    if (defaultVCamera) defaultVCamera->lookAt = defaultLookAt;
    own->SetEnabled(false);
  }
  TurnRoomsAtHome(nullptr);
}

void CameraSwingInteractiveObject::TargetReached(const Weak<Collider>& target) {
  InteractiveObject::TargetReached(target);
  // A listener may have ended the visit already.
  if (Current().Get() != this) return;
  FreezeZoom(true);
  if (!EnableVirtualCamera()) {
    // With no camera to swing, the visit counts as zoomed in at once. An earlier swing out is
    // stopped, or it would release the zoom during this visit.
    zoominCoroutine.Stop();
    ZoomInReached();
    return;
  }
  StartZoomInOnObject_Coroutine(true);
  MusicController::PlayEffect("UI/Sounds/pan_in_NPC");
}

void CameraSwingInteractiveObject::StartZoomInOnObject_Coroutine(bool zoomIn) {
  zoominCoroutine.Stop();
  // A visit that ends while the object is switched off, or going with its place, has no frames left to swing out
  // in: the default camera is back already, so the swing ends at once and the zoom is let go.
  if (!zoomIn && (!Object()->IsActive() || Object()->IsBeingDestroyed())) return ZoomOutReached();
  zoominCoroutine = StartRoutine(Swing(zoomIn));
}

Routine CameraSwingInteractiveObject::Swing(bool zoomIn) {
  // Without both cameras there is no blend to wait for.
  if (const auto own = OwnCamera(); own && defaultVCamera) {
    // The blend is over when the camera being left is no longer live: the default one on the way
    // in, the object's own on the way out.
    const Weak<VirtualCamera> leaving = zoomIn ? defaultVCamera : own;
    co_await While([leaving] { return leaving && leaving->IsLive(); });
  }
  co_await FrameEnd();
  zoomIn ? ZoomInReached() : ZoomOutReached();
}

void CameraSwingInteractiveObject::ZoomInReached() {
  if (const auto camera = Camera::Main(); camera && overrideLayerMask) {
    saveCameraCullingMask = std::exchange(camera->cullingMask, CameraModeController::kCloseUpMask);
  }
  if (vCam) TurnRoomsAtHome(vCam);
  OnZoomInReached.Raise(true);
}

void CameraSwingInteractiveObject::OnExit() {
  if (IsGameObjectNull()) return InteractiveObject::OnExit();
  FreezeZoom(true);
  RestoreCullingMask();
  // The object's own camera has to be off before the swing starts, since Swing waits for it to
  // stop being live.
  DisableVirtualCamera();
  StartZoomInOnObject_Coroutine(false);
  InteractiveObject::OnExit();
  MusicController::PlayEffect("UI/Sounds/pan_out_NPC");
}

void CameraSwingInteractiveObject::ZoomOutReached() {
  OnZoomInReached.Raise(false);
  FreezeZoom(false);
}

void CameraSwingInteractiveObject::RestoreCullingMask() {
  // 0 stands for nothing saved. Taking the value out lets OnExit and OnDestroy both call this
  // without restoring an old mask twice.
  const int saved = std::exchange(saveCameraCullingMask, 0);
  if (const auto camera = Camera::Main(); camera && saved != 0) camera->cullingMask = saved;
}

void CameraSwingInteractiveObject::OnDestroy() {
  // The zoom is let go only if this object is being visited or is still swinging; otherwise
  // another visit may be the one holding it.
  if (Current().Get() == this || zoominCoroutine.IsRunning()) FreezeZoom(false);
  RestoreCullingMask();
  InteractiveObject::OnDestroy();
}

}  // namespace pelluna
