#pragma once

#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "core/math/Ray.h"
#include "engine/render/CameraSight.h"
#include "engine/render/DrawSource.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/canvas/CanvasTree.h"
#include "engine/ui/pointer/PointerHit.h"

namespace pelluna {

class Camera;
class CanvasPainter;

/// Overlay lies over all cameras. OnCamera fills a camera's view at a distance, so that models among its children are
/// drawn with it. World stays where it is put.
PELLUNA_ENUM(CanvasMode, Overlay, OnCamera, World);

/// Draws the graphics below it, parents before children and siblings in order, and finds them under the pointer.
/// A canvas inside another takes mode, camera and scale from the outermost one, which also draws it, unless it stands
/// alone.
class Canvas final : public UiComponent, public DrawSource, public PointerHitSource {
 public:
  Canvas();
  ~Canvas() override;
  static void Describe(Type<Canvas>& type);

  static const std::vector<Weak<Canvas>>& AllEnabled();

  /// Higher orders lie on top. An inner canvas of order 0 keeps its place among its siblings; with any other it is
  /// sorted as an outer one is, and the masks around it do not apply.
  int Order() const { return order; }
  void SetOrder(int value);
  /// An inner canvas that stands alone is drawn and hit as an outer one of its order is, while the canvas around it
  /// still lays it out: on a screen, among the overlays and over all cameras, also where the outer one is seen through
  /// a camera. What the canvases around it fade or mask does not reach it, and a model inside it is still drawn by
  /// the camera of the outer one.
  bool StandsAlone() const { return standsAlone; }
  void SetStandsAlone(bool value);
  /// Whether its content hides the whole screen with opaque colour. Cameras that draw to the screen and overlays of
  /// lower order are then not drawn, since nothing of them would show.
  bool HidesScreen() const { return hidesScreen; }
  void SetHidesScreen(bool value) { hidesScreen = value; }
  CanvasMode Mode() const { return Root().mode; }
  void SetMode(CanvasMode value);
  /// In the world, whether it is drawn over whatever the world draws in front of it there, rather than hidden by what
  /// stands nearer the camera: as a name that has slid off its place over its bearer's head. The outermost canvas
  /// draws those inside it, so set on one of them it is the outermost one's, for them all.
  bool InFront() const { return Root().inFront; }
  void SetInFront(bool value) { Root().inFront = value; }
  /// The camera that it is seen through: its own or else the main one. None for an overlay. In the world, without one
  /// of its own, it is the last to draw of the cameras that draw its layer to the screen.
  Weak<Camera> GetCamera() const;
  /// The cameras that show it on the screen, in the order in which they draw: its own, or in the world every enabled
  /// one that draws its layer there. One of its own in the world is the only one that draws it, and only while it
  /// takes its layer. In the world, a camera that sees it from behind, where its words would read backwards, does not
  /// draw it.
  std::vector<Weak<Camera>> Viewers() const;
  /// Whether a camera sees a canvas in the world from the side where its words read.
  bool SeesFront(const Camera& viewer) const;
  /// The same for one flat object in the world, such as words turned or mirrored on their canvas: the one rule by
  /// which a canvas is drawn and seen only from in front.
  static bool SeesFront(const SceneObject& flat, const Camera& viewer);
  void SetCamera(const Weak<Camera>& value) { camera = value; }
  float PlaneDistance() const { return planeDistance; }
  void SetPlaneDistance(float value) { planeDistance = value; }

  /// The screen size for which the content was laid out.
  Vector2 ReferenceSize() const { return Root().referenceSize; }
  void SetReferenceSize(Vector2 value);
  /// Whether the scale follows the screen's width (0), its height (1) or a blend. Unless it is set, it is the one that
  /// leaves the canvas at least as large as the reference size both ways.
  float Match() const;
  void SetMatch(std::optional<float> value);
  /// Screen pixels in one unit.
  float ScaleFactor() const;

  /// The outermost canvas.
  bool IsRoot() const { return &Root() == this; }
  /// Whether it draws and hits the objects below it itself: it is the outermost canvas, or it stands alone.
  bool OwnsTree() const;
  Ray ScreenRay(Vector2 screenPoint) const;
  /// Through the camera that shows the point on the screen: in the world, the last to draw of its viewers that has it
  /// in view, as for a press there.
  Vector2 WorldToScreen(Vector3 worldPoint) const;
  /// The box around points of the world as the screen shows them, all through the one camera that shows them: in the
  /// world, the last to draw of its viewers that has any of them in view.
  Rect ScreenBox(std::span<const Vector3> worldPoints) const;

