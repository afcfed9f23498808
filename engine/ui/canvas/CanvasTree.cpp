/*
 * Keeps the interface objects under a root canvas as a flat list, parents before children, and
 * answers which nodes a ray hits. Refresh gathers the list when the structure is stale, rereads
 * local poses when the count of pose changes has moved, and lets each node inherit transform,
 * appearance and clips from its parent in one forward pass. It then raises the version, by which
 * the painter and the cached layout areas notice that they are out of date. Hit tests work on the
 * result of the last Refresh.
 */
#include "engine/ui/canvas/CanvasTree.h"

#include <algorithm>
#include <cstring>

#include "engine/scene/HeldOff.h"
#include "engine/scene/PoseChanges.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace pelluna {
namespace {

/// Unlike the equality of vectors and rotations, this forgives nothing.
template <class T>
bool Differs(const T& a, const T& b) {
  // Compares bits, so the smallest movement counts, and 0 and -0 count as different.
  return std::memcmp(&a, &b, sizeof(T)) != 0;
}

}  // namespace

// Solves ray origin + t * direction = matrix position + x * right + y * up with triple products.
// Gives nothing when the ray runs parallel to the plane, when right or up is zero, or when the
// plane lies behind the ray's start. With an identity matrix, origin (3, 4, -10) and direction (0,
// 0, 1), approach is 1 and the result is (3, 4).
std::optional<Vector2> CanvasTree::PointOnPlane(const Matrix4& toRaySpace, const Ray& ray) {
  const Vector3 right = toRaySpace.columns[0].XYZ();
  const Vector3 up = toRaySpace.columns[1].XYZ();
  const Vector3 toOrigin = ray.origin - toRaySpace.Position();
  const Vector3 normal = Vector3::Cross(right, up);
  const float approach = Vector3::Dot(normal, ray.direction);
  if (approach == 0 || Vector3::Dot(normal, toOrigin) / approach > 0) return std::nullopt;
  return Vector2(Vector3::Dot(Vector3::Cross(up, ray.direction), toOrigin) / approach,
                 Vector3::Dot(Vector3::Cross(ray.direction, right), toOrigin) / approach);
}

Rect CanvasTree::BoxAround(const Matrix4& transform, const Rect& area) {
  const Vector4& right = transform.columns[0];
  const Vector4& up = transform.columns[1];
  const Vector4& origin = transform.columns[3];
  const Vector2 middle = area.Center();
  const Vector2 center(right.x * middle.x + up.x * middle.y + origin.x,
                       right.y * middle.x + up.y * middle.y + origin.y);
  // The absolute values give the extent of the turned rectangle: after a quarter turn an area of
  // 10 by 4 becomes 4 by 10. Depth is ignored.
  const Vector2 size(std::abs(right.x * area.width) + std::abs(up.x * area.height),
                     std::abs(right.y * area.width) + std::abs(up.y * area.height));
  return {center - size / 2, size};
}

void CanvasTree::Clear() {
  nodes.clear();
  layerOrders.clear();
  structureStale = true;
}

void CanvasTree::Refresh(SceneObject& root) {
  bool gathered = false;
  if (structureStale) {
    Clear();
    Gather(root, -1);
    structureStale = false;
    lookStale = true;
    gathered = true;
  }
  // Hit tests ask many times a frame, mostly with nothing moved anywhere.
  const uint64_t poseChanges = PoseChanges::Count();
  // Newly gathered nodes have no poses yet, so they are read even if the count has stood still.
  const bool moved = (gathered || poseChanges != posesReadAt) && ReadPoses();
  posesReadAt = poseChanges;
  if (!moved && !lookStale) return;
  for (Node& node : nodes) Inherit(node);
  lookStale = false;
  ++version;
}

