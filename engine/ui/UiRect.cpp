/*
 * Works out an interface object's rectangle from its parent's and keeps the object's position in
 * step. Setters store anchors, pivot, offset or extra size and end in Resolve, which places the
 * object, computes its area and, if that changed, goes on to the children. Code may also move the
 * object directly: `placedAt` remembers where Resolve put it, so a difference shows such a move,
 * which is then taken into the offset. Sizes in `fitted` override the requested ones until the
 * size or anchors are set anew. Enabling and reparenting go through Rejoin, which finds the canvas
 * again.
 */
#include "engine/ui/UiRect.h"

#include "engine/ui/UiComponent.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/layout/Layouts.h"

namespace pelluna {

PELLUNA_COMPONENT(UiRect);

UiRect::UiRect() = default;
UiRect::~UiRect() = default;

void UiRect::Describe(Type<UiRect>& type) {
  type.Field("anchorMin", &UiRect::anchorMin).Field("anchorMax", &UiRect::anchorMax).Field("pivot", &UiRect::pivot);
  type.Field("offset", &UiRect::offset).Field("extraSize", &UiRect::extraSize).Field("placedAt", &UiRect::placedAt);
}

Weak<UiRect> UiRect::ParentRect() const {
  for (const SceneObject* above = Object()->ParentPointer(); above; above = above->ParentPointer()) {
    if (Weak<UiRect> rect = above->GetComponent<UiRect>()) return rect;
  }
  return nullptr;
}

Weak<Canvas> UiRect::RootCanvas() const {
  // The stored canvas is kept up only while the rectangle is enabled, as OnDisable clears it;
  // otherwise the parents are searched.
  if (IsActiveAndEnabled()) return canvas;
  return CanvasAround();
}

Weak<Canvas> UiRect::CanvasAround() const {
  const std::vector<Weak<Canvas>> around = FindAllInParents<Canvas>(Inactive::Include);
  for (const Weak<Canvas>& nearer : around) {
    if (nearer->StandsAlone()) return nearer;
  }
  // With no canvas that stands alone, the outermost one counts.
  return around.empty() ? nullptr : around.back();
}

Rect UiRect::ParentArea() const {
  const Weak<UiRect> parent = ParentRect();
  return parent ? parent->Area() : Rect();
}

// In the object's own space, with the pivot at the origin. In a parent 200 wide, anchors from 0 to
// 1 and an extra size of -20 request 180, which with a pivot of 0.5 runs from -90 to 90.
Rect UiRect::AreaWithin(const Rect& parentArea) const {
  const Vector2 requested = Vector2::Scale(parentArea.Size(), anchorMax - anchorMin) + extraSize;
  const Vector2 size(fitted[0].value_or(requested.x), fitted[1].value_or(requested.y));
  return {-Vector2::Scale(size, pivot), size};
}

// The point in the parent's space that the offset is measured from: the pivot's fraction of the
// way between the anchors. Anchors 0.2 and 0.6 with a pivot of 0.5 give 0.4 of the parent.
Vector2 UiRect::AnchorPoint(const Rect& parentArea) const {
  return parentArea.PointAt(anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot));
}

Vector2 UiRect::ObjectPosition() const {
  const Vector3 position = Object()->LocalPosition();
  return {position.x, position.y};
}

Vector2 UiRect::RequestedSize() const { return Vector2::Scale(ParentArea().Size(), anchorMax - anchorMin) + extraSize; }

std::optional<float> UiRect::FixedSize(int axis) const {
  if (anchorMin[axis] == anchorMax[axis] && extraSize[axis] > 0) return extraSize[axis];
  return std::nullopt;
}

// Takes off the part that the anchors supply: a size of 150 across a spanned parent of 200 is
// stored as -50.
void UiRect::SetSize(Vector2 size) { SetExtraSize(size - (RequestedSize() - extraSize)); }

void UiRect::SetSize(int axis, float size) {
  AdoptMove();
  extraSize[axis] = size - ParentArea().Size()[axis] * (anchorMax - anchorMin)[axis];
  // The other axis keeps its fitted size, whereas SetExtraSize drops both.
  fitted[axis].reset();
  Reshaped();
}

