#include "engine/ui/layout/SizeFitter.h"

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

void SizeFitter::FitSelf() {
  UiRect& own = GetRect();
  if (Layouts::IsArranged(own)) return;
  if (Fits(0)) own.Fit(0, Limit(0, Layouts::ContentWidth(own)));
  if (Fits(1)) own.Fit(1, Limit(1, Layouts::ContentHeight(own, own.Width())));
}

}  // namespace pelluna
