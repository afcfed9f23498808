/*
 * Fits a camera's view to a main area of chosen proportions, whatever the shape of the screen. The
 * setters store angles and sizes, in Dynamic mode keeping the vertical and horizontal ones in
 * step, and then write the result to the camera. LateUpdate refits when the pixel size or
 * projection kind changes, and takes over values that other code wrote to the camera. To tell
 * those from its own, each write is also remembered in cameraPrevFOV or cameraPrevSize.
 */
#include "world/homes/cameras/FitCamera.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/render/Camera.h"

namespace pelluna {
namespace {

constexpr float kNarrowest = 1;
constexpr float kWidest = 179;
constexpr float kHalfRadiansPerDegree = std::numbers::pi_v<float> / 360;

}  // namespace

PELLUNA_COMPONENT(FitCamera);

void FitCamera::Describe(Type<FitCamera>& type) {
  using Self = FitCamera;
  type.Field("adjustMode", &Self::adjustMode).Field("verticalSnapMode", &Self::verticalSnapMode);
  type.Field("horizontalSnapMode", &Self::horizontalSnapMode);
  type.Field("mainAreaWidth", &Self::mainAreaWidth).Field("mainAreaHeight", &Self::mainAreaHeight);
  type.Field("verticalFOV", &Self::verticalFOV).Field("horizontalFOV", &Self::horizontalFOV);
  type.Field("verticalSize", &Self::verticalSize).Field("horizontalSize", &Self::horizontalSize);
}

// View angles do not scale linearly, but the tangents of their halves do: 90 degrees at a ratio of
// 2 gives tan 45 = 1, doubled to 2, and so about 126.9 degrees, not 180.
float FitCamera::AngleConversionByRatio(float degreeAngle, float ratio) {
  return std::atan(std::tan(degreeAngle * kHalfRadiansPerDegree) * ratio) / kHalfRadiansPerDegree;
}

Matrix4 FitCamera::SetScissorRect(const Rect& area, const Matrix4& projection) {
  const Vector3 scale(1 / area.width, 1 / area.height, 1);
  return Matrix4::Translate({-2 * area.x * scale.x, -2 * area.y * scale.y, 0}) *
         Matrix4::Trs({scale.x - 1, scale.y - 1, 0}, {}, scale) * projection;
}

// A new width keeps the vertical measures and derives the horizontal ones; a new height does the
// reverse. Neither side may go below 1.
void FitCamera::SetMainAreaWidth(float width) {
  mainAreaWidth = std::max(width, 1.0f);
  SetVerticalSize(verticalSize);
  SetVerticalFOV(verticalFOV);
}

void FitCamera::SetMainAreaHeight(float height) {
  mainAreaHeight = std::max(height, 1.0f);
  SetHorizontalSize(horizontalSize);
  SetHorizontalFOV(horizontalFOV);
}

// The shorter side becomes 1: a ratio of 0.5 gives 1 by 2. The ratio must be above zero, and the
// camera is not refitted here.
void FitCamera::SetMainAreaAspectRatio(float ratio) {
  mainAreaWidth = ratio > 1 ? ratio : 1;
  mainAreaHeight = ratio > 1 ? 1 : 1 / ratio;
}

void FitCamera::SetAngles(float angle, float ratio, float& own, float& other) const {
  angle = std::clamp(angle, kNarrowest, kWidest);
  if (adjustMode != Mode::Dynamic) {
    own = angle;
    return;
  }
  const float across = AngleConversionByRatio(angle, ratio);
  // A value that is not a number would spread to both angles, so the old pair is kept.
  if (std::isnan(across)) return;
  other = std::clamp(across, kNarrowest, kWidest);
  // If the other angle hit its limit, this one is worked out again from it, so the pair still fits
  // the ratio. At a ratio of 2, 179 gives about 179.5, which is cut to 179, and this angle becomes
  // about 178.
  own = other == across ? angle : AngleConversionByRatio(other, 1 / ratio);
}

void FitCamera::SetVerticalFOV(float angle) {
  SetAngles(angle, MainAreaAspectRatio(), verticalFOV, horizontalFOV);
  ChangeViewForPerspectiveCamera();
}

void FitCamera::SetHorizontalFOV(float angle) {
  SetAngles(angle, 1 / MainAreaAspectRatio(), horizontalFOV, verticalFOV);
  ChangeViewForPerspectiveCamera();
}

void FitCamera::SetVerticalSize(float size) {
  if (size == 0) return;
  verticalSize = size;
  if (adjustMode == Mode::Dynamic) horizontalSize = size * MainAreaAspectRatio();
  ChangeViewForOrthographicCamera();
}

void FitCamera::SetHorizontalSize(float size) {
  if (size == 0) return;
  horizontalSize = size;
  if (adjustMode == Mode::Dynamic) verticalSize = size / MainAreaAspectRatio();
  ChangeViewForOrthographicCamera();
}

// Below 1 the screen is narrower than the main area and leaves spare height; above 1 it leaves
// spare width.
float FitCamera::ScreenToArea() const { return aspectCamera->Aspect() / MainAreaAspectRatio(); }

void FitCamera::ChangeViewForCamera() {
  aspectCamera->orthographic ? ChangeViewForOrthographicCamera() : ChangeViewForPerspectiveCamera();
}

void FitCamera::ChangeViewForPerspectiveCamera() {
  float& angle = aspectCamera->fieldOfView;
  angle =
      adjustMode == Mode::FixedWidth ? AngleConversionByRatio(horizontalFOV, 1 / aspectCamera->Aspect()) : verticalFOV;
  if (adjustMode == Mode::Dynamic) {
    // On a narrower screen the vertical angle grows until the area's full width fits.
    if (ScreenToArea() < 1) angle = AngleConversionByRatio(verticalFOV, 1 / ScreenToArea());
    SetScissorRectForAllModes();
  }
  cameraPrevFOV = angle;
}

void FitCamera::ChangeViewForOrthographicCamera() {
  const float forWidth = horizontalSize / aspectCamera->Aspect();
  float& size = aspectCamera->orthographicSize;
  size = adjustMode == Mode::FixedWidth ? forWidth : verticalSize;
  if (adjustMode == Mode::Dynamic) {
    // The larger size shows the whole area. With a vertical size of 5, a horizontal size of 10 and
    // a camera aspect of 1, the width needs 10, so 10 wins.
    size = std::max(verticalSize, forWidth);
    SetScissorRectForAllModes();
  }
  cameraPrevSize = size;
}

void FitCamera::SetScissorRectForAllModes() {
  // Starts from the plain projection, or each refit would add its shift to the last. The size or
  // angle must already be set, as the projection follows from it.
  aspectCamera->ResetProjection();
  // At a ScreenToArea of 0.5 the area fills half the height, leaving 0.25 above and below.
  // Snapping to the top moves the picture up by that quarter.
  const float spareHeight = 0.5f - std::min(ScreenToArea(), 1.0f) / 2;
  const float spareWidth = 0.5f - std::min(1 / ScreenToArea(), 1.0f) / 2;
  Rect area(0, 0, 1, 1);
  if (verticalSnapMode != VecticalSnapMode::Middle)
    area.y = verticalSnapMode == VecticalSnapMode::Top ? -spareHeight : spareHeight;
  if (horizontalSnapMode != HorizontalSnapMode::Center)
    area.x = horizontalSnapMode == HorizontalSnapMode::Right ? -spareWidth : spareWidth;
  if (area.x != 0 || area.y != 0) aspectCamera->SetProjection(SetScissorRect(area, aspectCamera->Projection()));
}

void FitCamera::ResetPublicFields() {
  SetMainAreaAspectRatio(aspectCamera->Aspect());
  const float size = aspectCamera->orthographicSize;
  const float angle = aspectCamera->fieldOfView;
  if (adjustMode == Mode::FixedWidth) {
    SetHorizontalSize(size * MainAreaAspectRatio());
    SetHorizontalFOV(AngleConversionByRatio(angle, MainAreaAspectRatio()));
  } else {
    SetVerticalSize(size);
    SetVerticalFOV(angle);
  }
}

void FitCamera::OnCreate() {
  aspectCamera = GetComponent<Camera>();
  // The camera's present values are recorded as known, so LateUpdate responds to later changes.
  wasOrthographic = aspectCamera->orthographic;
  cameraPrevSize = aspectCamera->orthographicSize;
  cameraPrevFOV = aspectCamera->fieldOfView;
  cameraPrevPixels = aspectCamera->PixelRect();
  // Content gives the vertical measures only.
  if (adjustMode == Mode::Dynamic) {
    horizontalSize = verticalSize * MainAreaAspectRatio();
    SetAngles(verticalFOV, MainAreaAspectRatio(), verticalFOV, horizontalFOV);
  }
}

void FitCamera::LateUpdate() {
  const Rect pixels = aspectCamera->PixelRect();
  // An empty view has no usable aspect. Leaving before the size is recorded lets the next real
  // size be compared with the last real one.
  if (pixels.width == 0 || pixels.height == 0) return;
  const Rect before = std::exchange(cameraPrevPixels, pixels);
  const bool projectionChanged =
      std::exchange(wasOrthographic, aspectCamera->orthographic) != aspectCamera->orthographic;
  if (projectionChanged || before.width != pixels.width || before.height != pixels.height) ChangeViewForCamera();
  AdoptOutsideChange();
}

// In Dynamic mode on a narrow screen the camera holds an enlarged value, so a new one is scaled
// back before it is stored. At a ScreenToArea of 0.5, a vertical size of 5 shows as 10; an outside
// 12 is stored as 6, and the refit gives 12 again.
void FitCamera::AdoptOutsideChange() {
  if (aspectCamera->orthographic) {
    const float size = aspectCamera->orthographicSize;
    if (size != cameraPrevSize) SetVerticalSize(cameraPrevSize == verticalSize ? size : size * ScreenToArea());
  } else if (const float angle = aspectCamera->fieldOfView; angle != cameraPrevFOV) {
    SetVerticalFOV(cameraPrevFOV == verticalFOV ? angle : AngleConversionByRatio(angle, ScreenToArea()));
  }
}

}  // namespace pelluna