void UiRect::SetAnchors(Vector2 min, Vector2 max) {
  if (min == anchorMin && max == anchorMax) return;
  AdoptMove();
  anchorMin = min;
  anchorMax = max;
  fitted = {};
  Reshaped();
}

// The offset stays and now places the new pivot, so the rectangle shifts unless the caller also
// corrects the position.
void UiRect::SetPivot(Vector2 value) {
  AdoptMove();
  pivot = value;
  Reshaped();
}

Vector2 UiRect::AnchoredPosition() const {
  const Vector2 position = ObjectPosition();
  // An object moved directly to 130 with its anchor point at 100 reports 30, not the stored
  // offset.
  return position == placedAt || !placesObject ? offset : position - AnchorPoint(ParentArea());
}

// Sets the offset outright, so a direct move made before it is overwritten, not adopted.
void UiRect::SetAnchoredPosition(Vector2 value) {
  offset = value;
  Resolve(ParentArea());
}

// Counts a fitted size as well: fitted to 120 where 100 was requested, it is 20 more than the
// stored value.
Vector2 UiRect::ExtraSize() const { return extraSize + (Size() - RequestedSize()); }

void UiRect::SetExtraSize(Vector2 value) {
  AdoptMove();
  extraSize = value;
  fitted = {};
  Reshaped();
}

Vector2 UiRect::LowerOffset() const { return AnchoredPosition() - Vector2::Scale(ExtraSize(), pivot); }
Vector2 UiRect::UpperOffset() const { return LowerOffset() + ExtraSize(); }

void UiRect::SetOffsets(Vector2 lower, Vector2 upper) {
  // The size goes first, as the position is worked out from the `extraSize` it stores. Offsets of
  // 6 and -6 give -12 and, with a pivot of 0.5, the position 0.
  SetExtraSize(upper - lower);
  SetAnchoredPosition(lower + Vector2::Scale(extraSize, pivot));
}

void UiRect::Fit(int axis, std::optional<float> size) {
  if (fitted[axis] == size) return;
  AdoptMove();
  fitted[axis] = size;
  // Resolves without Layouts::Invalidate, which the setters call, so that fitting a size does not
  // itself ask for a new layout.
  Resolve(ParentArea());
}

void UiRect::Place(const Rect& place) {
  const Rect parentArea = ParentArea();
  // FixedSize reads the anchors, so this must come before they are collapsed. A fixed size
  // survives in `extraSize` for the next time, while a spanned axis gets 0 and so still counts as
  // having none.
  for (const int axis : {0, 1}) extraSize[axis] = FixedSize(axis).value_or(0);
  anchorMin = anchorMax = {0, 1};
  fitted = {place.width, place.height};
  offset = place.PointAt(pivot) - AnchorPoint(parentArea);
  Resolve(parentArea);
}

void UiRect::AdoptMove() {
  // The offset comes first: it is found by comparing the position with the old `placedAt`.
  offset = AnchoredPosition();
  placedAt = ObjectPosition();
}

void UiRect::Reshaped() {
  Resolve(ParentArea());
  Layouts::Invalidate(*this);
}

void UiRect::Resolve(const Rect& parentArea) {
  SceneObject& owner = *Object();
  if (placesObject) {
    placedAt = AnchorPoint(parentArea) + offset;
    if (placedAt != ObjectPosition()) owner.SetLocalPosition({placedAt.x, placedAt.y, owner.LocalPosition().z});
  }
  const Rect resolved = AreaWithin(parentArea);
  // The area is relative to the pivot, so a mere move leaves it unchanged and ends here; the
  // children move along with the object.
  if (resolved == area) return;
  area = resolved;
  if (!IsActiveAndEnabled()) return;

  Layouts::Queue(*this);
  if (canvas) canvas->InvalidateLook();
  for (const Ref<UiComponent>& part : Parts()) part->OnResized();
  ResolveChildren(owner);
}