  /// The objects of this canvas and those inside it that lie under a point, topmost first.
  std::vector<PointerHit> HitsAt(Vector2 screenPoint);
  /// Where it takes the pointer over the screen: the visible area, in screen pixels, of each of its objects that
  /// catches the pointer itself. None for a canvas in the world, or one that a screen of higher order hides.
  std::vector<Rect> PointerAreas();
  /// Changes whenever anything that it draws itself may have, as when a control moves, shows or hides; the same while
  /// all stands still. A canvas inside it that stands alone has its own.
  int DrawnVersion() { return Tree().Version(); }

  void OnEnable() override;
  void OnDisable() override;
  void Collect(DrawQueue& queue) override;
  void CollectOverlay(DrawQueue& queue) override;
  bool CoversScreen() const override;
  void CollectHits(Vector2 screenPoint, std::vector<PointerHit>& hits) override;

  // For the rest of the interface module.

  void FitToScreen();
  void InvalidateStructure() { tree.InvalidateStructure(); }
  void InvalidateLook() { tree.InvalidateLook(); }
  /// Brought up to date by the call.
  const CanvasTree& Tree();
  std::optional<Rect> VisibleArea(const CanvasTree::Node& node, const Rect& localArea) const;
  /// The same, but whole where it runs past the edge of the screen or of the camera's picture that it lies on; on a
  /// canvas in the world, what a camera shows of it, as there.
  std::optional<Rect> WholeArea(const CanvasTree::Node& node, const Rect& localArea) const;
  /// The same as it is drawn, which differs while the node or one above it is drawn larger or smaller than it is laid
  /// out, as a panel that pops in is.
  std::optional<Rect> DrawnArea(const CanvasTree::Node& node, const Rect& localArea) const;

  /// Drawn over all cameras, in screen pixels.
  bool IsOverlay() const;
  /// Drawn over all cameras: an overlay, or a canvas that stands alone on a screen.
  bool LiesOverCameras() const;
  /// Under a screen of higher order that hides all.
  bool IsCovered() const;

 private:
  const Canvas& Root() const;
  Canvas& Root() { return const_cast<Canvas&>(std::as_const(*this).Root()); }
  Rect Viewport() const;
  /// Of its viewers, the last to draw that has some of a convex outline of the world in view (`LastToShow`); in the
  /// world, unless `heedWipes` is false, only what no camera that clears colour after it wipes.
  std::optional<CameraSight> SeenThrough(std::span<const Vector3> outline, bool heedWipes = true) const;
  /// The camera through which the outline shows on the screen; none for an overlay.
  Weak<Camera> ShownThrough(std::span<const Vector3> outline) const;
  /// Where an area of the canvas shows on the screen, if it does; unless `cut`, the whole of it once some of it shows.
  std::optional<Rect> OnScreen(const CanvasTree::Node& node, const Rect& area, bool cut = true) const;
  void PlaceOnScreen(const Rect& viewport, float scale);
  /// From its own space to screen pixels, as it is drawn over all cameras.
  Matrix4 ToScreen() const;
  void Draw(DrawQueue& queue);
  void CollectHitsThrough(const Weak<Camera>& viewer, Vector2 screenPoint, std::vector<PointerHit>& hits);
  /// Of its viewers, those whose part of the screen holds the point and that no camera drawing later wipes there, the
  /// last to draw first: a press there goes through the first of them that shows it there.
  std::vector<Weak<Camera>> ViewersAt(Vector2 screenPoint) const;
  /// The camera through which a pointer that is held at the point pressed on it, while that one still draws it.
  Weak<Camera> PressedThrough(Vector2 screenPoint) const;

  int order = 0;
  bool hidesScreen = false;
  bool standsAlone = false;
  bool inFront = false;
  CanvasMode mode = CanvasMode::Overlay;
  Weak<Camera> camera;
  float planeDistance = 10;
  Vector2 referenceSize{1280, 720};
  std::optional<float> match;

  CanvasTree tree;
  std::unique_ptr<CanvasPainter> painter;
};

}  // namespace pelluna
