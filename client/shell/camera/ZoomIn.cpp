/*
 * Keeps one current size and writes it to the live virtual camera's field of view. Gestures, the
 * slider and camera changes all go through SetZoom, which hands the old size to
 * ChangeCameraPosition to apply the new one and tell the listeners. The range comes from the live
 * camera, with any override laid over it.
 */
#include "client/shell/camera/ZoomIn.h"

#include <algorithm>
#include <utility>

#include "client/shell/camera/CameraModeController.h"
#include "client/shell/camera/ZoomDomain.h"
#include "core/diagnostics/Log.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "engine/ui/pointer/Pointers.h"
#include "protocol/bus/NotificationService.h"

namespace pelluna {
namespace {

// For a camera that brings no range of its own.
constexpr float kSmallestSize = 0.1f;
constexpr float kStepsInRange = 20;

}  // namespace

PELLUNA_COMPONENT(ZoomIn);

void ZoomIn::Describe(Type<ZoomIn>& type) {
  type.Operation("FreezeZoom", &ZoomIn::FreezeZoom)
      .Operation("HandleZoomSliderChange", &ZoomIn::HandleZoomSliderChange);
}

bool ZoomIn::IsZooming() {
  const Weak<ZoomIn> zoom = Current();
  return zoom && zoom->mIsZooming;
}

// The minimum is tested first, so it wins if the bounds are crossed.
float ZoomIn::Clamp(float value, float min, float max) { return value < min ? min : std::min(value, max); }

// The new size is stored before the call, and the exchange yields the old one for comparison and
// for the bus.
void ZoomIn::SetZoom(float size) { ChangeCameraPosition(std::exchange(cameraCurrentSize, size)); }

float ZoomIn::GetCurrentZoomNormalized() const {
  // In a range of 10 to 40, a size of 25 gives 0.5 and 10 gives 1. Equal bounds give 1 instead of
  // a division by zero.
  return MaxSize() == MinSize() ? 1 : 1 - (cameraCurrentSize - MinSize()) / (MaxSize() - MinSize());
}

void ZoomIn::HandleZoomSliderChange(float value) { SetZoom(MinSize() + (1 - value) * (MaxSize() - MinSize())); }

void ZoomIn::OverrideSize(float min, float max, float current) {
  overrideMaxSize = max;
  overrideMinSize = min;
  if (current > 0) cameraCurrentSize = current;
  // Has to follow the bounds, which it reads back: a min of -1 over a camera minimum of 10, with a
  // max of 40, gives (40 - 10) / 20 = 1.5.
  overrideSensitivity = (MaxSize() - MinSize()) / kStepsInRange;
}

void ZoomIn::ClearSizeOverride() {
  overrideMaxSize = overrideMinSize = overrideSensitivity = -1;
  // The overrides are gone by now, so the size is brought back into the camera's own range. Zero,
  // as before any camera was read, is left alone.
  if (cameraCurrentSize > 0) SetZoom(Clamp(cameraCurrentSize, minSize, maxSize));
}

void ZoomIn::Start() {
  cameraRef = FindInParents<CameraModeController>();
  // Called by hand for the camera that is already live, as the subscription below only brings
  // later changes.
  OnCameraChanged();
  if (cameraRef) cameraRef->OnCameraChanged.Add(this, &ZoomIn::OnCameraChanged);
}

void ZoomIn::Update() {
  if (freezeZoom) return;
  WatchTouches();
  FollowGesture();
}

void ZoomIn::OnCameraChanged() {
  if (!cameraRef) {
    Log::Error("The main camera has no camera blender to zoom");
    return;
  }
  const Weak<VirtualCamera> live = cameraRef->CurrentCamera();
  if (!live) return;
  if (const auto domain = live->GetComponent<ZoomDomain>()) {
    maxSize = domain->MaxZoom();
    minSize = domain->MinZoom();
    sensitivity = domain->Sensitivity();
  } else {
    minSize = kSmallestSize;
    maxSize = live->lens.fieldOfView;
    sensitivity = (MaxSize() - MinSize()) / kStepsInRange;
  }
  // Comes after the range, because the listeners are sent a zoom normalized against it.
  SetZoom(live->lens.fieldOfView);
}

void ZoomIn::WatchTouches() {
  const auto& touches = Input::Touches();
  const auto down = std::count_if(touches.begin(), touches.end(), [](const Touch& touch) {
    return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
  });
  // One finger changes nothing here, so the finger that remains after a pinch still counts as
  // zooming until the list is empty.
  if (down > 1) mIsZooming = true;
  if (touches.empty()) mIsZooming = false;
}

void ZoomIn::FollowGesture() {
  const std::optional<PinchStep> step = Gestures::Pinch();
  // Over the interface, the wheel scrolls.
  if (!step || (!mIsZooming && Pointers::IsOverInterface())) return;
  // Stretching subtracts, since a smaller field of view is closer: with a step of 0.5, 25 becomes
  // 24.5.
  SetZoom(Clamp(cameraCurrentSize + (step->IsStretch() ? -Sensitivity() : Sensitivity()), MinSize(), MaxSize()));
}

void ZoomIn::ChangeCameraPosition(float previousSize) {
  if (cameraCurrentSize == previousSize) return;
  const Weak<VirtualCamera> live = cameraRef ? cameraRef->CurrentCamera() : nullptr;
  if (!live) return;
  live->lens.fieldOfView = cameraCurrentSize;
  NotificationService<float, float>::Notify(kZoomChanged, previousSize, cameraCurrentSize);
  OnZoomChange.Raise(GetCurrentZoomNormalized());
}

}  // namespace pelluna