// Works depth first, so a node precedes its descendants, which the passes over the list rely on.
// Returning early leaves out the whole subtree. The root must carry a Canvas, as its order is read
// without a check.
void CanvasTree::Gather(SceneObject& object, int parent) {
  const Weak<UiRect> rect = object.GetComponent<UiRect>();
  const Weak<Canvas> canvas = object.GetComponent<Canvas>();
  // One that is held off for a while, as words under the interface, draws nothing until it is let go.
  if (!object.IsActive() || !rect || (canvas && (!canvas->IsEnabled() || IsHeldOff(*canvas)))) return;
  // One that stands alone draws itself.
  if (parent >= 0 && canvas && canvas->StandsAlone()) return;

  Node node{.object = &object, .rect = rect, .parts = rect->Parts(), .parent = parent};
  for (const Ref<UiComponent>& part : node.parts) {
    if (auto* graphic = dynamic_cast<Graphic*>(part.Get())) {
      node.graphics.push_back(graphic);
    } else if (const auto* mask = dynamic_cast<const Mask*>(part.Get())) {
      node.mask = mask;
    }
    if (!node.layout) node.layout = dynamic_cast<const Layout*>(part.Get());
  }
  // The root opens layer 0. An inner canvas opens another only if its order is not 0, and
  // otherwise shares its parent's layer.
  if (parent < 0 || (canvas && canvas->Order() != 0)) {
    node.layer = static_cast<int>(layerOrders.size());
    layerOrders.push_back(canvas->Order());
  } else {
    node.layer = nodes[parent].layer;
  }

  const int index = static_cast<int>(nodes.size());
  nodes.push_back(std::move(node));
  for (const Ref<SceneObject>& child : object.ChildList()) Gather(*child, index);
}

// Looking is cheaper than being told: a notice would come to every descendant of a list that scrolls.
bool CanvasTree::ReadPoses() {
  bool moved = false;
  for (Node& node : nodes) {
    const SceneObject& object = *node.object;
    // The root is skipped because its own space is the space of the canvas.
    if (node.parent < 0 ||
        !(Differs(node.position, object.LocalPosition()) || Differs(node.rotation, object.LocalRotation()) ||
          Differs(node.scale, object.LocalScale()))) {
      continue;
    }
    node.position = object.LocalPosition();
    node.rotation = object.LocalRotation();
    node.scale = object.LocalScale();
    node.toParent = Matrix4::Trs(node.position, node.rotation, node.scale);
    moved = true;
  }
  return moved;
}

void CanvasTree::Inherit(Node& node) const {
  node.appearance = {};
  node.drawOffset = {};
  node.clip.reset();
  node.drawnClip.reset();
  node.shapedBy = -1;
  if (node.parent >= 0) {
    const Node& parent = nodes[node.parent];
    node.toCanvas = parent.toCanvas * node.toParent;
    node.appearance = parent.appearance;
    node.drawOffset = parent.drawOffset;
    // Clips and shaped masks stop at a layer boundary, while transform, appearance and offset
    // carry on across it.
    if (parent.layer == node.layer) {
      const bool shaped = parent.mask && parent.mask->Shape() != MaskShape::Rectangle;
      node.shapedBy = shaped ? node.parent : parent.shapedBy;
      node.clip = parent.clip;
      node.drawnClip = parent.drawnClip;
      // A Hole shows what is outside it, so its rectangle must not clip. A Graphic mask clips by
      // its rectangle in addition to its shape.
      if (parent.mask && parent.mask->Shape() != MaskShape::Hole) {
        const Rect window = BoxAround(parent.toCanvas, parent.rect->Area());
        node.clip = parent.clip ? parent.clip->Intersection(window) : window;
        const Rect drawn = parent.Drawn(window);
        node.drawnClip = parent.drawnClip ? parent.drawnClip->Intersection(drawn) : drawn;
      }
    }
  }

  const float inheritedScale = node.appearance.scale;
  for (const Ref<UiComponent>& part : node.parts) part->Restyle(node.appearance);
  if (node.appearance.scale != inheritedScale) {
    // Keeps the node's centre in place while the scale changes: for a centre at x = 100 and a
    // scale going from 1 to 0.8, the offset grows by 20, and 100 * 0.8 + 20 is 100 again.
    node.drawOffset += BoxAround(node.toCanvas, node.rect->Area()).Center() * (inheritedScale - node.appearance.scale);
  }
}

bool CanvasTree::Covers(const Node& node, const Ray& ray) {
  const std::optional<Vector2> point = PointOnPlane(node.toCanvas, ray);
  return point && node.rect->Area().Contains(*point);
}

