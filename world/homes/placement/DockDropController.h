#pragma once

#include "core/async/Promise.h"
#include "core/collections/List.h"
#include "core/math/Quaternion.h"
#include "core/math/Vector3.h"
#include "world/homes/placement/DropTarget.h"

namespace pelluna {

/// The dock as a target, for the player's items that are placed somewhere. It sends nothing itself.
class DockDropController : public DropTarget {
 public:
  List<String> RequiredItemCategories() override { return {}; }
  bool ContainerValidItem(const Item& playerItem) override;
  Promise<bool> OnDrop(List<Item> playerItems, int, Vector3, Quaternion) override;
};

}  // namespace pelluna
