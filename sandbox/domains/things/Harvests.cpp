/*
 * Lets items such as plants be gathered once they have grown far enough. The catalogue gives an
 * item type the stage at which it is ripe and the stage it returns to; Harvest checks the first
 * and hands the second to Grow, which saves the stage and announces it.
 */
#include "sandbox/domains/things/Harvests.h"

#include "protocol/model/PlxZqObjectTypes.h"
#include "sandbox/domains/places/Presence.h"
#include "sandbox/domains/things/Inventory.h"

namespace pelluna::sandbox {
namespace {

// Takes the id of the item's type, not of the single item a player owns. Null means that this type
// has no harvest.
Ref<HarvestType> TypeOf(Catalogue& catalogue, PlxOID itemType) {
  return catalogue.All(kHarvests).Find([&](const auto& harvest) { return harvest->item == itemType; });
}

}  // namespace

const Section<HarvestType> kHarvests("harvests", PlxZqObjectTypes::RULED_OBJECT,
                                     [](const Entry& entry, HarvestType& harvest) {
                                       harvest.item = entry.GetCatalogue().IdOf(kItems, entry.Name());
                                       harvest.ripeAt = entry["ripeAt"].Int(1);
                                       harvest.replantAt = entry["replantAt"].Int();
                                     });

// No value means there is nothing to harvest by nature, as the item is missing or its type has no
// harvest; 0 means not ripe yet.
std::optional<int64_t> HarvestCount(Sandbox& sandbox, PlxOID player, PlxOID itemId) {
  const Ref<PlxPlayerItem> item = WithId(sandbox.Saved().Of<Inventory>(player).items, itemId);
  const auto type = item ? TypeOf(sandbox.GetCatalogue(), item->itemID) : nullptr;
  if (!type) return std::nullopt;
  return item->itemState >= type->ripeAt ? 1 : 0;
}

// With ripeAt 3 and replantAt 1, an item at stage 3 goes back to 1 and must reach 3 again; at
// stage 2 the call is refused. An item without a harvest is left alone without an error.
void Harvest(Call& call, PlxOID itemId) {
  const Ref<PlxPlayerItem> item = call.My<Inventory>().Item(itemId);
  const auto type = TypeOf(call.GetCatalogue(), item->itemID);
  if (!type) return;
  Require(item->itemState >= type->ripeAt, PlxUserAC::EVENT_INVALID);
  Grow(call.sandbox, call.player, itemId, type->replantAt);
}

// Sets the stage to the one given rather than adding to it.
void Grow(Sandbox& sandbox, PlxOID player, PlxOID itemId, int stage) {
  const Ref<PlxPlayerItem> item =
      Require(WithId(sandbox.Saved().Of<Inventory>(player).items, itemId), PlxUserAC::INVENTORY_INVALID);
  item->itemState = stage;
  // An item that lies in no other item and no maze is seen by nobody, so its stage is saved
  // without a push.
  const PlxOID holder = item->parentPioId ? item->parentPioId : item->playerMazeId;
  if (!holder) return;
  const auto push = ChangedPush(*item, holder);
  // The owner's client takes its own changes from its calls, and this one came from no call.
  push->Body()->state["System"] = "true";
  sandbox.Push(player, push, ServiceClass::SyncServer);
  PushToVisitors(sandbox, player, push);
}

}  // namespace pelluna::sandbox
