#pragma once

#include "core/async/Promise.h"
#include "core/collections/List.h"
#include "core/math/Quaternion.h"
#include "core/math/Vector3.h"
#include "world/homes/placement/DropTarget.h"

namespace pelluna {

/// Lets the player's active pet eat the food that is dropped on it. Its parent is the pet's avatar controller.
class EatingController : public DropTarget {
 public:
  /// The pet stays on its own layer.
  void OnCreate() override {}
  List<String> RequiredItemCategories() override { return {"Food"}; }
  List<String> ExcludedItemCategories() override { return {"Effects", "Competition Food"}; }
  Promise<bool> OnDrop(List<Item> playerItems, int, Vector3, Quaternion) override;

 private:
  bool Feed(const Item& food);
};

}  // namespace pelluna
