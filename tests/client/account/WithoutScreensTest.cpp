// The session and its services against a real sandbox, over real connections.

#include <gtest/gtest.h>

#include <functional>

#include "client/services/homes/HomeServices.h"
#include "client/services/items/ShopServices.h"
#include "client/services/pets/StatsService.h"
#include "client/services/social/FriendServices.h"
#include "client/services/social/MessageServices.h"
#include "client/session/SessionManager.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/messages/commands/friends/PlxManageFriendRequestSvc.h"
#include "protocol/messages/commands/stores/PlxPurchaseItemsSvc.h"
#include "protocol/messages/queries/friends/PlxGetFriendRequestsSvc.h"
#include "protocol/messages/queries/players/PlxGetInventoryObjectsSvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerAvatarsSvc.h"
#include "protocol/messages/world/pushes/PlxAddObjectNotify.h"
#include "protocol/messages/world/pushes/PlxChangePlayerStatNotify.h"
#include "protocol/messages/world/pushes/PlxPlayerMoveNotify.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/geometry/PlxInventoryPosition.h"
#include "protocol/model/homes/PlxPlayerHome.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/players/PlxPlayerStats.h"
#include "protocol/model/stores/PlxStoreItem.h"
#include "protocol/model/world/PlxZone.h"
#include "protocol/model/world/PlxZoneInstance.h"
#include "sandbox/ScriptedPlayer.h"
#include "sandbox/domains/Notifications.h"
#include "sandbox/domains/players/Pets.h"
#include "sandbox/domains/players/Stats.h"
#include "sandbox/domains/things/Inventory.h"
#include "tests/client/online/OnlineFixture.h"

namespace pelluna {
namespace {

// Adds the actions that these tests share to a player who is already signed in. The dock and coin
// readings come from the client's own records, while Owned and Coins look into the sandbox, so a
// test can check that both sides agree.
class WithoutScreens : public OnlineFixture {
 protected:
  // Turns the callback of EnterZone into a promise that Await can wait for. The callback captures
  // the deferred by value, so it does not depend on this function's local variable.
  SessionManager::LocationResult Enter(PlxOID place) {
    const Deferred<SessionManager::LocationResult> arrival;
    root->SessionMgr()->EnterZone(place, {kNoOwner, [arrival](const auto& result) { arrival.Resolve(result); }});
    return Await(arrival.GetPromise());
  }

  // Takes the first stack of the item, so the dock must hold at least one when this is called.
  Ref<PlxPlayerItem> Stack(std::string_view item) {
    return dock->GetInventoryByItemIdImmediate(IdOf(server, "items", item))[0];
  }

  // Adds up the quantities of all stacks of the item, so the result does not depend on how the
  // items are divided among stacks. It is 0 when there is none.
  int InDock(std::string_view item) {
    int count = 0;
    for (const auto& stack : dock->GetInventoryByItemIdImmediate(IdOf(server, "items", item))) count += stack->quantity;
    return count;
  }

  // Reads the level that the client's stats service holds, which follows the sandbox only once the
  // client has heard of a change.
  int CoinsShown() { return ada->GetStatsService()->GetStat(ada->oid, IdOf(server, "stats", "Coins"))->level; }

  // Waits for the store's offers but not for the purchase itself, so that a test can break the
  // connection while the purchase is under way.
  Promise<ShopServices::Purchase> StartBuyingChair() {
    const PlxOID store = IdOf(server, "stores", "Shop");
    const auto shop = root->AddService<ShopServices>();
    const auto offers = Await(shop->GetStoreItems(store, IdOf(server, "storeCategories", "Everything"), {}));
    const auto chair = offers.Find([&](const auto& offer) { return offer->oid == IdOf(server, "offers", "Chair"); });
    chair->requestedQuantity = 1;
    return shop->BuyStoreItem(store, {chair});
  }

