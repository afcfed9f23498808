// The keys that place an interface object in a template; docs/interface.md explains them.

#include "engine/assets/ObjectProperty.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/layout/Alignment.h"
#include "engine/ui/layout/Insets.h"

namespace pelluna {
namespace {

// A list is read as a point, as fractions of the width and height; a name is turned into its index
// and cast, so the names must stand in the order of the Alignment enum.
Vector2 ReadAlignment(const ContentValue& value) {
  if (value.IsList()) return value.AsVector2();
  return PointOf(static_cast<Alignment>(value.AsChoice(
      {"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"})));
}

// Without a value there is no margin, and a single number applies to all four sides.
Insets ReadInsets(const ContentValue* value) {
  if (!value) return {};
  if (!value->IsList()) return Insets::All(value->AsFloat());
  std::vector<float> numbers;
  for (const ContentValue& item : value->AsList()) numbers.push_back(item.AsFloat());
  if (numbers.size() != 2 && numbers.size() != 4) value->Fail("a margin is 1, 2 or 4 numbers");
  return Insets::FromList(numbers);
}

// `width` and `height` are read last and so win over `size`: a size of 100 by 40 with a width of
// 60 gives 60 by 40. An axis that no key names stays empty, which ApplyRect takes as spanning the
// region.
std::array<std::optional<float>, 2> ReadSize(const ContentValue& value) {
  std::array<std::optional<float>, 2> size;
  if (const ContentValue* both = value.Find("size")) size = {both->AsVector2().x, both->AsVector2().y};
  if (const ContentValue* width = value.Find("width")) size[0] = width->AsFloat();
  if (const ContentValue* height = value.Find("height")) size[1] = height->AsFloat();
  return size;
}

void ApplyRect(SceneObject& object, const ContentValue& value, AssetContext&) {
  value.AllowKeys({"at", "size", "width", "height", "margin", "offset", "pivot", "anchors"});
  const Vector2 at = value.Find("at") ? ReadAlignment(value["at"]) : Vector2(0.5f, 0.5f);
  const Vector2 pivot = value.Find("pivot") ? ReadAlignment(value["pivot"]) : at;
  const Vector4 anchors = value.Get("anchors", Vector4(0, 0, 1, 1));
  const Rect region = Rect::FromMinMax({anchors.x, anchors.y}, {anchors.z, anchors.w});
  const Insets margin = ReadInsets(value.Find("margin"));
  // Shrinking an empty rectangle leaves just what the margin does: 10 on every side gives the
  // position (10, 10) and the size (-20, -20). Added to a spanned region, that size takes 10 off
  // each end.
  const Rect inset = margin.Shrink(Rect());
  const auto size = ReadSize(value);

  // An axis with a size hangs from one point of the region; one without spans it.
  Vector2 min = region.Min();
  Vector2 max = region.Max();
  Vector2 extraSize = inset.Size();
  Vector2 position = inset.PointAt(pivot);
  // With `at` 1 across and a margin of 10, a sized axis hangs from the region's right edge at 10 -
  // 20 * 1 = -10, which is 10 inside it. The margin then only shifts the object and no longer
  // changes its size.
  for (const int axis : {0, 1}) {
    if (!size[axis]) continue;
    min[axis] = max[axis] = region.PointAt(at)[axis];
    extraSize[axis] = *size[axis];
    position[axis] = inset.PointAt(at)[axis];
  }

  const Weak<UiRect> rect = UiRect::Of(&object);
  rect->SetAnchors(min, max);
  rect->SetPivot(pivot);
  rect->SetExtraSize(extraSize);
  rect->SetAnchoredPosition(position + value.Get("offset", Vector2()));
}

// Accepts an object that has a rectangle, or a UiComponent that calls for one; UiRect::Of then
// supplies it.
UiRect& RectToAdjust(SceneObject& object, const ContentValue& value) {
  if (!object.GetComponent<UiRect>() && !object.GetComponent<UiComponent>()) {
    value.Fail("only an interface object can be placed this way; give it a `rect`");
  }
  return *UiRect::Of(&object);
}

/// Collapses the anchors on an axis into one point.
void Hang(UiRect& rect, int axis, float at) {
  Vector2 min = rect.AnchorMin();
  Vector2 max = rect.AnchorMax();
  min[axis] = max[axis] = at;
  rect.SetAnchors(min, max);
}

// Where the anchors are one point, the object hangs from the new point and keeps its offset, now
// measured from there. Where they span, the anchors stay and the position makes up for the new
// pivot, so the edges do not move: with an extra size of -20, a pivot going from 0.5 to 1 shifts
// the position by -10. That needs the old pivot, so SetPivot comes after the loop.
void ApplyAt(SceneObject& object, const ContentValue& value, AssetContext&) {
  UiRect& rect = RectToAdjust(object, value);
  const Vector2 at = ReadAlignment(value);
  Vector2 position = rect.AnchoredPosition();
  for (const int axis : {0, 1}) {
    if (rect.AnchorMin()[axis] == rect.AnchorMax()[axis]) {
      Hang(rect, axis, at[axis]);
    } else {
      position[axis] += rect.ExtraSize()[axis] * (at - rect.Pivot())[axis];
    }
  }
  rect.SetPivot(at);
  rect.SetAnchoredPosition(position);
}

// A spanned axis first gives up following its parent's size and hangs from the parent at the
// fraction of its own pivot, such as the middle for 0.5. SetSize then stores the length as it is,
// since anchors in one point add nothing.
void SetLength(UiRect& rect, int axis, float length) {
  if (rect.AnchorMin()[axis] != rect.AnchorMax()[axis]) Hang(rect, axis, rect.Pivot()[axis]);
  rect.SetSize(axis, length);
}

const ObjectProperty kRect("rect", ApplyRect);
const ObjectProperty kAt("at", ApplyAt);

// Replaces the offset from the anchor point instead of adding to the one that is there.
const ObjectProperty kOffset("offset", [](SceneObject& object, const ContentValue& value, AssetContext&) {
  RectToAdjust(object, value).SetAnchoredPosition(value.AsVector2());
});

const ObjectProperty kSize("size", [](SceneObject& object, const ContentValue& value, AssetContext&) {
  for (const int axis : {0, 1}) SetLength(RectToAdjust(object, value), axis, value.AsVector2()[axis]);
});

const ObjectProperty kWidth("width", [](SceneObject& object, const ContentValue& value, AssetContext&) {
  SetLength(RectToAdjust(object, value), 0, value.AsFloat());
});

const ObjectProperty kHeight("height", [](SceneObject& object, const ContentValue& value, AssetContext&) {
  SetLength(RectToAdjust(object, value), 1, value.AsFloat());
});

}  // namespace
}  // namespace pelluna
