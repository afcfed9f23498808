/*
 * Decides which items may lie on the ground of a yard or on its layer for rugs, and how far they
 * may reach over its edge. Rugs start from the rules of the ground and narrow them, and take a
 * footprint of their own.
 */
#include "world/homes/yards/YardController.h"

#include <cmath>

#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/homes/property/HomeSettings.h"
#include "world/homes/property/HomeTheme.h"
#include "world/homes/property/TileContents.h"

namespace pelluna {
namespace {

constexpr float kRugThickness = 0.1f;
/// Keeps rugs on neighbouring squares apart.
constexpr float kRugGap = 0.01f;

}  // namespace

PELLUNA_COMPONENT(YardController);
PELLUNA_COMPONENT(RugsController);

bool YardController::ContainerValidItem(const Item& playerItem) {
  return FloorController::ContainerValidItem(playerItem) &&
         (!playerItem->item->isPresentable || HomePieces::HasCategory(playerItem, "Yard"));
}

// Compares the exact types, so ground meets ground and rugs meet rugs, but the two do not meet
// each other although one derives from the other.
bool YardController::InterractsWith(const Weak<FloorController>& other) { return &other->GetType() == &GetType(); }

bool YardController::BoundsCheck(const Bounds& container, const Bounds& contained) {
  const auto contents = Contents();
  const PropertyGrid& grid = contents->ParentYard()->Grid();
  const Cell cell{contents->GetTile()->row, contents->GetTile()->column};
  // A rug that lies in a room stays within its walls.
  const auto isOpenTo = [&](Cell next) { return grid.IsOnLot(next) && !grid.IsRoom(next) && !grid.IsRoom(cell); };
  return (isOpenTo(cell.BackRight()) || contained.Max().z <= container.Max().z) &&
         (isOpenTo(cell.FrontRight()) || contained.Max().x <= container.Max().x) &&
         (isOpenTo(cell.FrontLeft()) || container.Min().z <= contained.Min().z) &&
         (isOpenTo(cell.BackLeft()) || container.Min().x <= contained.Min().x);
}

void RugsController::Describe(Type<RugsController>& type) {
  type.Field("requiredItemCategory", &RugsController::requiredItemCategory);
}

bool RugsController::ContainerValidItem(const Item& playerItem) {
  // Refuses presentable items even when they have the category "Yard", which the ground would
  // accept.
  return YardController::ContainerValidItem(playerItem) && !playerItem->item->isPresentable;
}

Vector3 RugsController::ComputeFootprint(Vector3 size) {
  if (AdvancedEditingEvent::IsOn()) return {size.x, kRugThickness, size.z};
  // Outside advanced editing a rug takes whole squares less the gap: 2.3 by 1 becomes 2.99 by
  // 0.99.
  return {std::ceil(size.x) - kRugGap, kRugThickness, std::ceil(size.z) - kRugGap};
}

}  // namespace pelluna
