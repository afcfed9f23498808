#include "engine/ui/canvas/Canvas.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraSight.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/StepSmoothing.h"
#include "engine/scene/HeldOff.h"
#include "engine/ui/canvas/CanvasPainter.h"
#include "engine/ui/graphics/UiAtlas.h"
#include "engine/ui/layout/Layouts.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "engine/ui/pointer/Pointers.h"

namespace pelluna {
namespace {

/// Rays into an overlay start this far in front of it.
constexpr float kOverlayDepth = 10000;

std::vector<Weak<Canvas>>& EnabledCanvases() {
  static std::vector<Weak<Canvas>> canvases;
  return canvases;
}

/// Whether an eye sees a canvas in the world from the side where its words read, as a sign is read from in front: from
/// behind they would read backwards, so they are neither drawn nor seen from there. A canvas mirrored by a negative
/// scale turns its readable side with it.
bool ReadsFrom(const SceneObject& canvas, Vector3 eye, Vector3 looking, bool orthographic) {
  const Vector3 face = Vector3::Cross(canvas.TransformVector(Vector3::Right()), canvas.TransformVector(Vector3::Up()));
  return orthographic ? Vector3::Dot(looking, face) > 0 : Vector3::Dot(eye - canvas.Position(), face) < 0;
}

}  // namespace

PELLUNA_COMPONENT(Canvas);

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

void Canvas::Describe(Type<Canvas>& type) {
  type.Field("order", &Canvas::order).Field("mode", &Canvas::mode).Field("camera", &Canvas::camera);
  type.Field("planeDistance", &Canvas::planeDistance).Field("referenceSize", &Canvas::referenceSize);
  type.Field("match", &Canvas::match).Field("hidesScreen", &Canvas::hidesScreen);
  type.Field("standsAlone", &Canvas::standsAlone);
}

const std::vector<Weak<Canvas>>& Canvas::AllEnabled() { return EnabledCanvases(); }

const Canvas& Canvas::Root() const {
  const Canvas* root = GetRect().RootCanvas().Get();
  if (!root) return *this;
  while (root->standsAlone) {
    const Weak<UiRect> around = root->GetRect().ParentRect();
    const Canvas* outer = around ? around->RootCanvas().Get() : nullptr;
    if (!outer) break;
    root = outer;
  }
  return *root;
}

bool Canvas::OwnsTree() const {
  const Canvas* owner = GetRect().RootCanvas().Get();
  return !owner || owner == this;
}

void Canvas::SetStandsAlone(bool value) {
  // Rectangles that are not active yet find their canvas as they become so.
  if (!Change(standsAlone, value) || !GetRect().IsActiveAndEnabled()) return;
  // The canvas around it draws it, or no longer does.
  if (const Weak<UiRect> around = GetRect().ParentRect(); around && around->canvas)
    around->canvas->InvalidateStructure();
  for (const Weak<UiRect>& rect : FindAllInChildren<UiRect>()) rect->Rejoin();
  if (!OwnsTree()) tree.Clear();
  FitToScreen();
}

void Canvas::SetOrder(int value) {
  if (Change(order, value)) GetRect().PartsChanged();
}

void Canvas::SetMode(CanvasMode value) {
  mode = value;
  InvalidateLook();
  FitToScreen();
}

void Canvas::SetReferenceSize(Vector2 value) {
  referenceSize = value;
  FitToScreen();
}

void Canvas::SetMatch(std::optional<float> value) {
  match = value;
  FitToScreen();
}

Weak<Camera> Canvas::GetCamera() const {
  const Canvas& root = Root();
  if (root.mode == CanvasMode::Overlay) return nullptr;
  if (root.camera) return root.camera;
  if (root.mode == CanvasMode::World) {
    const std::vector<Weak<Camera>> viewers = Viewers();
    if (!viewers.empty()) return viewers.back();
  }
  return Camera::Main();
}

std::vector<Weak<Camera>> Canvas::Viewers() const {
  const Canvas& root = Root();
  if (root.mode != CanvasMode::World) {
    const Weak<Camera> viewer = GetCamera();
    return viewer ? std::vector{viewer} : std::vector<Weak<Camera>>{};
  }
  // Every camera that draws its layer draws it, and at each point of the screen the last of them to draw there shows
  // it. One of its own is the only one that it is hit through, as long as that one draws its layer.
  const int layer = Object()->GetLayer();
  const auto drawsIt = [&](const Weak<Camera>& camera) { return Layer::InMask(layer, camera->cullingMask); };
  if (root.camera) {
    return drawsIt(root.camera) && SeesFront(*root.camera) ? std::vector{root.camera} : std::vector<Weak<Camera>>{};
  }
  std::vector<Weak<Camera>> viewers = Camera::All();
  std::erase_if(viewers,
                [&](const Weak<Camera>& camera) { return camera->target || !drawsIt(camera) || !SeesFront(*camera); });
  return viewers;
}

bool Canvas::SeesFront(const Camera& viewer) const { return SeesFront(*Root().Object(), viewer); }

bool Canvas::SeesFront(const SceneObject& flat, const Camera& viewer) {
  return ReadsFrom(flat, viewer.Object()->Position(), viewer.Object()->Forward(), viewer.orthographic);
}

Rect Canvas::Viewport() const {
  const Weak<Camera> viewer = GetCamera();
  return viewer ? viewer->PixelRect() : Rect({}, Screen::Size());
}

float Canvas::Match() const {
  const Rect viewport = Viewport();
  const Vector2 reference = ReferenceSize();
  return Root().match.value_or(viewport.width * reference.y < viewport.height * reference.x ? 0.0f : 1.0f);
}

float Canvas::ScaleFactor() const {
  if (Mode() == CanvasMode::World) return 1;
  const Vector2 pixels = Vector2::Max(Viewport().Size(), Vector2::One());
  const Vector2 reference = Vector2::Max(ReferenceSize(), Vector2::One());
  const float blend = Match();
  return std::pow(pixels.x / reference.x, 1 - blend) * std::pow(pixels.y / reference.y, blend);
}

void Canvas::FitToScreen() {
  if (!IsActiveAndEnabled()) return;
  UiRect& own = GetRect();
  if (IsRoot() && mode != CanvasMode::World) {
    const Rect viewport = Viewport();
    const float scale = ScaleFactor();
    own.placesObject = false;
    own.Fit(0, viewport.width / scale);
    own.Fit(1, viewport.height / scale);
    PlaceOnScreen(viewport, scale);
  } else if (!own.placesObject) {
    own.placesObject = true;
    if (IsRoot()) {
      // Set in the world at run time, it stays where it was seen, at the size it had there.
      own.placedAt = own.ObjectPosition();
      own.offset = own.placedAt - own.AnchorPoint(own.ParentArea());
      own.Resolve(own.ParentArea());
      return;
    }
    own.fitted = {};
    Object()->SetLocalPose({}, {}, Vector3::One());
    own.SetAnchoredPosition({});
  }
}

void Canvas::PlaceOnScreen(const Rect& viewport, float scale) {
  const Vector2 pivot = viewport.PointAt(GetRect().Pivot());
  Vector3 position(pivot.x, pivot.y, 0);
  Quaternion rotation;
  if (const Weak<Camera> viewer = GetCamera()) {
    const auto onPlane = [&](Vector2 pixel) { return viewer->ScreenToWorldPoint({pixel.x, pixel.y, planeDistance}); };
    position = onPlane(pivot);
    rotation = viewer->Object()->Rotation();
    scale *=
        Vector3::Distance(position, onPlane(pivot + Vector2(0, viewport.height))) / std::max(viewport.height, 1.0f);
  }
  SceneObject& owner = *Object();
  if (owner.Position() != position || owner.Rotation() != rotation) owner.SetPositionAndRotation(position, rotation);
  if (owner.LocalScale() != Vector3::One() * scale) owner.SetLocalScale(Vector3::One() * scale);
}

Ray Canvas::ScreenRay(Vector2 screenPoint) const {
  // A drag on a canvas in the world goes through the camera that its press hit it through, also where the pointer has
  // since come over the picture of another; any other point, through the camera that a press there would hit it
  // through.
  Weak<Camera> viewer = Mode() == CanvasMode::World ? PressedThrough(screenPoint) : nullptr;
  if (!viewer) {
    const std::vector<Weak<Camera>> viewers = Mode() == CanvasMode::World ? ViewersAt(screenPoint) : Viewers();
    viewer = viewers.empty() ? GetCamera() : viewers.front();
  }
  if (viewer) return viewer->ScreenPointToRay(screenPoint);
  return {{screenPoint.x, screenPoint.y, -kOverlayDepth}, Vector3::Forward()};
}

Weak<Camera> Canvas::PressedThrough(Vector2 screenPoint) const {
  for (const Ref<PointerEvent>& pointer : Pointers::Held()) {
    const PointerHit& press = pointer->pressHit;
    if (pointer->position != screenPoint || press.source.Get() != this || !press.camera) continue;
    const std::vector<Weak<Camera>> viewers = Viewers();
    if (std::find(viewers.begin(), viewers.end(), press.camera) != viewers.end()) return press.camera;
  }
  return nullptr;
}

Vector2 Canvas::WorldToScreen(Vector3 worldPoint) const { return ScreenBox({&worldPoint, 1}).Min(); }

Rect Canvas::ScreenBox(std::span<const Vector3> worldPoints) const {
  const Weak<Camera> viewer = ShownThrough(worldPoints);
  std::optional<Rect> box;
  for (Vector3 point : worldPoints) {
    if (viewer) point = viewer->WorldToScreenPoint(point);
    const Rect dot({point.x, point.y}, {});
    box = box ? box->Union(dot) : dot;
  }
  return box.value_or(Rect());
}

Weak<Camera> Canvas::ShownThrough(std::span<const Vector3> outline) const {
  if (Mode() == CanvasMode::World) {
    if (const std::optional<CameraSight> sight = SeenThrough(outline)) return sight->viewer;
    // Wiped wherever it is drawn by a camera that clears colour later, it is placed where the one beneath draws it.
    if (const std::optional<CameraSight> sight = SeenThrough(outline, false)) return sight->viewer;
  }
  return GetCamera();
}

std::optional<CameraSight> Canvas::SeenThrough(std::span<const Vector3> outline, bool heedWipes) const {
  const std::vector<Weak<Camera>> viewers = Viewers();
  const std::vector<Vector3> shape(outline.begin(), outline.end());
  return LastToShow(viewers, {&shape, 1}, heedWipes && Mode() == CanvasMode::World);
}

namespace {

/// Whether every canvas around the rectangle is on and not held off.
bool ShownAround(const UiRect& rect) {
  for (Weak<UiRect> around = rect.ParentRect(); around; around = around->ParentRect()) {
    const Weak<Canvas> outer = around->Object()->GetComponent<Canvas>();
    if (outer && (!outer->IsEnabled() || IsHeldOff(*outer))) return false;
  }
  return true;
}

}  // namespace

const CanvasTree& Canvas::Tree() {
  Layouts::Flush();
  // One that stands alone is still part of the canvases around it: while one of them is switched or held off, as a
  // mark under the interface, it shows and catches nothing either, as the rest of that one does.
  if (standsAlone && !ShownAround(GetRect())) {
    tree.Clear();
    return tree;
  }
  tree.Refresh(*Object());
  return tree;
}

std::optional<Rect> Canvas::VisibleArea(const CanvasTree::Node& node, const Rect& localArea) const {
  Rect area = CanvasTree::BoxAround(node.toCanvas, localArea);
  if (node.clip) area = area.Intersection(*node.clip);
  return OnScreen(node, area);
}

std::optional<Rect> Canvas::WholeArea(const CanvasTree::Node& node, const Rect& localArea) const {
  Rect area = CanvasTree::BoxAround(node.toCanvas, localArea);
  if (node.clip) area = area.Intersection(*node.clip);
  return OnScreen(node, area, Mode() == CanvasMode::World);
}

std::optional<Rect> Canvas::DrawnArea(const CanvasTree::Node& node, const Rect& localArea) const {
  Rect area = node.Drawn(CanvasTree::BoxAround(node.toCanvas, localArea));
  if (node.drawnClip) area = area.Intersection(*node.drawnClip);
  return OnScreen(node, area);
}

std::optional<Rect> Canvas::OnScreen(const CanvasTree::Node& node, const Rect& area, bool cut) const {
  if (node.appearance.alpha <= 0 || area.IsEmpty()) return std::nullopt;
  const auto inWorld = [&](Vector2 point) { return Object()->TransformPoint({point.x, point.y, node.toCanvas(2, 3)}); };
  const Vector3 outline[] = {inWorld(area.Min()), inWorld({area.XMax(), area.y}), inWorld(area.Max()),
                             inWorld({area.x, area.YMax()})};
  // Seen through cameras, it shows only between their clip planes; in the world, only while a camera that draws to the
  // screen draws it.
  std::optional<Rect> shown;
  if (Mode() == CanvasMode::World || GetCamera()) {
    const std::optional<CameraSight> sight = SeenThrough(outline);
    if (sight && !sight->visible.IsEmpty()) shown = sight->visible;
  } else if (const Rect visible = ScreenBox(outline).Intersection(Viewport()); !visible.IsEmpty()) {
    shown = visible;
  }
  return shown && !cut ? ScreenBox(outline) : shown;
}

void Canvas::CollectHits(Vector2 screenPoint, std::vector<PointerHit>& hits) {
  if (!OwnsTree()) return;
  if (Mode() != CanvasMode::World) {
    if (Viewport().Contains(screenPoint)) CollectHitsThrough(GetCamera(), screenPoint, hits);
    return;
  }
  // A canvas in the world is hit where the camera that draws it there shows it, which need not be the main one: a
  // close-up in a corner of the screen, or one that draws only signs over the main camera's picture. Of two cameras
  // that show it at that point, the one that draws last is seen.
  for (const Weak<Camera>& viewer : ViewersAt(screenPoint)) {
    const size_t before = hits.size();
    CollectHitsThrough(viewer, screenPoint, hits);
    if (hits.size() > before) return;
  }
}

std::vector<Weak<Camera>> Canvas::ViewersAt(Vector2 screenPoint) const {
  std::vector<Weak<Camera>> viewers = Viewers();
  std::erase_if(viewers, [&](const Weak<Camera>& viewer) {
    if (!viewer->PixelRect().Contains(screenPoint)) return true;
    const std::vector<Rect> wiped = WipedAfter(*viewer);
    return std::any_of(wiped.begin(), wiped.end(), [&](const Rect& part) { return part.Contains(screenPoint); });
  });
  std::reverse(viewers.begin(), viewers.end());
  return viewers;
}

void Canvas::CollectHitsThrough(const Weak<Camera>& viewer, Vector2 screenPoint, std::vector<PointerHit>& hits) {
  // What is drawn over all cameras is hit before what any of them sees.
  const bool overCameras = LiesOverCameras();

  const Ray ray = viewer ? viewer->ScreenPointToRay(screenPoint)
                         : Ray({screenPoint.x, screenPoint.y, -kOverlayDepth}, Vector3::Forward());
  const Matrix4 toCanvas = Object()->InverseWorldMatrix();
  const Ray localRay(toCanvas.MultiplyPoint(ray.origin), toCanvas.MultiplyVector(ray.direction));
  const std::optional<Vector2> onCanvas = CanvasTree::PointOnPlane(Matrix4::Identity(), localRay);
  if (!onCanvas) return;
  const Vector3 point = Object()->TransformPoint({onCanvas->x, onCanvas->y, 0});
  const float distance = viewer ? Vector3::Distance(ray.origin, point) : 0;

  for (const CanvasTree::Node* node : Tree().NodesHitBy(localRay)) {
    hits.push_back({.object = node->object,
                    .source = this,
                    .camera = overCameras ? nullptr : viewer,
                    .screenPosition = screenPoint,
                    .worldPosition = point,
                    .worldNormal = -Object()->Forward(),
                    .distance = overCameras ? 0 : distance,
                    .order = tree.LayerOrders()[node->layer],
                    .isInterface = true});
  }
}

std::vector<PointerHit> Canvas::HitsAt(Vector2 screenPoint) {
  std::vector<PointerHit> hits;
  const Weak<Canvas> owner = GetRect().RootCanvas();
  if (!owner) return hits;
  // Its own tree, and those of the canvases inside that stand alone.
  for (const Weak<Canvas>& canvas : EnabledCanvases()) {
    if (canvas && canvas->OwnsTree() && canvas->Object()->IsInside(owner->Object()))
      canvas->CollectHits(screenPoint, hits);
  }
  std::erase_if(hits, [this](const PointerHit& hit) { return !hit.object->IsInside(Object()); });
  Pointers::SortHits(hits);
  return hits;
}

void Canvas::Collect(DrawQueue& queue) {
  if (!OwnsTree() || LiesOverCameras()) return;
  // In the world, every camera that takes its layer draws it, unless it has a camera of its own: then that one alone
  // does, as that one alone is where it is hit.
  const Weak<Camera>& own = Root().camera;
  const View& view = queue.GetView();
  const bool seen =
      Mode() == CanvasMode::World
          ? queue.Sees(Object()->GetLayer()) && (!own || own.Get() == view.camera) &&
                ReadsFrom(*Root().Object(), view.position, view.rotation * Vector3::Forward(), view.orthographic)
          : GetCamera() && GetCamera().Get() == view.camera;
  if (seen) Draw(queue);
}

std::vector<Rect> Canvas::PointerAreas() {
  std::vector<Rect> areas;
  if (!OwnsTree() || Mode() == CanvasMode::World || IsCovered()) return areas;
  if (const Weak<Camera> viewer = GetCamera(); viewer && !viewer->IsActiveAndEnabled()) return areas;
  for (const CanvasTree::Node& node : Tree().Nodes()) {
    if (!CanvasTree::CatchesOwnArea(node)) continue;
    if (const std::optional<Rect> area = VisibleArea(node, node.rect->Area())) areas.push_back(*area);
  }
  return areas;
}

bool Canvas::IsOverlay() const { return OwnsTree() && Mode() != CanvasMode::World && !GetCamera(); }

bool Canvas::LiesOverCameras() const {
  return OwnsTree() && Mode() != CanvasMode::World && (!GetCamera() || !IsRoot());
}

bool Canvas::CoversScreen() const { return hidesScreen && IsOverlay() && IsActiveAndEnabled(); }

bool Canvas::IsCovered() const {
  const auto& canvases = EnabledCanvases();
  return std::any_of(canvases.begin(), canvases.end(), [this](const Weak<Canvas>& other) {
    return other && other->Order() > order && other->CoversScreen();
  });
}

void Canvas::CollectOverlay(DrawQueue& queue) {
  if (!LiesOverCameras() || IsCovered()) return;
  // Where the camera that shows the canvas around it is off, nothing of that canvas shows.
  if (const Weak<Camera> viewer = GetCamera(); viewer && !viewer->IsActiveAndEnabled()) return;
  Draw(queue);
}

Matrix4 Canvas::ToScreen() const {
  const Weak<Camera> viewer = GetCamera();
  if (!viewer) return Object()->WorldMatrix();
  // A canvas on a camera faces it, so the camera takes its plane to the screen by a scale and a shift alone.
  const auto onScreen = [&](Vector3 local) {
    const Vector3 point = viewer->WorldToScreenPoint(Object()->TransformPoint(local));
    return Vector3(point.x, point.y, 0);
  };
  const Vector3 origin = onScreen({});
  Matrix4 toScreen;
  toScreen.columns[0] = Vector4(onScreen({1, 0, 0}) - origin, 0);
  toScreen.columns[1] = Vector4(onScreen({0, 1, 0}) - origin, 0);
  toScreen.columns[3] = Vector4(origin, 1);
  return toScreen;
}

namespace {

// A renderer on a canvas takes the order of the nearest canvas around it that sorts by its own, as graphics do.
Renderer::CanvasPlace CanvasPlaceOf(const SceneObject& object) {
  Weak<UiRect> rect;
  for (const SceneObject* at = &object; at && !rect; at = at->Parent().Get()) rect = at->GetComponent<UiRect>();
  const Weak<Canvas> root = rect ? rect->RootCanvas() : nullptr;
  // In the world, a canvas stands among other things by distance.
  if (!root || root->Mode() == CanvasMode::World) return {};
  int layerOrder = root->Order();
  for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
    const Weak<Canvas> canvas = at->GetComponent<Canvas>();
    if (canvas && (canvas == root || canvas->Order() != 0)) {
      layerOrder = canvas->Order();
      break;
    }
  }
  const bool overlay = root->IsOverlay();
  return {.onCanvas = true,
          .overlay = overlay,
          .drawn = overlay && root->IsActiveAndEnabled() && !root->IsCovered(),
          .sortingOrder = layerOrder};
}

const bool kPlacesRenderers = (Renderer::SetCanvasPlaceOf(&CanvasPlaceOf), true);

}  // namespace