  void BuyChair() { Await(StartBuyingChair()); }
};

TEST_F(WithoutScreens, BuyingAndSellingPartOfAStackMoveItemsAndMoney) {
  BuyChair();
  EXPECT_EQ(InDock("Chair"), 1);
  // Ada starts with 120 coins and the chair costs 50, which leaves 70.
  EXPECT_EQ(CoinsShown(), 70);

  const auto apples = Stack("Apple");
  // The amount in transit is set to the amount sold, because a sale consumes what is in transit.
  // Of five apples three remain, and the two sold bring 4 coins, from 70 to 74.
  apples->SetQuantityInTransit(2);
  Await(dock->SellPlayerItem({New<PlxOIDIntPair>(apples->oid, 2)}));
  EXPECT_EQ(InDock("Apple"), 3);
  EXPECT_EQ(Owned(server, "ada", "Apple"), 3);
  EXPECT_EQ(CoinsShown(), 74);
  EXPECT_EQ(Coins(server, "ada"), 74);
}

// The connection breaks once after the sandbox has bought the chair, and once while the request waits to be handled.
TEST_F(WithoutScreens, APurchaseCutOffInTheMiddleBringsExactlyOneItem) {
  constexpr int kPurchase = PlxPurchaseItemsSvc::kType;
  driver.SetPatience(60);
  // The sandbox carries out this purchase but its answer is lost, so the client has to send it
  // again. Two calls with one chair and 70 coins left show that the repeated call was recognised
  // and not charged a second time.
  server.Plan({.serviceClass = ServiceClass::UserServer, .type = kPurchase, .losesAnswer = true});
  BuyChair();
  EXPECT_EQ(server.CallCount(ServiceClass::UserServer, kPurchase), 2);
  EXPECT_EQ(InDock("Chair"), 1);
  EXPECT_EQ(CoinsShown(), 70);

  // The delay holds the second purchase back in the sandbox, which gives the test a moment at
  // which the request has arrived but is not yet handled.
  server.Plan({.serviceClass = ServiceClass::UserServer, .type = kPurchase, .delay = TimeSpan::FromSeconds(1)});
  const auto purchase = StartBuyingChair();
  // Without this wait the connection could be cut before the request has reached the sandbox,
  // which would be a different case from the one meant here.
  driver.WaitUntil([&] { return server.IsDelaying(); }, "the purchase to arrive");
  server.Cut(ada->oid);
  Await(purchase);
  // The count goes on from the first purchase: two calls then and two now. The money goes from 70
  // to 20, one chair's price.
  EXPECT_EQ(server.CallCount(ServiceClass::UserServer, kPurchase), 4);
  EXPECT_EQ(InDock("Chair"), 2);
  EXPECT_EQ(CoinsShown(), 20);
  EXPECT_EQ(Owned(server, "ada", "Chair"), 2);
  EXPECT_EQ(Coins(server, "ada"), 20);

  // A new login loads the dock and the coins afresh, so the numbers are checked once more without
  // the records that the client kept through the two breaks.
  LogOut();
  LogIn();
  EXPECT_EQ(InDock("Chair"), 2);
  EXPECT_EQ(CoinsShown(), 20);
}

// The server hands out things on its own while the client is away: the client hears of them once it is back.
TEST_F(WithoutScreens, WhatTheServerGivesWhileTheConnectionIsDownArrivesWithTheReconnection) {
  const auto& apple = *server.GetCatalogue().Find(sandbox::kItems, IdOf(server, "items", "Apple"));
  driver.SetPatience(30);
  server.Cut(ada->oid);
  // Transact is called directly because Change would also wait until the client has read the
  // pushes, and its connection has just been cut.
  server.Transact([&] {
    sandbox::AwardItem(server, ada->oid, apple, 2);
    sandbox::AddToStat(server, ada->oid, IdOf(server, "stats", "Coins"), 7);
  });
  bool toldOfLoss = false;
  driver.WaitUntil(
      [&] {
        // The notice is looked for each time the condition is tried, and a sighting is remembered,
        // since it is gone again once the connection is back. A single look after the wait would
        // come too late.
        toldOfLoss = toldOfLoss || SceneObject::Find("ConnectionLost(Clone)");
        // Five apples and two awarded make 7, and 120 coins and 7 make 127.
        return InDock("Apple") == 7 && CoinsShown() == 127;
      },
      "the award and the coins");
  EXPECT_EQ(Owned(server, "ada", "Apple"), 7);
  // The player was told of the loss, and the notice went with the reconnection.
  EXPECT_TRUE(toldOfLoss);
  // The data can arrive in the same frame in which the notice is taken down, so one more step
  // passes before its absence is checked.
  driver.Step();
  EXPECT_FALSE(SceneObject::Find("ConnectionLost(Clone)"));
}

// An award that arrives before the inventory has loaded is not taken for the loaded inventory.
TEST_F(WithoutScreens, AnAwardAfterARefusedInventoryLoadLeavesTheRestToBeLoaded) {
  constexpr int kLoad = PlxGetInventoryObjectsSvc::kType;
  const auto& chair = *server.GetCatalogue().Find(sandbox::kItems, IdOf(server, "items", "Chair"));
  LogOut();
  server.Plan({.type = kLoad, .refusal = PlxAC::ERR});
  const int loadsBefore = server.CallCount(ServiceClass::UserServer, kLoad);
  // SignIn is used and not LogIn, which would also ask for the inventory and wait for it. The dock
  // has to stay empty here, so that the award is the first thing to reach it.
  SignIn();
  driver.WaitUntil([&] { return server.CallCount(ServiceClass::UserServer, kLoad) > loadsBefore; }, "the refused load");
  driver.Step();
  ASSERT_EQ(dock->GetDataObjectCount(), 0);

  Change([&] { sandbox::AwardItem(server, ada->oid, chair); });
  driver.WaitUntil([&] { return InDock("Chair") == 1; }, "the award");

  // The dock now holds the awarded chair alone, and asking for the inventory must still load the
  // apples and the table. The load brings the chair too, which must not be counted twice.
  Await(dock->GetInventory());
  EXPECT_EQ(InDock("Apple"), 5);
  EXPECT_EQ(InDock("Table"), 1);
  EXPECT_EQ(InDock("Chair"), 1);
}

// An awarded item is on the server only, so the dock asks for it again when the server refuses it at first.
TEST_F(WithoutScreens, AnAwardedItemThatTheServerRefusesAtFirstStillReachesTheDock) {
  constexpr int kFetch = PlxGetInventoryObjectsSvc::kType;
  const auto& chair = *server.GetCatalogue().Find(sandbox::kItems, IdOf(server, "items", "Chair"));
  driver.SetPatience(30);
  const int fetchesBefore = server.CallCount(ServiceClass::UserServer, kFetch);
  // Each plan answers one fetch, so two refusals and the fetch that succeeds make the three calls
  // expected below.
  server.Plan({.type = kFetch, .refusal = PlxAC::ERR});
  server.Plan({.type = kFetch, .refusal = PlxAC::ERR});
  Change([&] { sandbox::AwardItem(server, ada->oid, chair); });
  driver.WaitUntil([&] { return InDock("Chair") == 1; }, "the awarded chair");
  EXPECT_EQ(server.CallCount(ServiceClass::UserServer, kFetch), fetchesBefore + 3);
  EXPECT_EQ(Owned(server, "ada", "Chair"), 1);
}

// The server tells of a new pet in a push alone, whether it awards the pet or another device adds it, so the pets ask
// for it again when the server refuses it: the fetch of the pet, or the one with which the pets then add it.
TEST_F(WithoutScreens, ANewPetThatTheServerRefusesAtFirstStillJoinsThePets) {
  constexpr int kFetch = PlxGetPlayerAvatarsSvc::kType;
  struct Way {
    const char* name;
    std::function<void(const Ref<PlxPlayerAvatar>&)> tell;
  };
  // Both ways change the sandbox alike and differ in the push that tells the client. The award
  // names the pet by its id, while the other push is the one for an added object.
  const Way ways[] = {
      {"awarded",
       [&](const Ref<PlxPlayerAvatar>& pet) {
         const auto push = sandbox::Notification(PlxNotificationTypes::AWARD_OFFERRED, ada->oid);
         push->Body()->objectID = pet->oid;
         server.Push(ada->oid, push);
       }},
      {"added",
       [&](const Ref<PlxPlayerAvatar>& pet) {
         server.Push(ada->oid, New<PlxAddObjectNotify>(pet->parentID, pet->oid, pet->avatarID, ada->oid, PlxOID(),
                                                       PlxOID(), 0, nullptr, nullptr, Map<String, String>()));
       }},
  };
  driver.SetPatience(30);
  for (const Way& way : ways) {
    // One new pet takes two fetches, and each of them is refused in turn. The refused one is
    // repeated, so either case ends at three calls: refused, fetched, added or fetched, refused,
    // added.
    for (const int refused : {1, 2}) {
      SCOPED_TRACE(fmt::format("{} pet, fetch {} refused", way.name, refused));
      // The pets are awaited before the fetches are counted, so a fetch made by this line does not
      // enter the difference.
      const int petsBefore = Await(ada->GetPlayerAvatars()).Count();
      const int fetchesBefore = server.CallCount(ServiceClass::UserServer, kFetch);
      // Plans are used up in order. When the second fetch is to be refused, this loop first plans
      // one ordinary answer for the first. When the first is to be refused, the loop does not run.
      for (int answered = 1; answered < refused; ++answered) server.Plan({.type = kFetch});
      server.Plan({.type = kFetch, .refusal = PlxAC::ERR});
      PlxOID given;
      Change([&] {
        // The new pet takes the species of one that Ada already has, which the catalogue is sure
        // to contain.
        const PlxOID species = server.Saved().Of<sandbox::Pets>(ada->oid).pets.First()->avatarID;
        const auto draft = sandbox::DraftPet(*server.GetCatalogue().Find(sandbox::kSpecies, species));
        const auto pet = sandbox::GivePet(server, ada->oid, draft);
        // The id is known only once the sandbox has made the pet, so it is carried out of the
        // change for the wait below.
        given = pet->oid;
        way.tell(pet);
      });
      driver.WaitUntil([&] { return ada->GetAvatar(given) != nullptr; }, "the new pet");
      EXPECT_EQ(Await(ada->GetPlayerAvatars()).Count(), petsBefore + 1);
      EXPECT_EQ(server.CallCount(ServiceClass::UserServer, kFetch), fetchesBefore + 3);
    }
  }
}

// A friend request is announced in a push, and the requests are asked for again when the server refuses them at first.
TEST_F(WithoutScreens, AFriendRequestThatTheServerRefusesAtFirstStillReachesTheInbox) {
  constexpr int kFetch = PlxGetFriendRequestsSvc::kType;
  sandbox::ScriptedPlayer ben(server);
  ben.SignIn("ben", sandbox::kTestPassword);
  // The inbox has to exist before Ben sends his request, because the push that announces it is
  // what makes the client ask.
  const auto inbox = root->AddService<MessageServices>();
  driver.SetPatience(30);
  const int fetchesBefore = server.CallCount(ServiceClass::UserServer, kFetch);
  server.Plan({.type = kFetch, .refusal = PlxAC::ERR});
  ben.Call<PlxManageFriendRequestSvc>(ada->oid, PlxManageFriendRequestSvc::SEND_REQUEST, "", PlxOID(), "");
  driver.WaitUntil([&] { return inbox->GetMessages().Contains(ben.Id()); }, "Ben's request");
  EXPECT_EQ(inbox->GetMessages().Get(ben.Id())->action, MessageServices::Action::FRIEND_REQUEST);
  // One refused fetch and one repeated fetch make two.
  EXPECT_EQ(server.CallCount(ServiceClass::UserServer, kFetch), fetchesBefore + 2);
}

TEST_F(WithoutScreens, WhatIsPlacedOrWornLeavesTheDockAndIsThereAfterTheNextLogin) {
  // Goes through the fixture's root on every call and does not keep it, because logging out
  // destroys the session and logging in makes another. The same steps therefore open the home
  // before and after.
  const auto openHome = [this] {
    const PlxOID property = Enter(ada->oid).home->defaultPlayerMazeID;
    const auto home = root->AddService<HomeServices>(property);
    home->Initialize(ada->oid, property);
    Await(home->GetItems());
    return home;
  };
  // The maze and the position are written to a separate record made from the stack, so the dock's
  // own record is left alone until the transfer succeeds.
  const auto table = New<PlxPlayerItem>(Stack("Table"));
  const auto home = openHome();
  table->ChangePlayerMaze(ada->playerMazeID, 0);
  table->inventoryPosition = New<PlxInventoryPosition>(300, 0, 200, "0,0,0,1");
  Await(home->TryTransferDataObject(dock, table));
  const auto pet = Await(ada->GetPlayerAvatars())[0];
  Await(pet->GetClothes());
  Await(pet->TransferAvatarClothing(dock, Stack("Hat")));
  EXPECT_EQ(InDock("Table") + InDock("Hat"), 0);

  LogOut();
  LogIn();

  // This home service belongs to the new session, so the table it lists was loaded from the
  // sandbox and not left over from the placing above.
  const auto placed = openHome()->GetItemsImmediate();
  // An assertion that ends the test, since the next line reads the first element and must not do
  // so in an empty list.
  ASSERT_EQ(placed.Count(), 1);
  EXPECT_EQ(placed[0]->inventoryPosition->x, 300);
  EXPECT_EQ(Await(Await(ada->GetPlayerAvatars())[0]->GetClothes()).Count(), 1);
}

TEST_F(WithoutScreens, ASecondPlayerBecomesAFriendAndIsSeenToMove) {
  sandbox::ScriptedPlayer ben(server);
  ben.SignIn("ben", sandbox::kTestPassword);
  const auto friends = root->GetService<FriendServices>();
  EXPECT_TRUE(Await(friends->ManageFriendRequest(ben.Id(), PlxManageFriendRequestSvc::SEND_REQUEST)));
  ben.Call<PlxManageFriendRequestSvc>(ada->oid, PlxManageFriendRequestSvc::ACCEPT_REQUEST, "", PlxOID(), "");
  // Both conditions are needed: the friendship has to appear and the request that led to it has to
  // leave the pending ones.
  driver.WaitUntil(
      [&] { return friends->DoesFriendExistInCollection(ben.Id()) && friends->GetPendingFriendCount() == 0; },
      "Ben is a friend");

  const PlxOID town = IdOf(server, "zones", "Town");
  const PlxOID square = Enter(town).zone->oid;
  const PlxOID pet = Await(ada->GetPlayerAvatars())[0]->oid;
  // Ada joins the town's zone with one pet, given with a position and a rotation of its own,
  // before Ben comes in.
  Await(root->SessionMgr()->EnterBuilding(square, {{pet}, {Vector3()}, {Quaternion()}, {}}));
  Ref<PlxPlayerMoveNotify::PlxRequest> move;
  // The listener is in place before Ben enters, so his move cannot be missed. The body is kept for
  // the checks after the wait.
  root->Subscribe(PlxPlayerMoveNotify::kChannel,
                  {root, [&](const Ref<PlxClientNotify>& push) { move = push.As<PlxPlayerMoveNotify>()->Body(); }});
  ben.Enter(town);
  ben.MoveTo(New<PlxPosition>(150, 0, 450));
  driver.WaitUntil([&] { return move != nullptr; }, "Ben moves");
  EXPECT_EQ(move->pid, ben.Id());
  EXPECT_EQ(move->pos->z, 450);
}

TEST_F(WithoutScreens, LoggingOutAndInAgainDoublesNoListener) {
  const auto listeners = [] {
    return std::pair(NotificationServiceInternal::ListenerCount(PlxAddObjectNotify::kChannel),
                     NotificationServiceInternal::ListenerCount(PlxChangePlayerStatNotify::kChannel));
  };
  const auto atFirst = listeners();
  // With no listener at all the comparison below would hold without proving anything.
  ASSERT_GT(atFirst.second, 0);

  LogOut();
  LogIn();

  // A listener left behind by the first session would raise one of the counts. The purchase that
  // follows checks the effect as well: one chair bought must show as one.
  EXPECT_EQ(listeners(), atFirst);
  BuyChair();
  EXPECT_EQ(InDock("Chair"), 1);
}

}  // namespace
}  // namespace pelluna
