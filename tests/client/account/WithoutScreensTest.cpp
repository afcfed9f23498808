// The session and its services against a real sandbox, over real connections.

#include <gtest/gtest.h>

#include "client/services/homes/HomeServices.h"
#include "client/services/items/DockServices.h"
#include "client/services/items/ShopServices.h"
#include "client/services/pets/StatsService.h"
#include "client/services/reference/CMSServices.h"
#include "client/services/social/FriendServices.h"
#include "client/session/AuthenticationServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/configuration/Server.h"
#include "core/data/Encoding.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/messages/commands/friends/PlxManageFriendRequestSvc.h"
#include "protocol/messages/commands/stores/PlxPurchaseItemsSvc.h"
#include "protocol/messages/world/pushes/PlxAddObjectNotify.h"
#include "protocol/messages/world/pushes/PlxChangePlayerStatNotify.h"
#include "protocol/messages/world/pushes/PlxPlayerMoveNotify.h"
#include "protocol/model/homes/PlxPlayerHome.h"
#include "sandbox/ScriptedPlayer.h"
#include "tests/sandbox/support/SmallWorld.h"
#include "tools/driver/Driver.h"

namespace pelluna {
namespace {

class WithoutScreens : public testing::Test {
 protected:
  void SetUp() override {
    driver.OnFrame([this] { server.Poll(); });
    LogIn();
  }

  void LogIn() {
    root = SceneObject::Create("Session")->AddComponent<SessionContext>();
    const auto address = New<Server>();
    address->url = "127.0.0.1";
    address->port = server.Port();
    address->keyModulus = Base64::Encode(server.Key().Modulus());
    address->keyExponent = Base64::Encode(server.Key().Exponent());
    address->keyId = sandbox::Sandbox::kKeyId;
    Await(root->ConnectToUserServer(address));
    ada = Await(root->AddService<AuthenticationServices>()->Login("ada", sandbox::kTestPassword, "default"));

    Await(root->AddService<CMSServices>()->Initialize());
    dock = root->AddService<DockServices>();
    dock->Init();
    root->AddService<FriendServices>()->Init();
    ada->GetStatsService()->Initialize(ada->oid, {});
    Await(dock->GetInventory());
  }

  /// Throws unless the promise resolves.
  template <class T>
  T Await(const Promise<T>& promise) {
    driver.WaitUntil([&] { return !promise.IsPending(); }, "the call is answered");
    driver.Step();
    return promise.Value();
  }

  SessionManager::LocationResult Enter(PlxOID place) {
    const Deferred<SessionManager::LocationResult> arrival;
    root->SessionMgr()->EnterZone(place, {kNoOwner, [arrival](const auto& result) { arrival.Resolve(result); }});
    return Await(arrival.GetPromise());
  }

  Ref<PlxPlayerItem> Stack(std::string_view item) {
    return dock->GetInventoryByItemIdImmediate(IdOf(server, "items", item))[0];
  }

  int InDock(std::string_view item) {
    int count = 0;
    for (const auto& stack : dock->GetInventoryByItemIdImmediate(IdOf(server, "items", item))) count += stack->quantity;
    return count;
  }

  int CoinsShown() { return ada->GetStatsService()->GetStat(ada->oid, IdOf(server, "stats", "Coins"))->level; }

  void BuyChair() {
    const PlxOID store = IdOf(server, "stores", "Shop");
    const auto shop = root->AddService<ShopServices>();
    const auto offers = Await(shop->GetStoreItems(store, IdOf(server, "storeCategories", "Everything"), {}));
    const auto chair = offers.Find([&](const auto& offer) { return offer->oid == IdOf(server, "offers", "Chair"); });
    chair->requestedQuantity = 1;
    Await(shop->BuyStoreItem(store, {chair}));
  }

  Driver driver{{.name = "without-screens"}};
  sandbox::Sandbox server{sandbox::SmallWorld()};
  Weak<SessionContext> root;
  Ref<PlxPlayer> ada;
  Ref<DockServices> dock;
};

TEST_F(WithoutScreens, BuyingAndSellingPartOfAStackMoveItemsAndMoney) {
  BuyChair();
  EXPECT_EQ(InDock("Chair"), 1);
  EXPECT_EQ(CoinsShown(), 70);

  const auto apples = Stack("Apple");
  apples->SetQuantityInTransit(2);
  Await(dock->SellPlayerItem({New<PlxOIDIntPair>(apples->oid, 2)}));
  EXPECT_EQ(InDock("Apple"), 3);
  EXPECT_EQ(Owned(server, "ada", "Apple"), 3);
  EXPECT_EQ(CoinsShown(), 74);
  EXPECT_EQ(Coins(server, "ada"), 74);
}

TEST_F(WithoutScreens, APurchaseWhoseAnswerIsLostBringsExactlyOneItem) {
  server.Plan({.serviceClass = ServiceClass::UserServer, .type = PlxPurchaseItemsSvc::kType, .losesAnswer = true});
  driver.SetPatience(60);
  BuyChair();

  EXPECT_EQ(server.CallCount(ServiceClass::UserServer, PlxPurchaseItemsSvc::kType), 2);
  EXPECT_EQ(InDock("Chair"), 1);
  EXPECT_EQ(Owned(server, "ada", "Chair"), 1);
  EXPECT_EQ(Coins(server, "ada"), 70);
}

TEST_F(WithoutScreens, WhatIsPlacedOrWornLeavesTheDockAndIsThereAfterTheNextLogin) {
  const auto openHome = [this] {
    const PlxOID property = Enter(ada->oid).home->defaultPlayerMazeID;
    const auto home = root->AddService<HomeServices>(property);
    home->Initialize(ada->oid, property);
    Await(home->GetItems());
    return home;
  };
  const auto table = New<PlxPlayerItem>(Stack("Table"));
  const auto home = openHome();
  table->ChangePlayerMaze(ada->playerMazeID, 0);
  table->inventoryPosition = New<PlxInventoryPosition>(300, 0, 200, "0,0,0,1");
  Await(home->TryTransferDataObject(dock, table));
  const auto pet = Await(ada->GetPlayerAvatars())[0];
  Await(pet->GetClothes());
  Await(pet->TransferAvatarClothing(dock, Stack("Hat")));
  EXPECT_EQ(InDock("Table") + InDock("Hat"), 0);

  Await(root->GetService<AuthenticationServices>()->Logout());
  DestroyNow(root->Object());
  LogIn();

  const auto placed = openHome()->GetItemsImmediate();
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
  driver.WaitUntil(
      [&] { return friends->DoesFriendExistInCollection(ben.Id()) && friends->GetPendingFriendCount() == 0; },
      "Ben is a friend");

  const PlxOID town = IdOf(server, "zones", "Town");
  const PlxOID square = Enter(town).zone->oid;
  const PlxOID pet = Await(ada->GetPlayerAvatars())[0]->oid;
  Await(root->SessionMgr()->EnterBuilding(square, {{pet}, {Vector3()}, {Quaternion()}, {}}));
  Ref<PlxPlayerMoveNotify::PlxRequest> move;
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
  ASSERT_GT(atFirst.second, 0);

  Await(root->GetService<AuthenticationServices>()->Logout());
  DestroyNow(root->Object());
  LogIn();

  EXPECT_EQ(listeners(), atFirst);
  BuyChair();
  EXPECT_EQ(InDock("Chair"), 1);
}

}  // namespace
}  // namespace pelluna
