#include "engine/ui/layout/SizeFitter.h"

#include <algorithm>

#include "engine/ui/layout/Layouts.h"

namespace pelluna {

PELLUNA_COMPONENT(SizeFitter);

void SizeFitter::Describe(Type<SizeFitter>& type) {
  type.Field("fit", &SizeFitter::axes).Field("minSize", &SizeFitter::minSize).Field("maxSize", &SizeFitter::maxSize);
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
  const float room = parent ? parent->Size()[axis] : smallest;
  return std::max(size, std::min(smallest, room));
}

void SizeFitter::FitSelf() {
  UiRect& own = GetRect();
  if (Layouts::IsArranged(own)) return;
  if (Fits(0)) own.Fit(0, Capped(0, Layouts::ContentWidth(own)));
  if (Fits(1)) own.Fit(1, Capped(1, Layouts::ContentHeight(own, own.Width())));
}

}  // namespace pelluna
