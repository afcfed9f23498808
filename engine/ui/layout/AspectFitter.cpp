/*
 * Sizes an object by its ratio, either from one of its axes or from the room it requested, and
 * leaves it alone where Layouts reports it as arranged.
 */
#include "engine/ui/layout/AspectFitter.h"

#include <algorithm>

#include "engine/ui/layout/Layouts.h"

namespace pelluna {

PELLUNA_COMPONENT(AspectFitter);

void AspectFitter::Describe(Type<AspectFitter>& type) {
  type.Property("ratio", &AspectFitter::Ratio, &AspectFitter::SetRatio).Field("mode", &AspectFitter::mode);
}

void AspectFitter::SetRatio(float value) {
  // Heights are found by dividing by the ratio, so 0 and negative values become 1.
  if (Change(ratio, value > 0 ? Math::Clamp(value, 0.001f, 1000) : 1)) InvalidateLayout();
}

void AspectFitter::SetMode(AspectMode value) {
  if (Change(mode, value)) InvalidateLayout();
}

std::optional<float> AspectFitter::ContentHeight(float width) const { return width / ratio; }

void AspectFitter::FitSelf() {
  UiRect& own = GetRect();
  if (Layouts::IsArranged(own)) return;
  if (mode == AspectMode::HeightFromWidth) return own.Fit(1, own.Width() / ratio);
  if (mode == AspectMode::WidthFromHeight) return own.Fit(0, own.Height() * ratio);
  // With a room of 300 by 100 and a ratio of 2, Inside gives 200 by 100 and Cover 300 by 150.
  const Vector2 room = own.RequestedSize();
  const float width = mode == AspectMode::Inside ? std::min(room.x, room.y * ratio) : std::max(room.x, room.y * ratio);
  own.Fit(0, width);
  own.Fit(1, width / ratio);
}

}  // namespace pelluna