bool CanvasTree::PassesMasks(const Node& node, const Ray& ray) const {
  // Enclosing Graphic masks must be hit and Holes missed. Rectangle masks are not in this chain,
  // as the node's clip accounts for them.
  for (int index = node.shapedBy; index >= 0; index = nodes[index].shapedBy) {
    const bool isHole = nodes[index].mask->Shape() == MaskShape::Hole;
    if (Covers(nodes[index], ray) == isHole) return false;
  }
  return true;
}

bool CanvasTree::CatchesOwnArea(const Node& node) {
  if (!node.appearance.catchesPointer || (node.mask && node.mask->Shape() == MaskShape::Hole)) return false;
  // Every frame tests the pointer, often many times: a plain loop, without copies of the references.
  const Ref<UiComponent>* part = node.parts.data();
  for (const Ref<UiComponent>* end = part + node.parts.size(); part != end; ++part) {
    if (part->Get()->CatchesPointer()) return true;
  }
  return false;
}

const std::vector<std::optional<Rect>>& CanvasTree::LaidOutAreas() const {
  // Clear empties the nodes without raising the version, hence the check of the size as well.
  if (laidOutVersion == version && laidOut.size() == nodes.size()) return laidOut;
  catchesOwnArea.assign(nodes.size(), false);
  // What each node's catching descendants span, in its own space. Descendants come after their node, so one pass from
  // the end sees all of them before the node itself.
  std::vector<std::optional<Rect>> spans(nodes.size());
  for (int index = static_cast<int>(nodes.size()) - 1; index >= 0; --index) {
    const Node& node = nodes[index];
    std::optional<Rect>& span = spans[index];
    catchesOwnArea[index] = CatchesOwnArea(node);
    if (catchesOwnArea[index] && !node.rect->Area().IsEmpty()) {
      span = span ? span->Union(node.rect->Area()) : node.rect->Area();
    }
    // A span is not passed up from a node that does not catch the pointer, nor across a layer
    // boundary, so neither widens the layout above.
    if (!span || node.parent < 0 || !node.appearance.catchesPointer || nodes[node.parent].layer != node.layer) continue;
    const Rect box = BoxAround(node.toParent, *span);
    std::optional<Rect>& parentSpan = spans[node.parent];
    parentSpan = parentSpan ? parentSpan->Union(box) : box;
  }
  std::vector<std::optional<Rect>> areas(nodes.size());
  for (size_t index = 0; index < nodes.size(); ++index) {
    const Node& node = nodes[index];
    if (!spans[index] || !node.layout) continue;
    // On one axis, with the layout from 0 to 100, children from 10 to 110 and a padding of 20,
    // this gives -10 to 130, which is then cut to 0 to 110.
    const Rect area = node.layout->Padding().Grow(*spans[index]);
    // The padding reaches no further than the layout, but what its children show outside it counts as well.
    areas[index] = area.Intersection(node.rect->Area().Union(*spans[index]));
  }
  laidOut = std::move(areas);
  laidOutVersion = version;
  return laidOut;
}

// The returned pointers lead into the node list and are invalid once it is cleared or gathered
// again.
std::vector<const CanvasTree::Node*> CanvasTree::NodesHitBy(const Ray& ray) const {
  std::vector<const Node*> hit;
  const Vector2 onCanvas = PointOnPlane(Matrix4::Identity(), ray).value_or(Vector2());
  // This call also fills catchesOwnArea, which the loop reads.
  const std::vector<std::optional<Rect>>& laidOut = LaidOutAreas();
  for (size_t index = nodes.size(); index-- > 0;) {
    const Node& node = nodes[index];
    // Tests clip and not drawnClip, because hits go by where things are laid out, even while they
    // are drawn at another scale.
    if (!node.appearance.catchesPointer || (node.clip && !node.clip->Contains(onCanvas))) continue;
    if (node.mask && node.mask->Shape() == MaskShape::Hole) continue;
    const std::optional<Rect>& span = laidOut[index];
    bool covers = catchesOwnArea[index] && Covers(node, ray);
    if (!covers && span) {
      const std::optional<Vector2> point = PointOnPlane(node.toCanvas, ray);
      covers = point && span->Contains(*point);
    }
    if (covers && PassesMasks(node, ray)) hit.push_back(&node);
  }
  return hit;
}

}  // namespace pelluna
