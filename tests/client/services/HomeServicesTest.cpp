/*
 * Checks how a property's collection of items and a player's home react to answers and pushes.
 * Each test scripts the server's replies with server->On, then calls a method or pushes a
 * notification. Listeners append a mark for each event to one string, changes, so a single
 * comparison covers which events came, in which order, and that nothing else was reported. Home
 * holds the tests about items and their attachments, with Ada as the player; Properties holds
 * those about Ben's properties and their pieces. Calls made without a promise to await need Settle
 * or RunSeconds before their effect can be read.
 */
#include "client/services/homes/HomeServices.h"
#include "client/services/items/ContainerServices.h"
#include "client/session/SessionContext.h"
#include "core/diagnostics/Log.h"
#include "protocol/messages/commands/inventory/PlxAttachAndPlaceItemSvc.h"
#include "protocol/messages/commands/inventory/PlxChangePlayerItemParentSvc.h"
#include "protocol/messages/commands/inventory/PlxChangePlayerItemStateSvc.h"
#include "protocol/messages/commands/mazes/PlxPlaceMazeItemSvc.h"
#include "protocol/messages/commands/mazes/PlxRemoveMazeItemSvc.h"
#include "protocol/messages/commands/mazes/PlxUpdatePlayerMazeNameSvc.h"
#include "protocol/messages/commands/mazes/PlxUpdatePlayerMazeStylesSvc.h"
#include "protocol/messages/queries/mazes/PlxGetMazeItemsSvc.h"
#include "protocol/messages/queries/mazes/PlxGetPlayerMazeSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleInstanceDataSvc.h"
#include "protocol/messages/world/pushes/PlxAddObjectNotify.h"
#include "protocol/messages/world/pushes/PlxAddPlayerNotify.h"
#include "protocol/messages/world/pushes/PlxChangeObjectNotify.h"
#include "protocol/messages/world/pushes/PlxChangeObjectParentNotify.h"
#include "protocol/messages/world/pushes/PlxChangePlayerNotify.h"
#include "protocol/messages/world/pushes/PlxDestroyObjectNotify.h"
#include "protocol/messages/world/pushes/PlxInterestListNotify.h"
#include "protocol/messages/world/pushes/PlxRemoveObjectNotify.h"
#include "protocol/messages/world/pushes/PlxRemovePlayerNotify.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"
#include "protocol/model/geometry/PlxInventoryPosition.h"
#include "protocol/model/geometry/PlxPosition.h"
#include "protocol/model/homes/PlxPlayerHome.h"
#include "protocol/model/homes/PlxPlayerMazePiece.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/templates/PlxRuleProperty.h"
#include "protocol/model/world/PlxPlayerVillager.h"
#include "tests/client/support/ServiceFixture.h"
#include "tests/support/Failures.h"

namespace pelluna {
namespace {

using Item = HomeServices::Item;

constexpr PlxOID kHouse = PropertyId(1);
constexpr PlxOID kTable = ItemId(1);
constexpr PlxOID kVase = ItemId(2);

/// A house with a room and a table, and a vase on the table.
struct Home : ServiceFixture {
  // The table and vase are linked by hand in both directions, attachedItems downwards and
  // parentPioId upwards. Only the room and the table are in the server's list, so the vase reaches
  // the home through the table alone.
  void SetUp() override {
    ServiceFixture::SetUp();
    const HomeServices::Records placed = {MakeItem(kRoom), table};
    for (const Item& item : placed) item->playerMazeId = kHouse;
    table->attachedItems = {vase};
    vase->parentPioId = kTable;
    // The answer holds the fixture's own records, so tests can compare by identity and read table
    // and vase directly to see what the home did to them.
    server->On<PlxGetMazeItemsSvc>(&PlxGetMazeItemsSvc::PlxResponse::mazeItems, placed);
    // Echoes a copy of the record that was sent. A test that still finds its own object afterwards
    // thus knows that the home kept its record instead of taking over the answer's.
    server->On<PlxChangePlayerItemParentSvc>(
        [](const auto& request, auto& answer) { answer.playerItem = New<PlxPlayerItem>(request.playerItem); });

    home = context->AddService<HomeServices>(kHouse);
    home->Initialize(kAda, kHouse);
    EXPECT_EQ(Numbers(Await(home->GetRooms())), "50");
    // The listeners are attached only after the rooms have loaded, so changes records what the
    // test itself sets off. Watch writes a sign and an item number, such as +3 for an item added,
    // -3 for one removed, ~1 for one updated, and < or > for one transferred out or in.
    Watch(home);
    // These four write a bare word without the item's number, and the leading space separates it
    // from the mark before it.
    home->OnAttachmentAdded.Add(kNoOwner, [this] { changes += " attached"; });
    home->OnAttachmentUpdated.Add(kNoOwner, [this] { changes += " adjusted"; });
    home->OnAttachmentRemoved.Add(kNoOwner, [this] { changes += " detached"; });
    home->OnParentUpdated.Add(kNoOwner, [this] { changes += " moved"; });
  }

