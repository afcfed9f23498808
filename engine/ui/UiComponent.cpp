/*
 * Ties a component to its object's UiRect, which GetRect fetches on first use and keeps; until
 * then, disabling and invalidating have nothing to tell and do nothing.
 */
#include "engine/ui/UiComponent.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/layout/Layouts.h"

namespace pelluna {

PELLUNA_COMPONENT(UiComponent);

UiRect& UiComponent::GetRect() const {
  if (!rect) rect = UiRect::Of(Object());
  return *rect;
}

void UiComponent::OnEnable() { GetRect().PartsChanged(); }

void UiComponent::OnDisable() {
  if (rect) rect->PartsChanged();
}

void UiComponent::InvalidateLook() const {
  if (rect && rect->canvas) rect->canvas->InvalidateLook();
}

void UiComponent::InvalidateLayout() const {
  if (rect) Layouts::Invalidate(*rect);
}

}  // namespace pelluna
