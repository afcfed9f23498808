/*
 * Collects the children that take part and passes them, with the area inside the padding, to the
 * derived class's Arrange.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/ui/Ui.h"
#include "engine/ui/layout/LayoutItem.h"

namespace pelluna {

PELLUNA_COMPONENT(Layout);

void Layout::Describe(Type<Layout>& type) {
  type.Property("padding", &Layout::PaddingList, &Layout::SetPaddingList).Field("align", &Layout::alignment);
}

void Layout::SetPadding(Insets value) {
  padding = value;
  InvalidateLayout();
  // The padding takes the pointer, also where nothing moves.
  InvalidateLook();
}

void Layout::SetAlignment(Alignment value) {
  if (Change(alignment, value)) InvalidateLayout();
}

std::vector<UiRect*> Layout::Items() const {
  std::vector<UiRect*> items;
  for (const Ref<SceneObject>& child : Object()->ChildList()) {
    // Inactive children and those without a UiRect take no place.
    UiRect* rect = child->IsActive() ? child->GetComponent<UiRect>().Get() : nullptr;
    if (!rect) continue;
    const Weak<LayoutItem> item = child->GetComponent<LayoutItem>();
    // A LayoutItem that is disabled has no say, so its child is placed even if it is marked as
    // ignored.
    if (!(item && item->IsEnabled() && item->IsIgnored())) items.push_back(rect);
  }
  return items;
}

void Layout::ArrangeChildren() {
  ++Ui::Counts().layouts;
  Arrange(Items(), padding.Shrink(GetRect().Area()));
}

}  // namespace pelluna