  // One helper serves notifications with and without a state. The position and state are filled in
  // only where the message type has a state member, which is decided at compile time because push
  // is a deduced parameter. A test passes extraKey to add one more key with an empty value, or
  // replaces state with text that is not a number.
  template <class Notify>
  static void PushAbout(PlxOID id, PlxOID parentId, PlxOID playerId, const char* extraKey = "Other",
                        const char* state = "4") {
    Push<Notify>([&](auto& push) {
      push.pid = playerId;
      push.instanceID = id;
      push.templateID = TemplateId(3);
      push.parentInstanceID = parentId;
      if constexpr (requires { push.state; }) {
        push.pos = New<PlxPosition>(100, 0, 0);
        push.state = {{"Ordinal", "1"}, {"Rotation", "(0,0,0,1)"}, {"State", state}, {extraKey, ""}};
      }
    });
  }

  // The move is always sent in Ben's name, so to Ada's home it is another player's doing. Position
  // 100 and state 4 are the values a test can look for on the moved item.
  static void PushMove(PlxOID id, PlxOID from, PlxOID to) {
    Push<PlxChangeObjectParentNotify>([&](auto& push) {
      push.pid = kBen;
      push.instanceID = id;
      push.oldParentID = from;
      push.newParentID = to;
      push.pos = New<PlxPosition>(100, 0, 0);
      push.state = {{"Ordinal", "1"}, {"Rotation", "(0,0,0,1)"}, {"State", "4"}};
    });
  }

