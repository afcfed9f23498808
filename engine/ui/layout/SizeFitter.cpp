#include "engine/ui/layout/SizeFitter.h"

#include <algorithm>

#include "engine/ui/layout/Layouts.h"

namespace pelluna {

PELLUNA_COMPONENT(SizeFitter);

void SizeFitter::Describe(Type<SizeFitter>& type) {
  type.Field("fit", &SizeFitter::axes).Field("minSize", &SizeFitter::minSize).Field("maxSize", &SizeFitter::maxSize);
  type.Field("to", &SizeFitter::to).Property("padding", &SizeFitter::PaddingList, &SizeFitter::SetPaddingList);
}

void SizeFitter::SetPaddingList(const std::vector<float>& list) {
  padding = Insets::FromList(list);
  InvalidateLayout();
}

void SizeFitter::SetAxes(FitAxes value) {
  if (Change(axes, value)) InvalidateLayout();
}

float SizeFitter::Limit(int axis, float size) const {
  return Math::Clamp(size, minSize[axis], maxSize[axis] > 0 ? maxSize[axis] : Math::kInfinity);
}

float SizeFitter::Capped(int axis, float content) const {
  const float size = Limit(axis, content);
  if (maxSize[axis] <= 0) return size;
  // A cap gives way to what its content cannot do without, which would spill out of it, as far as the room around it
  // goes.
  float smallest = 0;
  for (const Ref<UiComponent>& part : GetRect().Parts()) {
    smallest = std::max(smallest, part->SmallestLength(axis).value_or(0));
  }
  const Weak<UiRect> parent = GetRect().ParentRect();
  const float room = parent ? Room(axis, *parent) : smallest;
  return std::max(size, std::min(smallest, room));
}

// Grown about its pivot, where it stands, it keeps within its parent, and so do the pieces that no layout places and
// that hang over its edges, as the title on the top edge of a sheet.
float SizeFitter::Room(int axis, const UiRect& parent) const {
  const UiRect& own = GetRect();
  const Rect area = own.Area();
  float below = 0, above = 0;
  for (const Weak<SceneObject>& child : Object()->Children()) {
    const Weak<UiRect> piece = child && child->IsActive() ? child->GetComponent<UiRect>() : nullptr;
    if (!piece || Layouts::IsArranged(*piece)) continue;
    const float at = child->LocalPosition()[axis];
    below = std::max(below, area.Min()[axis] - (at + piece->Area().Min()[axis]));
    above = std::max(above, at + piece->Area().Max()[axis] - area.Max()[axis]);
  }
  const float at = Object()->LocalPosition()[axis];
  const float pivot = own.Pivot()[axis];
  const Rect around = parent.Area();
  float room = around.Size()[axis];
  if (pivot > 0) room = std::min(room, (at - below - around.Min()[axis]) / pivot);
  if (pivot < 1) room = std::min(room, (around.Max()[axis] - above - at) / (1 - pivot));
  return std::max(room, 0.0f);
}

std::optional<float> SizeFitter::HoldingLength(int axis) const {
  const UiRect& own = GetRect();
  const Rect area = own.Area();
  const float length = area.Size()[axis];
  const float lowPadding = axis == 0 ? padding.left : padding.bottom;
  const float highPadding = axis == 0 ? padding.right : padding.top;
  float needed = lowPadding + highPadding;
  for (const Weak<SceneObject>& child : Object()->Children()) {
    const Weak<UiRect> piece = child && child->IsActive() ? child->GetComponent<UiRect>() : nullptr;
    if (!piece || Layouts::IsArranged(*piece)) continue;
    const float anchor = piece->AnchorMin()[axis];
    if (anchor != piece->AnchorMax()[axis]) return std::nullopt;
    // A child keeps its distance from the point of the object that it hangs from, so the room on either side of it
    // changes with the length by the share of the anchor on that side.
    const float at = child->LocalPosition()[axis];
    const float below = at + piece->Area().Min()[axis] - area.Min()[axis];
    const float above = area.Max()[axis] - (at + piece->Area().Max()[axis]);
    if (anchor > 0) needed = std::max(needed, length + (lowPadding - below) / anchor);
    if (anchor < 1) needed = std::max(needed, length + (highPadding - above) / (1 - anchor));
  }
  return Limit(axis, needed);
}

void SizeFitter::FitSelf() {
  UiRect& own = GetRect();
  if (Layouts::IsArranged(own)) return;
  if (to == FitTo::Children) {
    for (const int axis : {0, 1}) {
      if (Fits(axis)) own.Fit(axis, HoldingLength(axis));
    }
    return;
  }
  if (Fits(0)) own.Fit(0, Capped(0, Layouts::ContentWidth(own)));
  if (Fits(1)) own.Fit(1, Capped(1, Layouts::ContentHeight(own, own.Width())));
}

}  // namespace pelluna
