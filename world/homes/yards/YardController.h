#pragma once

#include "world/homes/placement/FloorController.h"

namespace pelluna {

/// The ground of a yard tile. An item may reach over into the next tile, but not past the fence or into a room.
class YardController : public FloorController {
 public:
  List<String> RequiredItemCategories() override { return {"Yard"}; }
  bool ContainerValidItem(const Item& playerItem) override;
  bool InterractsWith(const Weak<FloorController>& other) override;
  bool BoundsCheck(const Bounds& container, const Bounds& contained) override;
};

/// The layer on which rugs lie. They block nobody, and let presses through to the floor.
class RugsController : public YardController {
 public:
  static void Describe(Type<RugsController>& type);

  List<String> RequiredItemCategories() override { return {requiredItemCategory}; }
  bool ContainerValidItem(const Item& playerItem) override;
  Vector3 ComputeFootprint(Vector3 size) override;

 protected:
  bool InterractsWithNavMesh(const Item&) override { return false; }
  bool LetsClicksThrough() const override { return true; }

 private:
  String requiredItemCategory = "Rugs";
};

}  // namespace pelluna
