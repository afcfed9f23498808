/*
 * Adds up the units of the records behind one tile and marks free ones for a drag. Reserve writes
 * its marks straight onto those shared records, so a reservation lasts until someone settles it.
 */
#include "world/items/dock/ItemStack.h"

#include <algorithm>

#include "protocol/model/items/PlxPlayerItem.h"

namespace pelluna {
namespace {

int FreeUnits(const Ref<PlxPlayerItem>& item) { return item->quantity - item->QuantityInTransit(); }
bool HasFreeUnit(const Ref<PlxPlayerItem>& item) { return FreeUnits(item) > 0; }
void Move(const Ref<PlxPlayerItem>& item, int units) { item->SetQuantityOnTheMove(item->QuantityOnTheMove() + units); }

ItemStack::Items FillUp(const ItemStack::Items& candidates, int remaining) {
  auto taken = ItemStack::Items::Create();
  for (const auto& item : candidates) {
    const int units = std::min(FreeUnits(item), remaining - item->QuantityInTransit());
    if (units <= 0) break;
    Move(item, units);
    taken.Add(item);
    remaining -= item->QuantityInTransit() + item->QuantityOnTheMove();
  }
  return taken;
}

}  // namespace

// Two empty containers of one template share a tile; once one is filled, its key changes to its
// own id.
PlxOID ItemStack::KeyOf(const PlxPlayerItem& item) { return item.HasAttachments() ? item.oid : item.itemID; }

int ItemStack::Quantity() const {
  int sum = 0;
  for (const auto& item : items) sum += item->quantity;
  return sum;
}

int ItemStack::InTransit() const {
  int sum = 0;
  for (const auto& item : items) sum += item->QuantityInTransit();
  return sum;
}

Ref<PlxPlayerItem> ItemStack::GetItem(bool sourceToDestination) const {
  if (const auto free = sourceToDestination ? items.Find(HasFreeUnit) : nullptr) return free;
  // Also the fallback when a free unit was asked for and none is left.
  return items.Find([](const auto& item) { return item->QuantityInTransit() > 0; });
}

ItemStack::Reservation ItemStack::Reserve(QuantityTransfer rule, int capacity) const {
  const Items free = items.Where(HasFreeUnit);
  // With nothing free no unit is marked, yet ONDEMAND still hands over the whole list.
  if (free.IsEmpty()) return {0, rule == QuantityTransfer::ONDEMAND ? items.Clone() : free};
  const Ref<PlxPlayerItem> first = free.First();
  switch (rule) {
    case QuantityTransfer::ONE: Move(first, 1); return {0, {first}};
    case QuantityTransfer::ALL:
      for (const auto& item : free) item->SetQuantityOnTheMove(FreeUnits(item));
      // Sets the mark instead of adding to it: records of 3 and 2, with 1 of the first in transit,
      // are marked 2 and 2.
      return {0, free};
    case QuantityTransfer::ONESTACK: first->SetQuantityOnTheMove(FreeUnits(first)); return {0, {first}};
    // The index counts in the full list, which is what is handed over: if only the second record
    // has a free unit, it is 1.
    case QuantityTransfer::ONDEMAND: Move(first, 1); return {items.IndexOf(first), items.Clone()};
    case QuantityTransfer::DESTINATION_CAPACITY: return {0, FillUp(free, capacity)};
  }
  return {};
}

}  // namespace pelluna
