/*
 * Decides by category whether an item may be dropped, with the lists supplied by subclasses. The
 * default OnDrop only reports that decision for the first item.
 */
#include "world/homes/placement/DropTarget.h"

#include "client/services/items/DockServices.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"

namespace pelluna {

PELLUNA_COMPONENT(DropTarget);

Promise<bool> DropTarget::OnDrop(List<Item> playerItems, int, Vector3, Quaternion) {
  return Promise<bool>::Resolved(ContainerValidItem(playerItems.First()));
}

bool DropTarget::ContainerValidItem(const Item& playerItem) {
  if (!playerItem || !playerItem->item) return false;
  const List<String> required = RequiredItemCategories();
  const List<String> excluded = ExcludedItemCategories();
  bool matches = false;
  for (const auto& category : playerItem->item->itemCategories) {
    // An exclusion overrides a match found earlier, which is why the loop does not stop at the
    // first match.
    if (excluded.Contains(category->name)) return false;
    // Looks one level up only; a grandparent category does not count.
    const auto parent = category->parentId ? DockServices::GetItemCategory(category->parentId) : nullptr;
    matches = matches || required.Contains(category->name) || (parent && required.Contains(parent->name));
  }
  return matches;
}

}  // namespace pelluna
