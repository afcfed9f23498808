#pragma once

#include <optional>
#include <vector>

#include "core/math/Ray.h"
#include "engine/ui/UiComponent.h"

namespace pelluna {

class Graphic;
class Layout;
class Mask;

/// The active interface objects of an outermost canvas as a flat list in drawing order, each with what it inherits
/// from its ancestors. Both drawing and hit tests read it, so they cannot disagree.
class CanvasTree {
 public:
  struct Node {
    Ref<SceneObject> object;
    Ref<UiRect> rect;
    /// The pointers below are to some of these.
    std::vector<Ref<UiComponent>> parts;
    std::vector<Graphic*> graphics;
    const Mask* mask = nullptr;
    /// Among the parts.
    const Layout* layout = nullptr;
    int parent = -1;
    /// Index into LayerOrders.
    int layer = 0;

    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::One();
    Matrix4 toParent;
    Matrix4 toCanvas;

    Appearance appearance;
    /// With `appearance.scale`, takes a point of the canvas to where it is drawn.
    Vector2 drawOffset;
    /// In the space of the canvas.
    std::optional<Rect> clip;
    /// The same where it is drawn, which differs from it while a mask above is drawn larger or smaller than it is
    /// laid out, as a panel that pops in is.
    std::optional<Rect> drawnClip;
    /// The nearest ancestor whose mask has a shape.
    int shapedBy = -1;

    /// Where an area of the canvas that this node lays out is drawn.
    Rect Drawn(const Rect& onCanvas) const {
      return Rect(onCanvas.Min() * appearance.scale + drawOffset, onCanvas.Size() * appearance.scale);
    }
  };

  /// Where a ray meets the plane z = 0 of a space, in that space.
  static std::optional<Vector2> PointOnPlane(const Matrix4& toRaySpace, const Ray& ray);
  static Rect BoxAround(const Matrix4& transform, const Rect& area);

  void InvalidateStructure() { structureStale = true; }
  void InvalidateLook() { lookStale = true; }
  void Clear();
  void Refresh(SceneObject& root);

  const std::vector<Node>& Nodes() const { return nodes; }
  /// The sorting order of the canvas itself and of each inner one that has its own.
  const std::vector<int>& LayerOrders() const { return layerOrders; }
  /// Changes whenever anything that is drawn may have.
  int Version() const { return version; }

  /// Last drawn first. The ray is in the space of the canvas. A layout takes the pointer between and around the
  /// children that it places, as far as its padding reaches, so that a tap on a panel between its buttons stays with
  /// the panel and does not reach what lies behind it.
  std::vector<const Node*> NodesHitBy(const Ray& ray) const;
  /// Whether the node takes the pointer in its own area, not only between the children that its layout places.
  static bool CatchesOwnArea(const Node& node);

 private:
  void Gather(SceneObject& object, int parent);
  bool ReadPoses();
  void Inherit(Node& node) const;
  static bool Covers(const Node& node, const Ray& ray);
  /// For each layout that holds something that catches the pointer, the area that its children span, grown by its
  /// padding, in its own space; and which nodes catch it in their own area. Worked out again once the tree has changed,
  /// since the pointer asks on every frame.
  const std::vector<std::optional<Rect>>& LaidOutAreas() const;
  bool PassesMasks(const Node& node, const Ray& ray) const;

  std::vector<Node> nodes;
  std::vector<int> layerOrders;
  bool structureStale = true;
  bool lookStale = true;
  /// The count of local pose changes at the last reading of the poses.
  uint64_t posesReadAt = 0;
  int version = 0;
  mutable std::vector<std::optional<Rect>> laidOut;
  /// Of the same version.
  mutable std::vector<bool> catchesOwnArea;
  mutable int laidOutVersion = -1;
};

}  // namespace pelluna
