#pragma once

#include <optional>
#include <vector>

#include "core/math/Ray.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace pelluna {

/// What a camera wipes before it draws. Sky falls back on the background colour where the scene has no sky.
PELLUNA_ENUM(CameraClear, Sky, Color, Depth, Nothing);
/// What a camera draws for its effects besides its picture. Depth is always at hand, so asking for it changes nothing.
PELLUNA_FLAGS(DepthTextureMode, None = 0, Depth = 1, DepthNormals = 2);

/// Shows what lies along its object's z axis. Screen points are pixels from the bottom-left corner, viewport points run
/// from 0 to 1, and the z of both is the distance in front of the camera.
class Camera : public Component {
 public:
  static void Describe(Type<Camera>& type);

  /// The first enabled camera whose object is tagged "MainCamera".
  static Weak<Camera> Main();
  /// The enabled cameras, in the order in which they draw.
  static std::vector<Weak<Camera>> All();

  /// The viewport in pixels of the target or the screen.
  Rect PixelRect() const;
  float Aspect() const;
  /// Height of what is seen, in world units, at that distance.
  float ViewHeightAt(float distance) const;

  Matrix4 Projection() const;
  /// Replaces the projection that the fields give, until ResetProjection.
  void SetProjection(const Matrix4& value) { customProjection = value; }
  void ResetProjection() { customProjection.reset(); }
  /// The object's scale plays no part.
  Matrix4 WorldToView() const;
  View GetView() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
  Vector3 ViewportToWorldPoint(Vector3 point) const;
  Vector3 ScreenToWorldPoint(Vector3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
  Vector3 ScreenToViewportPoint(Vector3 point) const;
  Vector3 ViewportToScreenPoint(Vector3 point) const;
  /// Rays start on the near plane.
  Ray ViewportPointToRay(Vector2 point) const;
  Ray ScreenPointToRay(Vector2 point) const { return ViewportPointToRay(ScreenToViewportPoint(Vector3(point)).XY()); }

  /// Draws now, enabled or not.
  void Render();
  bool HasDrawnThisFrame() const { return drawnFrame == Time::FrameCount(); }
  /// How often it has drawn since it was made.
  int DrawCount() const { return draws; }
  /// With DepthNormals, the way each solid surface faced when the camera last drew: the direction in the world n as
  /// the colour 0.5 + 0.5 n, with alpha 0 where nothing solid was drawn. None before that, or without the flag.
  const Ref<RenderTarget>& DepthNormals() const { return depthNormals; }

  void OnEnable() override;
  void OnDisable() override;

  /// Vertical, in degrees.
  float fieldOfView = 60;
  /// On a screen narrower than this width to height, the view widens to show as much across as it would at this
  /// shape. 0 keeps the height of the view on every screen.
  float narrowestAspect = 0;
  bool orthographic = false;
  /// Half of the height that is seen.
  float orthographicSize = 5;
  float nearClip = 0.3f;
  float farClip = 1000;
  /// Cameras of greater depth draw later.
  float depth = 0;
  CameraClear clear = CameraClear::Sky;
  Color backgroundColor = Color::Hex(0xBDE8FB);
  int cullingMask = Layer::kEverything;
  /// The part of the target or screen that it fills, from 0 to 1.
  Rect viewport{0, 0, 1, 1};
  /// None is the screen.
  Ref<RenderTarget> target;
  /// Each redraws the finished picture, which it gets as "_MainTex", with `uSceneDepth` and, when
  /// `depthTextureMode` asks for them, `uSceneNormals` (as DepthNormals gives them).
  std::vector<Ref<Material>> effects;
  DepthTextureMode depthTextureMode = DepthTextureMode::None;

 private:
  friend class Graphics;

  /// Undoes Projection(). Pointers and camera canvases unproject many points a frame, mostly through one projection.
  const Matrix4& InverseProjection() const;
  /// How much taller the view is than the fields say, for `narrowestAspect`.
  float Widening() const;
  float ShownFieldOfView() const;

  std::optional<Matrix4> customProjection;
  int drawnFrame = -1;
  int draws = 0;
  Ref<RenderTarget> depthNormals;
  mutable Matrix4 invertedProjection = {{{}, {}, {}, {}}};
  mutable Matrix4 projectionInverse = {{{}, {}, {}, {}}};
};

}  // namespace pelluna