void Canvas::Draw(DrawQueue& queue) {
  FitToScreen();
  const bool overlay = queue.GetView().camera == nullptr;
  if (!painter) painter = std::make_unique<CanvasPainter>();
  painter->Paint(Tree(), overlay);
  UiAtlas::UpdateTextures();
  const Matrix4 transform = overlay ? ToScreen() : StepSmoothing::DrawnMatrix(*Object());
  for (size_t layer = 0; layer < tree.LayerOrders().size(); ++layer) {
    const FlatMesh& mesh = painter->Mesh(layer);
    if (!mesh.batches.empty()) queue.AddFlat(mesh, transform, tree.LayerOrders()[layer], !overlay && !InFront());
  }
}

void Canvas::OnEnable() {
  UiComponent::OnEnable();
  EnabledCanvases().push_back(this);
  Pointers::AddSource(this);
  SetShown(true);
  // Only if the canvas was added to objects that were there before it.
  const Weak<Canvas> owner = GetRect().canvas;
  if (GetRect().IsActiveAndEnabled() && (!owner || (standsAlone && owner != Weak<Canvas>(this)))) {
    for (const Weak<UiRect>& rect : FindAllInChildren<UiRect>()) rect->Rejoin();
  }
  FitToScreen();
}

void Canvas::OnDisable() {
  UiComponent::OnDisable();
  std::erase(EnabledCanvases(), Weak<Canvas>(this));
  Pointers::RemoveSource(this);
  SetShown(false);
  tree.Clear();
}

}  // namespace pelluna
