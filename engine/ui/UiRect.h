#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/math/Rect.h"
#include "engine/scene/Component.h"

namespace pelluna {

class Canvas;
class UiComponent;

/// The rectangle of an interface object. Its anchors are two points of the parent's rectangle, from (0, 0) at the lower
/// left to (1, 1); it is as large as the space between them plus its extra size, and at first fills its parent.
/// The object's own position is the pivot: moving the object moves the rectangle, and the other way round.
class UiRect final : public Component {
 public:
  UiRect();
  ~UiRect() override;
  static void Describe(Type<UiRect>& type);

  /// The object's rectangle, which is added if it has none.
  static Weak<UiRect> Of(const Weak<SceneObject>& object) { return object->GetOrAddComponent<UiRect>(); }

  /// In the object's own space, where the pivot is (0, 0).
  Rect Area() const { return IsActiveAndEnabled() ? area : AreaWithin(ParentArea()); }
  Vector2 Size() const { return Area().Size(); }
  float Width() const { return Area().width; }
  float Height() const { return Area().height; }
  /// These keep the anchors.
  void SetSize(Vector2 size);
  void SetSize(int axis, float size);
  void SetWidth(float width) { SetSize(0, width); }
  void SetHeight(float height) { SetSize(1, height); }

  Vector2 AnchorMin() const { return anchorMin; }
  Vector2 AnchorMax() const { return anchorMax; }
  void SetAnchors(Vector2 min, Vector2 max);
  void SetAnchorMin(Vector2 min) { SetAnchors(min, anchorMax); }
  void SetAnchorMax(Vector2 max) { SetAnchors(anchorMin, max); }
  Vector2 Pivot() const { return pivot; }
  void SetPivot(Vector2 value);
  /// From the anchors to the pivot.
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 value);
  /// The size less the space between the anchors.
  Vector2 ExtraSize() const;
  void SetExtraSize(Vector2 value);
  /// From the lower left anchor to the lower left corner, and likewise at the upper right.
  Vector2 LowerOffset() const;
  Vector2 UpperOffset() const;
  void SetOffsets(Vector2 lower, Vector2 upper);
  void SetLowerOffset(Vector2 lower) { SetOffsets(lower, UpperOffset()); }
  void SetUpperOffset(Vector2 upper) { SetOffsets(LowerOffset(), upper); }

  /// Clockwise from the lower left. On an overlay canvas, the world's units are screen pixels.
  std::array<Vector3, 4> WorldCorners() const;
  /// The box around the rectangle as the screen shows it.
  Rect ScreenArea() const;
  /// Where a point of the screen falls in the object's own space; nothing if its ray misses the plane.
  std::optional<Vector2> ScreenToLocal(Vector2 screenPoint) const;
  bool ContainsScreenPoint(Vector2 screenPoint) const;

  /// Of the nearest ancestor that has one.
  Weak<UiRect> ParentRect() const;
  /// The canvas that draws it: the outermost around it, or the nearest that stands alone.
  Weak<Canvas> RootCanvas() const;

  // For layouts and canvases.

  /// The size that anchors and extra size ask for, whatever a layout has made of it.
  Vector2 RequestedSize() const;
  /// The size on an axis, if it was given outright.
  std::optional<float> FixedSize(int axis) const;
  /// Overrides the requested size until that is set again.
  void Fit(int axis, std::optional<float> size);
  /// Puts the rectangle there in its parent's space, anchored to the upper left.
  void Place(const Rect& place);
  /// The object's enabled interface components.
  const std::vector<Ref<UiComponent>>& Parts() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;
  void OnChildrenChanged() override;

 private:
  friend class Canvas;
  friend class Layouts;
  friend class UiComponent;

  Rect ParentArea() const;
  Rect AreaWithin(const Rect& parentArea) const;
  Vector2 AnchorPoint(const Rect& parentArea) const;
  Vector2 ObjectPosition() const;
  /// Takes over a move that was made through the object.
  void AdoptMove();
  void Resolve(const Rect& parentArea);
  void ResolveChildren(const SceneObject& parent) const;
  void Reshaped();
  void Rejoin();
  /// The canvas that draws it by the objects around it, whatever their rectangles know.
  Weak<Canvas> CanvasAround() const;
  void PartsChanged();
  void GiveParentARect();

  Vector2 anchorMin{0, 0};
  Vector2 anchorMax{1, 1};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 offset;
  Vector2 extraSize;
  /// Where the rectangle last put its object.
  Vector2 placedAt;

  std::array<std::optional<float>, 2> fitted;
  Rect area;
  Weak<Canvas> canvas;
  /// The outermost canvas of a screen places its own object.
  bool placesObject = true;
  bool awaitsLayout = false;
  mutable bool partsKnown = false;
  mutable std::vector<Ref<UiComponent>> parts;
};

}  // namespace pelluna
