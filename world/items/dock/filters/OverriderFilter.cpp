/*
 * Passes the questions asked of this filter on to its base, and falls back to accepting every
 * item, in the default colour, while there is none.
 */
#include "world/items/dock/filters/OverriderFilter.h"

namespace pelluna {

void OverriderFilter::SetBaseFilter(const Ref<ItemCategoriesFilter>& base) {
  if (base == baseFilter) return;
  baseFilter = base;
  Refresh();
  if (!base) return;
  SetItems(base->Items);
  SetCategories(base->ItemCategories, base->DockOnly);
}

OverriderFilter::ItemTest OverriderFilter::GetPredicate(const Templates& items) const {
  return baseFilter ? baseFilter->GetPredicate(items) : EveryItem;
}

OverriderFilter::ItemTest OverriderFilter::GetAdditionalPredicate(PlxOID categoryId) const {
  return baseFilter ? baseFilter->GetAdditionalPredicate(categoryId) : EveryItem;
}

Color OverriderFilter::GetDockColor() const {
  return baseFilter ? baseFilter->GetDockColor() : ItemCategoriesFilter::GetDockColor();
}

void OverriderFilter::OnRemoved() {
  // The base shares this filter's place on the stack, so it is told of the removal too, and first.
  if (baseFilter) baseFilter->OnRemoved();
  onRemoved.Raise();
}

}  // namespace pelluna
