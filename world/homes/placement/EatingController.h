#pragma once

#include "core/diagnostics/Failure.h"
#include "world/homes/placement/DropTarget.h"

namespace pelluna {

/// Lets a pet eat the food that is dropped on it.
class EatingController : public DropTarget {
 public:
  /// The pet stays on its own layer.
  void OnCreate() override {}
  List<String> RequiredItemCategories() override { return {"Food"}; }
  List<String> ExcludedItemCategories() override { return {"Effects", "Competition Food"}; }
  Promise<bool> OnDrop(List<Item>, int, Vector3, Quaternion) override {
    NotBuiltYet("feeding");
    co_return false;
  }
};

}  // namespace pelluna