  Ref<HomeServices> home;
  // GoogleTest builds a new fixture object for each test, so changes made to these records don't
  // leak into the next one.
  Item table = MakeItem(1);
  Item vase = MakeItem(2);
};

// Refusal is tried before consent in both loops. That shows that a refused request leaves the lamp
// where it was, and that the same call can still succeed afterwards.
TEST_F(Home, PlacingAndTakingBackMoveAnItemOnlyWhenTheServerAgrees) {
  const Item lamp = MakeItem(3);
  FillDock({lamp});
  for (const bool agrees : {false, true}) {
    server->On<PlxPlaceMazeItemSvc>(&PlxPlaceMazeItemSvc::PlxResponse::isUpdated, agrees);
    EXPECT_EQ(Await(home->PlaceItem(lamp, 7, New<PlxInventoryPosition>())), agrees);
    EXPECT_EQ(DockNumbers(), agrees ? "" : "3");
  }
  // The room, number 50, is not counted among the items, and neither is the vase, which stands on
  // the table.
  EXPECT_EQ(Numbers(Await(home->GetItems())), "1 3");
  EXPECT_EQ(lamp->ordinal, 7);

  for (const bool agrees : {false, true}) {
    server->On<PlxRemoveMazeItemSvc>(&PlxRemoveMazeItemSvc::PlxResponse::isUpdated, agrees);
    EXPECT_EQ(Await(home->RemoveItem(lamp->oid)), agrees);
    EXPECT_EQ(DockNumbers(), agrees ? "3" : "");
  }
  // Four calls leave two marks: the refused placement and the refused removal are not reported.
  EXPECT_EQ(changes, "+3 -3");
  EXPECT_FALSE(lamp->IsItemPlaced());
}

// The vase is itself an attachment, so this puts an item on an item on an item. The flower starts
// in the dock and has to return there.
TEST_F(Home, AttachmentsNestAndComeBackWithTheServersState) {
  const Item flower = MakeItem(3);
  FillDock({flower});
  // The answer is a new record whose state is the action from the request, so an itemState found
  // on the flower can be traced back to the answer. The action is dereferenced, so a request
  // without one must not reach this handler.
  server->On<PlxAttachAndPlaceItemSvc>([](const auto& request, auto& answer) {
    answer.playerItem = MakeItem(3);
    answer.playerItem->parentPioId = request.parentID;
    answer.playerItem->itemState = *request.action;
  });
  // The promise yields the caller's own flower, not the record that the server made.
  EXPECT_EQ(Await(home->AttachItem(kVase, flower, 0, nullptr)), flower);
  EXPECT_EQ(Numbers(vase->attachedItems), "3");
  // Joining the two strings checks both at once: the flower has left the dock, and the first
  // attachment raised no event.
  EXPECT_EQ(DockNumbers() + changes, "");
  // The flower is already on the vase, so attaching it again counts as an adjustment, which is
  // reported.
  Await(home->AttachItem(kVase, flower, 1, nullptr));
  EXPECT_EQ(changes, " adjusted");

  Await(home->DettachItem(flower));
  EXPECT_FALSE(vase->HasAttachments() || flower->IsItemPlaced());
  EXPECT_EQ(flower->itemState, 2);
  EXPECT_EQ(DockNumbers(), "3");
}

TEST_F(Home, AContainerFindsWhatWasSwappedInItsListBehindItsBack) {
  // A container's view hands it the item's own list of attachments, which the home changes directly.
  const auto container = New<ContainerServices>();
  container->Initialize(table, table->attachedItems);
  // This lookup comes before the swap so that anything the container remembers about positions is
  // already in place. The swap then takes one item out and puts one in, so the length of the list
  // stays at 1 and cannot give the change away.
  ASSERT_EQ(container->GetDataObject(kVase), vase);
  const Item flower = MakeItem(3);
  HomeServices::DetachDataObject(table, kVase);
  HomeServices::AttachDataObject(table, flower);
  EXPECT_EQ(container->GetDataObject(kVase), nullptr);
  EXPECT_EQ(container->GetDataObject(flower->oid), flower);
  // Removal through the container empties the table's own list, which shows that both work on the
  // same list and not on a copy.
  EXPECT_EQ(container->RemoveDataObject(flower->oid, false), flower);
  EXPECT_TRUE(table->attachedItems.IsEmpty());
}

// Three updates go through the same method, and the field that differs decides what happens: a new
// ordinal, a new state, or a new parent. Edits are made on copies, so the home's own records
// change only through the home.
TEST_F(Home, AnUpdateChangesTheRoomTheStateOrTheParent) {
  server->On<PlxPlaceMazeItemSvc>(&PlxPlaceMazeItemSvc::PlxResponse::isUpdated, true);
  const Item copy = New<PlxPlayerItem>(table);
  copy->ordinal = 2;
  Await(home->TryUpdateDataObject(copy));
  copy->itemState = 1;
  server->On<PlxChangePlayerItemStateSvc>(&PlxChangePlayerItemStateSvc::PlxResponse::playerItem, copy);
  Await(home->TryUpdateDataObject(copy));
  // Packs two fields into one number: ordinal 2 and state 1 give 2 * 10 + 1 = 21.
  EXPECT_EQ(table->ordinal * 10 + table->itemState, 21);

  const Item onTheFloor = New<PlxPlayerItem>(vase);
  // Taking the vase from the table to room 2 of the house is a change of parent, so it is reported
  // as moved and not as an update. The home keeps the same vase object, and the table loses its
  // attachment.
  onTheFloor->ChangePlayerMaze(kHouse, 2);
  Await(home->TryUpdateDataObject(onTheFloor));
  EXPECT_EQ(changes, "~1 ~1 moved");
  EXPECT_EQ(home->GetDataObject(kVase), vase);
  EXPECT_FALSE(table->HasAttachments());

  // Item 9 is not in the home. The promise is rejected, and the failure is also recorded once
  // among the caught ones.
  EXPECT_TRUE(Rejects(home->TryUpdateDataObject(MakeItem(9))));
  EXPECT_EQ(TakeCaughtFailures(), 1);
}

// The refused first attempt leaves no mark and does not block the second. On success the transfer
// mark comes first, then the code waiting on the promise, and OnParentChanged last, so a caller
// can act on the item before other listeners hear of it. The record passed in is not the dock's
// own object but has the same id.
TEST_F(Home, AnItemMovingInIsYieldedBeforeItIsAnnounced) {
  FillDock({MakeItem(3)});
  home->OnParentChanged.Add(kNoOwner, [&] { changes += " announced"; });
  server->RefuseNext<PlxChangePlayerItemParentSvc>(10);
  EXPECT_TRUE(Rejects(home->TryTransferDataObject(dock, MakeItem(3))));
  Await(home->TryTransferDataObject(dock, MakeItem(3)).Done(kNoOwner, [&] { changes += " yielded"; }));
  EXPECT_EQ(changes, ">3 yielded announced");
}

TEST_F(Home, PushesThatAreOwnForeignOrMalformedChangeNothing) {
  // The additions fail one condition each: sent by Ada herself, meant for another property,
  // carrying a pet's id instead of an item's, or having a state that is not a number.
  PushAbout<PlxAddObjectNotify>(ItemId(3), kHouse, kAda);
  PushAbout<PlxAddObjectNotify>(ItemId(3), PropertyId(2), kBen);
  PushAbout<PlxAddObjectNotify>(PetId(3), kHouse, kBen);
  PushAbout<PlxAddObjectNotify>(ItemId(3), kHouse, kBen, "Other", "on");
  // Changes and removals are ignored when they are Ada's own, or when they concern item 9, which
  // the home doesn't have.
  PushAbout<PlxChangeObjectNotify>(kTable, kHouse, kAda);
  PushAbout<PlxChangeObjectNotify>(ItemId(9), kTable, kBen);
  PushAbout<PlxRemoveObjectNotify>(kTable, kHouse, kAda);
  PushAbout<PlxRemoveObjectNotify>(ItemId(9), kTable, kBen);
  // A move needs both ends: first the item is unknown, then the pet that should receive it.
  PushMove(ItemId(9), kHouse, kTable);
  PushMove(kTable, kHouse, PetId(9));
  // Ben's removal of the table would otherwise count. It must come last, because after Cleanup the
  // home no longer reacts to pushes.
  home->Cleanup();
  PushAbout<PlxRemoveObjectNotify>(kTable, kHouse, kBen);
  EXPECT_EQ(changes, "");
  EXPECT_EQ(table->playerMazeId, kHouse);
}

// Each push leaves its mark in turn: item 3 lands in the house (+3), item 4 on the table
// (attached), the table changes (~1), then item 4 is adjusted and detached. Moving the vase from
// the table to the house leaves two marks, moved and ~2.
TEST_F(Home, FollowsWhatOthersAndTheServerDo) {
  PushAbout<PlxAddObjectNotify>(ItemId(3), kHouse, kBen);
  PushAbout<PlxAddObjectNotify>(ItemId(4), kTable, kBen);
  // Ada's own change counts here because the state has the key System; the same push without that
  // key is ignored.
  PushAbout<PlxChangeObjectNotify>(kTable, kHouse, kAda, "System");
  PushAbout<PlxChangeObjectNotify>(ItemId(4), kTable, kBen);
  PushAbout<PlxRemoveObjectNotify>(ItemId(4), kTable, kBen);
  PushMove(kVase, kTable, kHouse);
  EXPECT_EQ(changes, "+3 attached ~1 adjusted detached moved ~2");
  EXPECT_EQ(vase->itemState, 4);
  EXPECT_EQ(vase->inventoryPosition->x, 100);
  EXPECT_TRUE(home->GetDataObject(ItemId(3))->item);

  // Destruction is followed even when it comes in Ada's own name, unlike a removal. The table
  // stays in the collection at first and is gone once 0.3 seconds have run.
  PushAbout<PlxDestroyObjectNotify>(kTable, kHouse, kAda);
  EXPECT_TRUE(home->GetDataObject(kTable));
  RunSeconds(0.3f);
  EXPECT_FALSE(home->GetDataObject(kTable));
}

// Whether a destroyed item stood on the property is settled as the push comes, not when the item goes: one that did
// goes from the collection even when the service has been bound to another property in the meantime.
TEST_F(Home, ADestroyedItemGoesFromWhereItStoodWhenThePushCame) {
  PushAbout<PlxDestroyObjectNotify>(kTable, kHouse, kBen);
  // The rebinding has to fall between the push and the end of the delay. The table is among the
  // new records too, since its absence would otherwise prove nothing.
  home->SetCollectionId(PropertyId(2), HomeServices::Records{table});
  RunSeconds(0.3f);
  EXPECT_FALSE(home->GetDataObject(kTable));
}

TEST_F(Home, AnItemGoesOntoAnothersPetAndBack) {
  const auto pet = MakePet(1, kBen);
  pet->Initialize({});
  const auto visited = New<PlxPlayerHome>();
  // The push names the pet only by id, so the pet has to be found through the current home and its
  // current property.
  visited->SetCurrrentPlayerMaze(WithId<PlxPlayerMaze>(kHouse));
  visited->CurrrentPlayerMaze()->InitializeAvatars({pet});
  server->SetCurrentHome(visited);

  PushMove(kTable, kHouse, pet->oid);
  EXPECT_EQ(Numbers(pet->GetClothesImmediate()), "1");
  PushMove(kTable, pet->oid, kHouse);
  // The table goes out and comes back as the same object, and its link to the pet is cleared on
  // return.
  EXPECT_EQ(changes, "<1 >1");
  EXPECT_EQ(home->GetDataObject(kTable), table);
  EXPECT_FALSE(table->playerAvatarId);
}

TEST_F(Home, ReadsTheCommittedObjectsOfAPlacedItem) {
  server->On<PlxGetRuleInstanceDataSvc>([](const auto& request, auto& answer) {
    EXPECT_TRUE(request.details);
    const auto node = New<PlxRuleProperty>();
    // The template id travels as decimal text under p, and the bracketed list under o is split at
    // its commas: "[Ripe, Red]" becomes the two attributes Ripe and Red.
    node->properties = {{"p", std::to_string(TemplateId(7).ToLong())}, {"c", "2"}, {"o", "[Ripe, Red]"}};
    answer.property = New<PlxRuleProperty>();
    answer.property->childrenGroup = {{"9", {node}}};
  });
  const auto data = Await(home->GetInstanceData(kTable, {}, {}, {}, false, {}));
  EXPECT_EQ(data[0]->templateId, TemplateId(7));
  EXPECT_EQ(data[0]->attributes, (List<String>{"Ripe", "Red"}));
  EXPECT_TRUE(Await(home->AddEvent(kVase, {}, "Water", {})).IsEmpty());
}

/// Ben's home, with properties 1 and 2.
struct Properties : ServiceFixture {
  void SetUp() override {
    ServiceFixture::SetUp();
    home->playerID = kBen;
    home->playerMazes = {MakeProperty(1), MakeProperty(2)};
    home->InitializeMazes();
    // Each property gets its parent and then its pieces. StylesCanBeChosenBeforeThePiecesAreReady
    // builds a property without the second step.
    for (const auto& property : home->Properties()) {
      property->SetParent(home);
      property->InitializeMazePieces();
    }
    house = home->Properties()[0];
  }

