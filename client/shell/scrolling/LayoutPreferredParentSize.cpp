/*
 * Copies the parent's current width, height or both into the preferred size of a LayoutItem on the
 * same object, adding that item if it is absent.
 */
#include "client/shell/scrolling/LayoutPreferredParentSize.h"

#include "engine/ui/UiRect.h"
#include "engine/ui/layout/LayoutItem.h"

namespace pelluna {

PELLUNA_COMPONENT(LayoutPreferredParentSize);

void LayoutPreferredParentSize::Describe(Type<LayoutPreferredParentSize>& type) {
  using Self = LayoutPreferredParentSize;
  type.Field("usePreferredWidth", &Self::usePreferredWidth).Field("usePreferredHeight", &Self::usePreferredHeight);
  type.Field("runOnlyOnce", &Self::runOnlyOnce).Operation("Execute", &Self::Execute);
}

void LayoutPreferredParentSize::Execute() {
  const Weak<UiRect> parent = UiRect::Of(Object())->ParentRect();
  if (parent) {
    const auto layout = Object()->GetOrAddComponent<LayoutItem>();
    if (usePreferredWidth) layout->SetPreferredWidth(parent->Width());
    if (usePreferredHeight) layout->SetPreferredHeight(parent->Height());
  }
  // Disabling the component ends the repeated calls from LateUpdate. Without a parent this happens
  // even when runOnlyOnce is false.
  if (runOnlyOnce || !parent) SetEnabled(false);
}

}  // namespace pelluna
