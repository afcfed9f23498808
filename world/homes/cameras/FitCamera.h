#pragma once

#include "core/math/Matrix4.h"
#include "core/math/Rect.h"
#include "core/text/Enum.h"
#include "engine/scene/Component.h"

namespace pelluna {

class Camera;

/// Keeps a main area of its camera's picture in view on a screen of any shape. Angles are in degrees, sizes are halves.
class FitCamera : public Component {
 public:
  PELLUNA_ENUM(Mode, FixedHeight, FixedWidth, Dynamic);
  PELLUNA_ENUM(VecticalSnapMode, Top, Middle, Bottom);
  PELLUNA_ENUM(HorizontalSnapMode, Left, Center, Right);

  static void Describe(Type<FitCamera>& type);
  /// The field of view along the other axis, which is `ratio` times as long.
  static float AngleConversionByRatio(float degreeAngle, float ratio);
  static Matrix4 SetScissorRect(const Rect& area, const Matrix4& projection);

  float MainAreaWidth() const { return mainAreaWidth; }
  void SetMainAreaWidth(float width);
  float MainAreaHeight() const { return mainAreaHeight; }
  void SetMainAreaHeight(float height);
  float MainAreaAspectRatio() const { return mainAreaWidth / mainAreaHeight; }
  /// Does not fit the camera again.
  void SetMainAreaAspectRatio(float ratio);
  float VerticalFOV() const { return verticalFOV; }
  void SetVerticalFOV(float angle);
  float HorizontalFOV() const { return horizontalFOV; }
  void SetHorizontalFOV(float angle);
  float VerticalSize() const { return verticalSize; }
  void SetVerticalSize(float size);
  float HorizontalSize() const { return horizontalSize; }
  void SetHorizontalSize(float size);

  void ChangeViewForCamera();
  /// Takes the main area from the screen and the camera as they are.
  void ResetPublicFields();

  void OnCreate() override;
  void Start() override { ChangeViewForCamera(); }
  void LateUpdate() override;

 private:
  void SetAngles(float angle, float ratio, float& own, float& other) const;
  void ChangeViewForPerspectiveCamera();
  void ChangeViewForOrthographicCamera();
  void SetScissorRectForAllModes();
  void AdoptOutsideChange();
  /// Above 1 on a screen that is wider than the main area.
  float ScreenToArea() const;

  Mode adjustMode = Mode::FixedHeight;
  VecticalSnapMode verticalSnapMode = VecticalSnapMode::Middle;
  HorizontalSnapMode horizontalSnapMode = HorizontalSnapMode::Center;
  float mainAreaWidth = 1;
  float mainAreaHeight = 1;
  float verticalFOV = 60;
  float horizontalFOV = 60;
  float verticalSize = 5;
  float horizontalSize = 5;

  // The camera, and how it was when last seen or set.
  Weak<Camera> aspectCamera;
  bool wasOrthographic = false;
  float cameraPrevSize = 0;
  float cameraPrevFOV = 0;
  Rect cameraPrevPixels;
};

}  // namespace pelluna