  static Ref<PlxPlayerMaze> MakeProperty(int number) {
    const auto property = WithId<PlxPlayerMaze>(PropertyId(number));
    property->playerId = kBen;
    property->name = "Old";
    return property;
  }

  Ref<PlxPlayerHome> home = New<PlxPlayerHome>();
  Ref<PlxPlayerMaze> house;
};

// The count of one sent request covers all three calls: an unchanged name resolves at once with
// the property, and an unknown property is rejected, both without asking the server.
TEST_F(Properties, OnlyANewNameOfAKnownPropertyIsSent) {
  EXPECT_EQ(Await(home->UpdatePropertyName(kHouse, "Old")), house);
  EXPECT_TRUE(Rejects(home->UpdatePropertyName(PropertyId(9), "New")));
  server->On<PlxUpdatePlayerMazeNameSvc>();
  Await(home->UpdatePropertyName(kHouse, "New"));
  EXPECT_EQ(server->sent.Count(), 1);
  EXPECT_EQ(house->name, "New");
  EXPECT_EQ(house->GetParent(), home);
}

TEST_F(Properties, PushedAndAwardedPropertiesJoinTheHome) {
  server->On<PlxGetPlayerMazeSvc>(&PlxGetPlayerMazeSvc::PlxResponse::maze, MakeProperty(3));
  // The push carries only the id, so the property's record comes from the PlxGetPlayerMazeSvc
  // answer. The awarded property brings its whole record along.
  Push<PlxAddObjectNotify>([](auto& push) {
    push.pid = kBen;
    push.instanceID = PropertyId(3);
  });
  const auto award = New<PlxQuestAwardElement>();
  award->playerMaze = MakeProperty(4);
  Await(dock->ProcessAwards({award}));
  EXPECT_EQ(Numbers(home->Properties()), "1 2 3 4");

  // The flag belongs to the player, so one push about Ben reaches all the properties of his home.
  Push<PlxChangePlayerNotify>([](auto& push) {
    push.pid = kBen;
    push.acceptVisitors = true;
  });
  EXPECT_TRUE(home->Properties().All([](const auto& property) { return property->AcceptVisitors(); }));
}

// Ben's arrival comes inside an interest list. His location selects the property, and his
// villager's id becomes its current pet, until his departure clears it.
TEST_F(Properties, KnowWhereTheOwnersPetIs) {
  const auto arrival = New<PlxAddPlayerNotify::PlxRequest>();
  arrival->pid = kBen;
  arrival->lid = kHouse;
  arrival->playerVillagers = {WithId<PlxPlayerVillager>(PetId(1))};
  Push<PlxInterestListNotify>([&](auto& push) { push.adds = {arrival}; });
  EXPECT_EQ(house->currentPlayerAvatarId, PetId(1));
  Push<PlxRemovePlayerNotify>([](auto& push) { push.pid = kBen; });
  EXPECT_FALSE(house->currentPlayerAvatarId);
}

TEST_F(Properties, AStyleAnswerReplacesThePieces) {
  house->OnAddPropertyAttribute.Add(kNoOwner, [&] { changes += '+'; });
  house->OnRemovePropertyAttribute.Add(kNoOwner, [&] { changes += '-'; });
  // The first answer adds piece 1 (+). The second holds only piece 2, so piece 1 is removed and
  // piece 2 added (-+), which makes "+-+" in all.
  for (const int number : {1, 2}) {
    const auto styled = MakeProperty(1);
    styled->mazePieces = {WithId<PlxPlayerMazePiece>(IdOf(ObjectTypes::PLAYER_MAZE_PIECES, number))};
    server->On<PlxUpdatePlayerMazeStylesSvc>(&PlxUpdatePlayerMazeStylesSvc::PlxResponse::playerMaze, styled);
    house->UpdateMazePieces({});
    Settle();
  }
  EXPECT_EQ(changes, "+-+");
  EXPECT_EQ(Numbers(house->GetMazePieces()), "2");
}

TEST_F(Properties, APropertyCleanedUpTwiceLeavesTheBusOnce) {
  // Declared before the listener that writes to it, so it is destroyed after it.
  std::vector<std::string> complaints;
  const Log::Listener log([&](Log::Level level, std::string_view line) {
    if (level >= Log::Level::Warning) complaints.emplace_back(line);
  });
  house->Cleanup();
  house->Cleanup();
  EXPECT_EQ(complaints, std::vector<std::string>{});
  EXPECT_EQ(NotificationServiceInternal::ListenerCount("PropertyEditingServicesAddObject" + kHouse.ToString()), 0);
}

TEST_F(Properties, StylesCanBeChosenBeforeThePiecesAreReady) {
  const auto property = MakeProperty(3);
  // InitializeMazePieces is not called here, so the styled answer is the first thing to give the
  // property any pieces.
  property->SetParent(home);
  const auto styled = MakeProperty(3);
  styled->mazePieces = {WithId<PlxPlayerMazePiece>(IdOf(ObjectTypes::PLAYER_MAZE_PIECES, 7))};
  server->On<PlxUpdatePlayerMazeStylesSvc>(&PlxUpdatePlayerMazeStylesSvc::PlxResponse::playerMaze, styled);
  property->UpdateMazePieces({});
  Settle();
  EXPECT_EQ(Numbers(property->GetMazePieces()), "7");
}

}  // namespace

}  // namespace pelluna
