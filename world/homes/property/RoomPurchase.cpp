/*
 * Buys a room and its doors from the home store and puts them on the property. Purchase wraps the
 * whole run and reports failures; Carry finds the offers, obtains the room and has it placed
 * before any door is bought. HomeTheme starts a purchase for the entrance or for a tapped tile,
 * and its path search at the end tells whether rooms stay connected to the entrance without a
 * given door.
 */
#include "world/homes/property/RoomPurchase.h"

#include "client/services/homes/HomeServices.h"
#include "client/services/items/DockServices.h"
#include "client/services/items/ShopServices.h"
#include "client/session/SessionContext.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/nodes/SingletonRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "protocol/messages/PlxUserAC.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/geometry/PlxInventoryPosition.h"
#include "protocol/model/stores/PlxStoreItem.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/characters/babies/BabyAtHomeRecipient.h"
#include "world/homes/editing/EditModeControl.h"
#include "world/homes/editing/PurchaseRoom.h"
#include "world/homes/property/HomeTheme.h"
#include "world/homes/rooms/DoorController.h"
#include "world/homes/rooms/Room.h"

namespace pelluna {
namespace {

constexpr PlxOID kHomeStore(4, PlxZqObjectTypes::STORE, 0, 9230419);
constexpr PlxOID kRoomCategory(4, PlxZqObjectTypes::STORE_THEME, 0, 9230145);

// Sets the quantity on the offer itself, so the result can go straight into an order. A missing
// name ends the purchase with a rejection.
Ref<PlxStoreItem> OneOf(const List<Ref<PlxStoreItem>>& offers, std::string_view name) {
  const auto offer = offers.Find([&](const auto& each) { return each->storeItemName.View() == name; });
  if (!offer) throw Rejected(fmt::format("The home store has no {}", name));
  offer->requestedQuantity = 1;
  return offer;
}

Ref<ShopServices> Shop() { return BaseController::GetSessionContext()->AddService<ShopServices>(); }

}  // namespace

// The failure is passed on to the caller in every case. The player sees a message only if the
// property still exists and the player did not decline.
Promise<> RoomPurchase::Purchase() {
  const Promise<> work = Carry();
  if (co_await work.Succeeds()) co_return;
  if (!declined && property) {
    const bool isTooDear = work.GetReason().IsCode(PlxUserAC::INSUFFICIENT_FUNDS);
    SystemMessageManager::DoSystemMessage(
        "Room Purchasing", isTooDear ? "Insufficient funds." : "Something went wrong. Please try again.", "Okay", 2);
  }
  throw Rejected(work.GetReason());
}

Promise<> RoomPurchase::Carry() {
  const Offers offers = co_await Shop()->GetStoreItems(kHomeStore, kRoomCategory, StoreItemRetrievalFlags::NONE);
  // Each further room has its own offer by number: with 3 rooms on the property the next is
  // "Generic Room 4".
  const auto roomOffer = OneOf(offers, fmt::format("Generic Room {}", property->CurrentNoOfRooms() + 1));
  Offers doorOffers{OneOf(offers, "Generic Door")};
  // The front door goes first in the order, because PlaceDoors takes the first of two doors for
  // the front.
  if (firstRoom) doorOffers.Insert(0, OneOf(offers, "Front Exterior Door"));

  const Item room = co_await ObtainRoom(roomOffer);
  // Set before the throw, since Purchase reads it to tell a refusal by the player from a real
  // failure.
  declined = !room;
  if (declined) throw Rejected("Declined");
  co_await FinalizePurchase(room, doorOffers);
}

// Doors are paid for only after the service has accepted the room. The cell's index serves as the
// room's ordinal, which HomeTheme::CellOf turns back into a cell.
Promise<> RoomPurchase::FinalizePurchase(Item room, Offers doorOffers) {
  if (!co_await property->PlaceItem(room, New<PlxInventoryPosition>(), cell.Index())) throw Rejected("Room refused");
  if (!firstRoom) RefreshMap();
  co_await PlaceDoors((co_await Shop()->BuyStoreItem(kHomeStore, doorOffers)).items);
}

// A room that is owned but not yet placed is used without asking or paying, for instance one left
// over when an earlier placement was refused. Otherwise the player must agree to the price, and
// null means they did not. The first room skips both steps and is bought at once.
Promise<RoomPurchase::Item> RoomPurchase::ObtainRoom(Ref<PlxStoreItem> offer) {
  if (!firstRoom) {
    const auto dock = BaseController::GetSessionContext()->AddService<DockServices>();
    const List<Item> owned = co_await dock->GetInventoryByItemId(offer->item->oid);
    if (const Item spare = owned.Find([](const Item& item) { return !item->IsItemPlaced(); })) co_return spare;
    if (!co_await Confirm(offer->price)) co_return nullptr;
  }
  co_return co_await InitiatePurchase(offer);
}

Promise<RoomPurchase::Item> RoomPurchase::InitiatePurchase(Ref<PlxStoreItem> offer) {
  const Offers order{offer};
  const List<Item> bought = (co_await Shop()->BuyStoreItem(kHomeStore, order)).items;
  if (bought.IsEmpty()) throw Rejected("No room was delivered");
  co_return bought.First();
}

// The promise stays pending until one of the two buttons is pressed, and the purchase waits with
// it.
Promise<bool> RoomPurchase::Confirm(int64_t price) {
  const Deferred<bool> answer;
  const auto panel =
      Instantiate(Resources::Load<Template>("UI/Controls/PurchaseRoomPanel"))->GetComponent<PurchaseRoom>();
  panel->SetPrice(price);
  panel->OnOKCallback({this, [answer] { answer.Resolve(true); }});
  panel->OnCancelCallback({this, [answer] { answer.Resolve(false); }});
  return answer.GetPromise();
}

// Redraws the buttons only while the map is open, so that the new room and the cells it opened get
// the right ones.
void RoomPurchase::RefreshMap() {
  const auto map = SingletonRegistry::Lookup<MapMode>();
  if (!MapMode::Active()) return;
  const bool isForBaby = map->GetState() == MapMode::Mode::ChooseBabyRoom;
  property->SetActiveUI(true, true, map->GetState(), isForBaby ? FindInScene<BabyAtHomeRecipient>() : nullptr);
  EditModeControl::MessageOnMaxSizeReached();
}

// Two doors mean a first room: one leads outside at the front left, the other goes to the back
// right. A single door has to join the new room to a neighbour.
Promise<> RoomPurchase::PlaceDoors(List<Item> doors) {
  if (doors.IsEmpty()) throw Rejected("No door was delivered");
  if (doors.Count() == 1) {
    co_await PlaceOneDoor(doors.First());
  } else {
    co_await PlaceDoor(doors[0], cell, Side::FrontLeft);
    co_await PlaceDoor(doors[1], cell, Side::BackRight);
  }
}

// The room in front holds the door, so joining to a front neighbour hangs the door on that
// neighbour. For cell (2, 3) with a room at (1, 3), it goes on the back right of (1, 3), or on the
// new room's own back right if that place is taken. False means no neighbour offered a place.
Promise<bool> RoomPurchase::PlaceOneDoor(Item door) {
  if (const auto neighbour = property->RoomAt(cell.FrontLeft())) {
    return PlaceDoor(door, neighbour->HasDoor(Side::BackRight) ? cell : cell.FrontLeft(), Side::BackRight);
  }
  if (const auto neighbour = property->RoomAt(cell.FrontRight()); neighbour && !neighbour->HasDoor(Side::BackLeft)) {
    return PlaceDoor(door, cell.FrontRight(), Side::BackLeft);
  }
  if (property->RoomAt(cell.BackLeft())) return PlaceDoor(door, cell, Side::BackLeft);
  if (property->RoomAt(cell.BackRight())) return PlaceDoor(door, cell, Side::BackRight);
  return Promise<bool>::Resolved(false);
}

Promise<bool> RoomPurchase::PlaceDoor(Item door, Cell room, Side side) {
  // Doors on the back left stand across those on the back right, hence the quarter turn.
  const Quaternion upright = Quaternion::Euler(90, side == Side::BackLeft ? 90 : 0, 0);
  return property->RoomAt(room)->GetDoorController(side)->PlaceItem(door, Vector3::Zero(), upright);
}

// Does nothing once the property has a room, so it can be called again without buying twice.
Promise<> HomeTheme::PurchaseIntroRooms() {
  if (currentNoOfRooms > 0) return Promise<>::Resolved();
  return New<RoomPurchase>(this, PropertyGrid::kEntrance, true)->Purchase();
}

void HomeTheme::PurchaseTile(Ref<Tile> tile) {
  // A second tap while the first is under way would pay twice for one cell.
  if (purchase && purchase.IsPending()) return;
  purchase = New<RoomPurchase>(this, Cell{tile->row, tile->column}, false)->Purchase();
}

// Tells whether the two rooms on either side of a door would both still reach the entrance if that
// door were gone. The second room is the back left one in the same row, or the back right one in
// the next row.
bool HomeTheme::FindPath(const Weak<Room>& room, const Weak<Door>& excluding, bool adjacentRoomSameRow) const {
  const auto isConnected = [&](Cell cell) {
    // Each search starts with fresh marks, as those of the first would block the second.
    std::array<bool, Cell::kCount> visited{};
    return ReachesEntrance(cell, excluding, visited);
  };
  const Cell cell = room->GetCell();
  return isConnected(cell) && isConnected(adjacentRoomSameRow ? cell.BackLeft() : cell.BackRight());
}

// Searches depth first through the doors, ignoring the excluded one. The test for a room comes
// first, so `visited` is indexed only for cells that hold one.
bool HomeTheme::ReachesEntrance(Cell cell, const Weak<Door>& excluding, std::array<bool, Cell::kCount>& visited) const {
  if (!RoomAt(cell) || visited[cell.Index()]) return false;
  if (cell == PropertyGrid::kEntrance) return true;
  // Marked before going on, so that rooms joined in a ring do not send the search round for ever.
  // Marks are not taken back, because a room that led nowhere need not be tried again.
  visited[cell.Index()] = true;
  // Of two rooms, the one in front holds the door between them.
  const auto leadsOn = [&](Cell next, Cell holder, Side side) {
    return RoomAt(holder) && RoomAt(holder)->HasDoor(side, excluding) && ReachesEntrance(next, excluding, visited);
  };
  return leadsOn(cell.FrontLeft(), cell.FrontLeft(), Side::BackRight) ||
         leadsOn(cell.FrontRight(), cell.FrontRight(), Side::BackLeft) ||
         leadsOn(cell.BackRight(), cell, Side::BackRight) || leadsOn(cell.BackLeft(), cell, Side::BackLeft);
}

}  // namespace pelluna