void UiRect::ResolveChildren(const SceneObject& parent) const {
  for (const Ref<SceneObject>& child : parent.ChildList()) {
    if (!child->IsActive()) continue;
    UiRect* rect = child->GetComponent<UiRect>().Get();
    if (!rect) {
      // Children without a rectangle are passed through, just as ParentRect skips them on the way
      // up.
      ResolveChildren(*child);
    } else if (rect->IsActiveAndEnabled()) {
      // Adopts a direct move by its distance: placed at 50 and moved to 60, the offset grows by
      // 10. AdoptMove would measure from the parent's area, which has already changed.
      rect->offset += rect->ObjectPosition() - rect->placedAt;
      // A fitter may go by the requested size, or by the room that this leaves it, which have changed even if the
      // fitted size has not.
      if (rect->anchorMin != rect->anchorMax || Layouts::HeedsRoom(*rect)) Layouts::Queue(*rect);
      rect->Resolve(area);
    }
  }
}

std::array<Vector3, 4> UiRect::WorldCorners() const {
  const Rect own = Area();
  const auto corner = [this](float x, float y) { return Object()->TransformPoint({x, y, 0}); };
  return {corner(own.x, own.y), corner(own.x, own.YMax()), corner(own.XMax(), own.YMax()), corner(own.XMax(), own.y)};
}

Rect UiRect::ScreenArea() const {
  const std::array<Vector3, 4> corners = WorldCorners();
  // Without a canvas, world x and y are taken as they are, and the box is grown around the four
  // corners.
  if (const Weak<Canvas> root = RootCanvas()) return root->ScreenBox(corners);
  std::optional<Rect> box;
  for (const Vector3& corner : corners) {
    const Rect point({corner.x, corner.y}, {});
    box = box ? box->Union(point) : point;
  }
  return *box;
}

std::optional<Vector2> UiRect::ScreenToLocal(Vector2 screenPoint) const {
  const Weak<Canvas> root = RootCanvas();
  if (!root) return std::nullopt;
  return CanvasTree::PointOnPlane(Object()->WorldMatrix(), root->ScreenRay(screenPoint));
}

bool UiRect::ContainsScreenPoint(Vector2 screenPoint) const {
  const std::optional<Vector2> local = ScreenToLocal(screenPoint);
  return local && Area().Contains(*local);
}

// Lists the enabled interface components once and keeps the list until PartsChanged marks it as
// out of date.
const std::vector<Ref<UiComponent>>& UiRect::Parts() const {
  if (partsKnown) return parts;
  partsKnown = true;
  parts.clear();
  for (const Ref<Component>& component : Object()->ComponentList()) {
    auto* part = dynamic_cast<UiComponent*>(component.Get());
    if (part && part->IsActiveAndEnabled()) parts.push_back(part);
  }
  return parts;
}

void UiRect::PartsChanged() {
  partsKnown = false;
  if (canvas) canvas->InvalidateStructure();
  Layouts::Invalidate(*this);
}

void UiRect::GiveParentARect() {
  // A rectangle made for the parent does the same when it is enabled, so the chain reaches up to
  // the canvas's object.
  if (canvas && canvas->Object() != Object()) Of(Object()->Parent());
}

void UiRect::Rejoin() {
  // The canvas being left must hear of it before `canvas` is replaced; PartsChanged at the end
  // tells the new one.
  if (canvas) canvas->InvalidateStructure();
  const Weak<UiRect> parent = ParentRect();
  // A piece that a controller above its screen shows as the screen itself wakes comes before the screen has made its
  // rectangle: it finds the canvas for itself.
  canvas = parent ? parent->RootCanvas() : CanvasAround();
  const Weak<Canvas> own = GetComponent<Canvas>();
  // Its own canvas counts if it stands alone or if there is none around it.
  if (!canvas || (own && own->StandsAlone())) canvas = own;
  // Keeps a position that was set directly, which Resolve would otherwise overwrite.
  AdoptMove();
  Resolve(parent ? parent->Area() : Rect());
  PartsChanged();
}

void UiRect::OnEnable() {
  Rejoin();
  GiveParentARect();
}

void UiRect::OnDisable() {
  // Must run before the canvas is cleared, or the canvas would not learn that its structure
  // changed.
  PartsChanged();
  canvas = nullptr;
}

void UiRect::OnParentChanged() {
  Rejoin();
  // Rejoin has just resolved the rectangle against its new parent, so a canvas on this object is
  // fitted again.
  if (const Weak<Canvas> own = GetComponent<Canvas>()) own->FitToScreen();
}

void UiRect::OnChildrenChanged() {
  if (canvas) canvas->InvalidateStructure();
  Layouts::Invalidate(*this);
}

}  // namespace pelluna
