/*
 * Holds a child's wishes for its parent's layout; a setter invalidates the layout only when its
 * value really changes.
 */
#include "engine/ui/layout/LayoutItem.h"

namespace pelluna {

PELLUNA_COMPONENT(LayoutItem);

void LayoutItem::Describe(Type<LayoutItem>& type) {
  type.Field("grow", &LayoutItem::grow).Field("width", &LayoutItem::width).Field("height", &LayoutItem::height);
  type.Field("minSize", &LayoutItem::minSize).Field("ignore", &LayoutItem::ignore);
}

void LayoutItem::SetGrow(float value) {
  if (Change(grow, value)) InvalidateLayout();
}

// An empty value withdraws the wish, which differs from asking for 0.
void LayoutItem::SetPreferredWidth(std::optional<float> value) {
  if (Change(width, value)) InvalidateLayout();
}

void LayoutItem::SetPreferredHeight(std::optional<float> value) {
  if (Change(height, value)) InvalidateLayout();
}

void LayoutItem::SetMinSize(Vector2 value) {
  if (Change(minSize, value)) InvalidateLayout();
}

// Layout::Items leaves an ignored child out, so its siblings may move too.
void LayoutItem::SetIgnored(bool value) {
  if (Change(ignore, value)) InvalidateLayout();
}

}  // namespace pelluna
