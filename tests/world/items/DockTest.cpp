/*
 * Exercises the dock's stacks, prices, filters, lists, category buttons, sorting and width against
 * scenes built from short text descriptions. In the DockFilters tests, DockServices holds the
 * inventory, a filter pushed on an ItemCategoriesController decides the buttons, and an
 * ItemCollectionController beneath it groups the filtered items into stacks and makes tiles for a
 * page of them. Frames pass where a test runs them, so a check before RunFrames sees what happened
 * at once and a check after it sees how the work ends. Several tests run on a small and on a large
 * inventory, because a large one is worked through over frames and has to end in the same state.
 * Expected strings such as "4 3" list object numbers in the order found.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <thread>

#include "client/session/SessionContext.h"
#include "core/data/Json.h"
#include "core/text/Text.h"
#include "core/time/DateTime.h"
#include "core/time/WorkClock.h"
#include "engine/platform/AnalyticsFile.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/messages/queries/reference/PlxGetItemCategoriesSvc.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/stores/PlxStoreItem.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"
#include "tests/client/support/ServiceFixture.h"
#include "tools/content/TestContent.h"
#include "world/items/dock/ContainerDestination.h"
#include "world/items/dock/DockSearchController.h"
#include "world/items/dock/DockWidthController.h"
#include "world/items/dock/HideShowDock.h"
#include "world/items/dock/ItemCategoriesController.h"
#include "world/items/dock/ItemCategory.h"
#include "world/items/dock/ItemCollectionController.h"
#include "world/items/dock/ItemController.h"
#include "world/items/dock/ItemStack.h"
#include "world/items/dock/NonDockItemCollectionController.h"
#include "world/items/dock/filters/ItemFilters.h"
#include "world/items/dock/filters/ItemNameFilter.h"

namespace pelluna {
namespace {

// The three items hold 2, 3 and 4 units, of which 2, 1 and 0 are in transit before the call, so 0,
// 2 and 4 are free to reserve.
TEST(ItemStack, ReservesOnlyFreeUnits) {
  using enum QuantityTransfer;
  // In each row `moved` is what the call took from each item, `listed` the items in the reserved
  // stack, and `index` the position of the current item within that stack. ONDEMAND is the row
  // where the two differ most: it lists all three items, the one with nothing free included, and
  // so has to point past it with index 1.
  const struct {
    QuantityTransfer rule;
    int capacity;
    std::vector<int> moved;
    std::string listed;
    int index;
  } cases[] = {
      {ONE, 0, {0, 1, 0}, "2", 0},
      {ALL, 0, {0, 2, 4}, "2 3", 0},
      {ONESTACK, 0, {0, 2, 0}, "2", 0},
      {ONDEMAND, 0, {0, 1, 0}, "1 2 3", 1},
      {DESTINATION_CAPACITY, 5, {0, 2, 2}, "2 3", 0},
      {DESTINATION_CAPACITY, 0, {0, 0, 0}, "", 0},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(EnumName(row.rule));
    // Built anew for each row, since Reserve changes the items that it takes from and one rule's
    // reservation would reduce what the next one finds free.
    ItemStack stack{{MakeItem(1, 2), MakeItem(2, 3), MakeItem(3, 4)}};
    stack.items[0]->SetQuantityInTransit(2);
    stack.items[1]->SetQuantityInTransit(1);
    const auto reserved = stack.Reserve(row.rule, row.capacity);
    // QuantityOnTheMove is apart from the transit quantity set above: the first item has 2 in
    // transit, yet 0 is expected for it in every row.
    EXPECT_EQ(stack.items.Select([](const auto& item) { return item->QuantityOnTheMove(); }).ToVector(), row.moved);
    EXPECT_EQ(Numbers(reserved.items), row.listed);
    EXPECT_EQ(reserved.index, row.index);
  }
}

// The same offer is priced twice, so that the currency alone makes the difference between the two
// results.
TEST(ContainerDestination, CountsTheTierDiscountOnDiamondsOnly) {
  const auto offer = New<PlxStoreItem>();
  offer->price = 150;
  offer->skillPriceAdjustment = 1;
  // No currency has been set on the offer yet, and the 25 leaves the price as it is.
  EXPECT_EQ(ContainerDestination::PriceToPay(*offer, 25), 150);
  offer->currencyID = PlxOID(4, 89, 0, 9253128);
  // 25 percent off 150 is 112.5, and the price expected is the whole number 112.
  EXPECT_EQ(ContainerDestination::PriceToPay(*offer, 25), 112);
}

class DockButton : public ServiceFixture {
 protected:
  // Builds one button with its own dock and fold as children and returns before any frame has run.
  // Its start is therefore still to come, and the tests depend on that gap between being made and
  // starting.
  Weak<SceneObject> Make() {
    return content.Instantiate("{HideShowDock: {dock: Sliding, hideButton: Fold}, /Sliding: {}, /Fold: {}}");
  }
  static Weak<SceneObject> DockOf(const Weak<SceneObject>& button) { return button->FindChild("Sliding"); }

  TestContent content;
};

// The hidden flag is set before either button is made. The first moves its dock as soon as it is
// made; the second, made while the first has yet to start, leaves its dock alone until its own
// start.
TEST_F(DockButton, ADockMadeBeforeTheLastButtonStartsKeepsItsPlaceUntilItsOwnStarts) {
  context->SetIsDockHidden(true);
  const auto first = Make();
  EXPECT_TRUE(Tween::IsTweening(DockOf(first)));
  const auto second = Make();
  EXPECT_FALSE(Tween::IsTweening(DockOf(second)));
  // One second covers both the starts, which come with the first frames, and the slide that
  // follows them.
  RunSeconds(1);
  EXPECT_EQ(DockOf(second)->LocalPosition(), Vector3(0, -500, 0)) << "at its start it follows the flag";

  context->SetIsDockHidden(false);
  RunSeconds(1);
  // Both docks are back at the origin, so the second button follows changes of the flag as the
  // first does once it has started.
  for (const auto& button : {first, second}) EXPECT_EQ(DockOf(button)->LocalPosition(), Vector3());
  // Once both have started, a new one moves its dock at once.
  context->SetIsDockHidden(true);
  EXPECT_TRUE(Tween::IsTweening(DockOf(Make())));
}

// Whatever a button that waits for its start holds back has to be released when it is destroyed.
// Otherwise `next` would wait for a start that never comes.
TEST_F(DockButton, AButtonGoneBeforeItsStartHoldsNoLaterDock) {
  context->SetIsDockHidden(true);
  // No frame runs between making and destroying, so this button never reaches its start.
  DestroyNow(Make());
  const auto next = Make();
  EXPECT_TRUE(Tween::IsTweening(DockOf(next)));
  RunSeconds(1);
  context->SetIsDockHidden(false);
  EXPECT_TRUE(Tween::IsTweening(DockOf(next))) << "once it has started it follows the flag";
}

class DockFilters : public ServiceFixture {
 protected:
  // Leaves every test with two roots that have one child each, Seats under Furniture and Fruit
  // under Food, and with four items: 1 and 2 in Seats, 3 in Fruit, and 4 in Furniture itself
  // rather than in a child of it.
  void SetUp() override {
    ServiceFixture::SetUp();
    const auto furniture = Category(1, "Furniture", nullptr);
    const auto seats = Category(2, "Seats", furniture->oid);
    const auto food = Category(3, "Food", nullptr);
    const auto fruit = Category(4, "Fruit", food->oid);
    // The categories are captured by copy, so that the answer does not refer to locals of SetUp
    // after it has returned.
    server->On<PlxGetItemCategoriesSvc>(
        [=](const auto&, auto& answer) { answer.itemCategories = {furniture, seats, food, fruit}; });
    // The categories have to be in before anything uses Named, which reads the ones already loaded
    // and does not wait for them.
    Await(dock->GetItemCategories());
    dock->SetCollection({Owned(1, "Blue Chair", seats), Owned(2, "Red Bench", seats), Owned(3, "Blue Plum", fruit),
                         Owned(4, "Blue Table", furniture)});
  }

  // A null parent makes a root category. `number` becomes the object number that the expected
  // category strings show.
  static Ref<PlxItemCategory> Category(int number, const char* name, PlxOID parent) {
    const auto category = WithId<PlxItemCategory>(IdOf(ObjectTypes::ITEMCATEGORY, number));
    category->name = name;
    category->parentId = parent;
    category->showInDock = true;
    return category;
  }

  // Finds one of the categories that SetUp loaded, so that items made later in a test belong to
  // the same ones as the first four.
  static Ref<PlxItemCategory> Named(const char* name) {
    return DockServices::GetItemCategoriesImmediate().Find([&](const auto& each) { return each->name == name; });
  }

  // Each number gives an item id and a template id of its own, so items made here fall into
  // separate stacks even when they share a name. A test that wants two items in one stack copies
  // the itemID of one to the other.
  static Ref<PlxPlayerItem> Owned(int number, const char* name, const Ref<PlxItemCategory>& category) {
    const auto owned = MakeItem(number);
    owned->item = WithId<PlxItem>(owned->itemID);
    owned->item->name = name;
    owned->item->itemCategories = {category};
    return owned;
  }

  /// `count` red seats numbered from 10, and then a blue plum, so that a search for blue tests every seat first.
  static DockServices::Records RedSeatsAndAPlum(int count) {
    auto many = DockServices::Records::Create();
    for (int number = 10; number < 10 + count; ++number) many.Add(Owned(number, "Red Seat", Named("Seats")));
    many.Add(Owned(3, "Blue Plum", Named("Fruit")));
    return many;
  }

  /// The bar over a list of the settings given, started.
  static Weak<ItemCategoriesController> Panel(TestContent& content, std::string_view list = "{}") {
    // The braces are doubled because fmt reads single ones as placeholders; `list` fills the only
    // placeholder. With the default the tree ends in "/Items: {ItemCollectionController: {}}". The
    // frame that runs afterwards lets the components start before a filter is pushed.
    const auto panel = content
                           .Instantiate(fmt::format("{{ItemCategoriesController: {{itemController: Items}}, "
                                                    "/Items: {{ItemCollectionController: {}}}}}",
                                                    list))
                           ->GetComponent<ItemCategoriesController>();
    RunFrames(1);
    return panel;
  }

  /// The bar over the dock's list, with the whole inventory on show: `count` red seats and then a blue plum and a
  /// blue table, the only ones that may be traded, so that a walk for either tests every seat first.
  auto BarOverRedSeats(int count, TestContent& content) {
    auto many = RedSeatsAndAPlum(count);
    many.Add(Owned(4, "Blue Table", Named("Furniture")));
    // The seats fill the indices 0 to count - 1, which puts the plum at `count` and the table at
    // `count + 1`.
    for (const auto& tradeable : {many[count], many[count + 1]}) {
      tradeable->item->isTradeable = true;
      tradeable->item->qualityIndex = 1;
    }
    // Emptied first, because the plum and the table have the numbers 3 and 4 that items of SetUp
    // have too. The new records then come into an empty inventory and not on top of the old ones.
    dock->SetCollection(DockServices::Records::Create());
    dock->SetCollection(many);
    const auto panel = Panel(content, "{pageSize: 2}");
    panel->AddCategoriesFilter(wholeInventory);
    // Enough frames for the walk over the large inventory to end, so that a test begins with the
    // bar and the list settled.
    RunFrames(600);
    return panel;
  }

  using PanelRef = Weak<ItemCategoriesController>;
  using ListRef = Weak<ItemCollectionController>;

  /// Runs `check` over a bar on a small inventory and on one so large that its walks take frames.
  void OverBarsOfRedSeats(const std::function<void(int count, const PanelRef& panel, const ListRef& list)>& check) {
    // The two sizes lie on either side of NonDockItemCollectionController::ItemsAtOnce. With 40
    // the work is done within the call; with 30,000 it is still under way when the call returns.
    for (const int count : {40, 30'000}) {
      SCOPED_TRACE(count);
      TestContent content;
      const auto panel = BarOverRedSeats(count, content);
      check(count, panel, ListOf(*panel));
      // The bar goes before the next pass replaces the inventory, so it does not react to a
      // collection that is meant for its successor.
      DestroyNow(panel->Object());
    }
  }

  // Relies on the child name "Items" that Panel gives the list.
  static Weak<ItemCollectionController> ListOf(const ItemCategoriesController& panel) {
    return panel.Object()->FindChild("Items")->GetComponent<ItemCollectionController>();
  }

  /// The tiles of a list that are not on their way out.
  static int LiveTiles(const ItemCollectionController& list) {
    return static_cast<int>(std::ranges::count_if(list.Object()->Children(),
                                                  [](const auto& tile) { return !tile->IsMarkedForDestruction(); }));
  }

  // Names no root category, so it leaves no item out for its category. Tests push it by itself and
  // also use it as the base of a search; each test gets a fresh one with its fixture.
  const Ref<DefaultItemCategoriesFilter> wholeInventory = New<DefaultItemCategoriesFilter>(List<String>{}, true);
};

// One search object is used throughout, with its text and then its base replaced, so each result
// also shows that nothing remains from the setting before.
TEST_F(DockFilters, ASearchAppliesItsKeywordsAndTheRootsOfItsBase) {
  const auto search = New<ItemNameFilter>("", New<DefaultItemCategoriesFilter>(List<String>{"Furniture"}, true));
  // A word is matched from its beginning and in any case: "air" finds nothing, though Chair
  // contains it. One match is enough, as "chair x ben" finds both seats. A single letter that
  // comes first is held against the start of the whole name: "b" finds Blue Chair but not Red
  // Bench, and "r chair" finds Red Bench alone.
  const std::pair<const char*, const char*> cases[] = {{"", "1 2"}, {"bLU", "1"},     {"chair x ben", "1 2"},
                                                       {"b", "1"},  {"r chair", "2"}, {"air", ""}};
  for (const auto& [text, found] : cases) {
    search->SetFilterText(text);
    EXPECT_EQ(Numbers(search->GetPlayerItems({})), found) << text;
  }
  search->SetFilterText("blue");
  // The text stays "blue" and the root becomes Food, which leaves the plum as the only match.
  search->SetBaseFilter(New<DefaultItemCategoriesFilter>(List<String>{"Food"}, true));
  EXPECT_EQ(Numbers(search->GetPlayerItems({})), "3");
  // The category of the item comes first and then its parent: Fruit is 4 and Food is 3.
  EXPECT_EQ(Numbers(search->GetItemCategories()), "4 3");
}

TEST_F(DockFilters, AnAbsentFilterIsNoFailure) {
  // Without a base the search covers the whole inventory, including the table in Furniture itself,
  // which the search based on that root did not return.
  EXPECT_EQ(Numbers(New<ItemNameFilter>("blue", nullptr)->GetPlayerItems({})), "1 3 4");
  const auto list = Spawn<ItemCollectionController>();
  // A null filter is accepted and leaves the list with no stacks.
  list->DisplayItems(nullptr, PlxOID::Unset());
  EXPECT_EQ(list->StackCount(), 0);
}

// With 6,000 items the call returns before any tile is made; with 40 the first page of two is
// there at once. From then on both sizes have to give the same tiles and the same count.
TEST_F(DockFilters, ALargeInventoryIsTakenOverFramesAndShownInOrderAPageAtATime) {
  const auto seats =
      DockServices::GetItemCategoriesImmediate().Find([](const auto& category) { return category->name == "Seats"; });
  for (const int count : {40, 6'000}) {
    SCOPED_TRACE(count);
    auto many = DockServices::Records::Create();
    // In the opposite order to their names, and two of one name, which keep the order of the inventory.
    for (int number = 10; number < 10 + count; ++number)
      many.Add(Owned(number, fmt::format("Seat {:05}", count + 10 - number).c_str(), seats));
    // The item numbered count + 9 gets the name "Seat 00001" too, because count + 10 - (count + 9)
    // is 1. This one is added last, so the two equal names stand apart in the inventory and come
    // together only by sorting.
    many.Add(Owned(9, "Seat 00001", seats));
    dock->SetCollection(many);
    TestContent content;
    const auto list = content.Instantiate("{NonDockItemCollectionController: {pageSize: 2}}")
                          ->GetComponent<NonDockItemCollectionController>();
    RunFrames(1);
    list->DisplayItems(New<ItemNameFilter>("seat", nullptr), {});
    // Checked before any further frame, which is what tells a list filled at once from one that is
    // being taken over frames.
    EXPECT_EQ(list->Object()->ChildCount(), count > 5'000 ? 0 : 2);
    RunFrames(120);
    std::vector<std::string> shown;
    for (const auto& tile : list->Object()->Children()) shown.emplace_back(tile->Name().View());
    EXPECT_EQ(shown, (std::vector<std::string>{"Seat 00001", "Seat 00001"}));
    EXPECT_EQ(list->StackCount(), count + 1);
    // This item is "Seat 00002", third in the order, so with a page of two tiles it has no tile
    // yet. Only the count can show that its stack has gone.
    dock->RemoveDataObject(ItemId(count + 8));
    EXPECT_EQ(list->StackCount(), count) << "a stack that waits goes with its item";
    DestroyNow(list->Object());
  }
}

// Where the work clock counts looks, as it does in a journey, a large list takes the same frames however slowly the
// machine does the work, and is still spread over frames, as for a player.
TEST_F(DockFilters, ALargeListTakesTheSameFramesByCountedLooksHoweverSlowTheMachine) {
  // Counting is set through a static call and would outlast this test. The destructor ends it
  // however the test is left, so later tests do not run with it.
  struct CountedLooks {
    CountedLooks() { WorkClock::CountLooks(std::chrono::microseconds(250)); }
    ~CountedLooks() { WorkClock::CountLooks({}); }
  } counted;
  auto many = DockServices::Records::Create();
  for (int number = 10; number < 6'010; ++number)
    many.Add(Owned(number, fmt::format("Seat {:05}", 6'010 - number).c_str(), Named("Seats")));
  dock->SetCollection(many);
  TestContent content;
  std::vector<int> frames;
  for (const auto pause : {std::chrono::microseconds(0), std::chrono::microseconds(50)}) {
    const auto list = content.Instantiate("{NonDockItemCollectionController: {pageSize: 2}}")
                          ->GetComponent<NonDockItemCollectionController>();
    RunFrames(1);
    // A slow machine sorts slowly.
    int comparisons = 0;
    list->SetSorting(
        [&](const ItemStack& a, const ItemStack& b) {
          // In the first run the pause is zero and costs next to nothing, in the second every
          // sixteenth comparison waits at least 50 microseconds. The comparisons themselves are
          // the same, so the two runs differ in elapsed time alone.
          if (++comparisons % 16 == 0) std::this_thread::sleep_for(pause);
          return NonDockItemCollectionController::ByName(a, b);
        },
        {}, false);
    // Shared with the callback, which holds a copy of its own and so does not depend on this scope
    // for the flag.
    const auto loaded = std::make_shared<bool>(false);
    list->DisplayItems(New<ItemNameFilter>("seat", nullptr), {}, {kNoOwner, [loaded] { *loaded = true; }});
    int taken = 0;
    // Counts the frames until the list reports that it is loaded. The bound of 600 ends the loop
    // if no report comes.
    for (; !*loaded && taken < 600; ++taken) RunFrames(1);
    frames.push_back(taken);
    // The comparator refers to `comparisons` and `pause`, which end with this pass, so the list
    // that holds it has to go first.
    DestroyNow(list->Object());
  }
  EXPECT_GT(frames[0], 1) << "spread over frames";
  EXPECT_EQ(frames[1], frames[0]);
}

// While the large list is still being taken, one item goes, one comes and one joins a stack. The
// small list already has its tiles when the same three changes reach it, and both have to end with
// the same tiles.
TEST_F(DockFilters, WhatComesAndGoesWhileALargeListIsTakenEndsAsWithAListTakenAtOnce) {
  const auto seats = Named("Seats");
  for (const int count : {40, 60'000}) {
    SCOPED_TRACE(count);
    // The seats come last, so that a long walk finds them late. The numbers are new to the inventory.
    auto many = DockServices::Records::Create();
    for (int number = 100; number < 100 + count; ++number) many.Add(Owned(number, "Plum", Named("Fruit")));
    for (const auto& [number, name] : {std::pair{6, "Seat B"}, {7, "Seat C"}, {8, "Seat D"}})
      many.Add(Owned(number, name, seats));
    // The empty collection drops the items of SetUp, so that what follows holds nothing but new
    // records.
    dock->SetCollection(DockServices::Records::Create());
    dock->SetCollection(many);
    TestContent content;
    const auto list = Spawn<NonDockItemCollectionController>();
    RunFrames(1);
    list->DisplayItems(New<DefaultItemCategoriesFilter>(List<String>{}, true), seats->oid);
    // Proves the starting point of each pass: three tiles at the small size, and none yet at the
    // large one, so that the changes below really fall into the walk. Without it, a list that
    // finished early would pass the rest for another reason.
    ASSERT_EQ(list->Object()->ChildCount(), count > 5'000 ? 0 : 3);

    dock->RemoveDataObject(ItemId(7));
    dock->AddDataObject(Owned(9, "Seat A", seats));
    // A second stack of a template that the list holds joins its tile.
    const auto secondD = Owned(5, "Seat D", seats);
    // Stacks go by template, so giving item 5 the template id of item 8 puts it on the tile of
    // Seat D. Its own record still has the id 5.
    secondD->itemID = TemplateId(8);
    dock->AddDataObject(secondD);
    RunFrames(120);
    std::vector<std::string> shown;
    // The tile of Seat C may still be among the children on its way out, so marked ones are passed
    // over.
    for (const auto& tile : list->Object()->Children())
      if (!tile->IsMarkedForDestruction()) shown.emplace_back(tile->Name().View());
    EXPECT_EQ(shown, (std::vector<std::string>{"Seat B", "Seat D", "Seat A"})) << "what came follows, unsorted";
    EXPECT_EQ(list->StackCount(), 3);
    const auto tileD = list->GetObject(TemplateId(8));
    ASSERT_TRUE(tileD);
    // Two items of one unit each, one from the fill and one that came during it.
    EXPECT_EQ(tileD->GetComponent<ItemController>()->Quantity(), 2);
    DestroyNow(list->Object());
  }
}

// An item that a tile holds, reported again (here by a second inventory service, as when the inventory is taken
// anew), keeps its place in the stack, and its tile keeps its count and badge rather than showing the picture again.
TEST_F(DockFilters, AnItemReportedAgainChangesNothingOnItsTile) {
  const auto seats = Named("Seats");
  const auto lone = Owned(6, "Stool", seats);
  lone->quantity = 3;
  const auto first = Owned(7, "Seat", seats);
  const auto second = Owned(8, "Seat", seats);
  // From here `first` and `second` count as one stack of two, held by one tile.
  second->itemID = first->itemID;
  second->item = first->item;
  dock->SetCollection(DockServices::Records::Create());
  dock->SetCollection({lone, first, second});
  TestContent content;
  const auto list = Spawn<NonDockItemCollectionController>();
  RunFrames(1);
  list->DisplayItems(New<DefaultItemCategoriesFilter>(List<String>{}, true), seats->oid);
  // Three held less one in transit gives the "2" that the badge has to show before the items are
  // reported again.
  lone->SetQuantityInTransit(1);
  RunFrames(30);
  const auto loneTile = list->GetObject(lone->itemID);
  const auto seatTile = list->GetObject(first->itemID)->GetComponent<ItemController>();
  ASSERT_TRUE(loneTile);
  const auto count = loneTile->FindChild("Count");
  const auto countText = count->FindChild("Text")->GetComponent<Label>();
  ASSERT_EQ(countText->Text(), "2");
  ASSERT_TRUE(count->IsActiveSelf());
  ASSERT_EQ(seatTile->GetItem(true), first);

  // The second service is handed the very records that the tiles hold, not copies of them. If they
  // were counted as arrivals, the quantities below would be 6 and 3 and not 3 and 2.
  const auto again = New<DockServices>();
  again->SetCollection(DockServices::Records::Create());
  again->AddToInventory({lone, first}, true);
  EXPECT_EQ(countText->Text(), "2");
  EXPECT_TRUE(count->IsActiveSelf());
  EXPECT_EQ(loneTile->GetComponent<ItemController>()->Quantity(), 3);
  EXPECT_EQ(seatTile->GetItem(true), first) << "the first stack stays first";
  EXPECT_EQ(seatTile->Quantity(), 2);
  // Three held less two in transit is 1. Changing the record after the second report shows that
  // the tile still listens to it.
  lone->SetQuantityInTransit(2);
  EXPECT_EQ(countText->Text(), "1") << "the tile follows the record once";
  DestroyNow(list->Object());
}

// A walk keeps to the inventory that it began with, even when items come and go between its
// pieces. A caller who wants the present state asks for it with Refresh.
TEST_F(DockFilters, AFilterWorksItsCategoriesOutPieceByPieceOverTheInventoryAsItWas) {
  dock->SetCollection(RedSeatsAndAPlum(3'000));
  // Makes a new filter at every call and asks it for everything at once, so it shows what the
  // inventory holds at that moment, with nothing kept from earlier.
  const auto wholePass = [] { return Numbers(New<ItemNameFilter>("blue", nullptr)->GetItemCategories()); };
  const std::string before = wholePass();
  ASSERT_EQ(before, "4 3");

  const auto search = New<ItemNameFilter>("blue", nullptr);
  // A deadline that has passed before the call makes Prepare stop at the first chance, which
  // splits the walk into as many pieces as it allows.
  const auto nothingLeft = std::chrono::steady_clock::time_point::min();
  EXPECT_FALSE(search->Prepare(nothingLeft));
  // Meanwhile the plum goes and a blue seat comes: the walk goes on over what it began with.
  dock->RemoveDataObject(ItemId(3));
  // With the plum gone, the blue chair is the only match left. A fresh filter would therefore find
  // Seats and Furniture, "2 1", where this search still has to answer "4 3".
  dock->AddDataObject(Owned(1, "Blue Chair", Named("Seats")));
  int calls = 1;
  while (!search->Prepare(nothingLeft)) ++calls;
  EXPECT_GT(calls, 3) << "the walk stops at its time and goes on";
  EXPECT_EQ(Numbers(search->GetItemCategories()), before);

  // Refresh drops what was worked out, so the next question is answered from the inventory as it
  // is now and agrees with a fresh filter.
  search->Refresh();
  EXPECT_EQ(Numbers(search->GetItemCategories()), wholePass());
  EXPECT_EQ(wholePass(), "2 1");
}

/// The bar's frames in order, each root's with the buttons in it, and a star on a highlighted frame.
std::string Bar(const ItemCategoriesController& panel) {
  std::string text;
  for (const auto& child : panel.Object()->Children()) {
    // The list is a child of the panel as well but has no container, and a frame being replaced
    // remains a child until it is destroyed. Both are passed over. With Food chosen the text reads
    // "Food,Fruit,* Furniture,Seats,".
    const auto frame = child->GetComponent<ItemCategoryContainer>();
    if (!frame || child->IsMarkedForDestruction()) continue;
    text += text.empty() ? "" : " ";
    for (const auto& button : child->Children()) text += std::string(button->Name().View()) + ",";
    if (frame->containerImage->IsEnabled()) text += "*";
  }
  return text;
}

// Pushes a search, overtakes it and pushes it again. At the small size each step shows at once; at
// the large size the old buttons stay until the walk has ended, and then the same text is
// expected.
TEST_F(DockFilters, ThePanelShowsAFilterOfALargeInventoryOnceItsWalkEndsAsItWouldAtOnce) {
  for (const int count : {40, 30'000}) {
    SCOPED_TRACE(count);
    const bool isLarge = count > NonDockItemCollectionController::ItemsAtOnce;
    // A search for "blue" tests every seat before it finds the plum.
    dock->SetCollection(RedSeatsAndAPlum(count));
    TestContent content;
    const auto panel = Panel(content);
    const auto whole = New<DefaultItemCategoriesFilter>(List<String>{}, true);
    panel->AddCategoriesFilter(whole);
    RunFrames(600);
    const std::string everything = "Food,Fruit,* Furniture,Seats,";
    EXPECT_EQ(Bar(*panel), everything);

    // Within the category on show, which stays selected, though a search takes the highlight off.
    const auto search = New<ItemNameFilter>("blue", whole, false);
    panel->AddCategoriesFilter(search);
    EXPECT_EQ(Bar(*panel), isLarge ? everything : "Food,Fruit,") << "a long walk keeps the old buttons meanwhile";
    // Removed while the large walk is under way. The search has still to show Food and Fruit,
    // because it works from the inventory at the time it was pushed.
    dock->RemoveDataObject(ItemId(3));
    // Some milliseconds a frame, however slow the build.
    RunFrames(600);
    // As the inventory was when the search came.
    EXPECT_EQ(Bar(*panel), "Food,Fruit,");

    // The filter below knows its categories already.
    panel->RestorePreviousFilter(false);
    // No frame is run here. The Food buttons are back although the plum has gone, since this
    // filter keeps the categories that it worked out earlier.
    EXPECT_EQ(Bar(*panel), everything);
    // A walk that is overtaken leaves the next filter to show at once, if it can.
    panel->AddCategoriesFilter(New<ItemNameFilter>("blue", whole, false));
    panel->RestorePreviousFilter(false);
    EXPECT_EQ(Bar(*panel), everything);
    RunFrames(600);
    EXPECT_EQ(Bar(*panel), everything) << "the walk of the filter removed does not come back";
    // The walk of this search ended further up, so even the large bar changes without a frame in
    // between.
    panel->AddCategoriesFilter(search);
    EXPECT_EQ(Bar(*panel), "Food,Fruit,");
    DestroyNow(panel->Object());
  }
}

TEST_F(DockFilters, TheLastFilterRemovedDuringItsWalkLeavesWhatItWouldHaveShownAtOnce) {
  OverBarsOfRedSeats([&](int count, const PanelRef& panel, const ListRef& list) {
    panel->SetActiveCategory(Named("Furniture")->oid);
    RunFrames(600);
    // Takes off the only filter. The buttons, the highlight and the list remain as that filter
    // left them, which is the state that the next step starts from.
    panel->RestorePreviousFilter(false);
    ASSERT_EQ(Bar(*panel), "Food,Fruit, Furniture,Seats,*");
    // Each seat is a stack of its own, and the table makes one more. The list of a root includes
    // the items of its child categories.
    ASSERT_EQ(list->StackCount(), count + 1);

    panel->AddCategoriesFilter(New<TradeableItemsFilter>(ItemCategoriesFilter::Templates()));
    // Only the plum and the table may be traded, so the walk has passed every seat before it can
    // find either. At the large size the filter is removed long before that.
    panel->RestorePreviousFilter(false);
    RunFrames(600);
    EXPECT_FALSE(panel->StackPeek());
    EXPECT_FALSE(panel->CheckFilter(typeid(TradeableItemsFilter))) << "no filter is in force";
    // The bar is that of the removed filter, with its first root chosen: no seat may be traded, so
    // the Seats button is gone.
    EXPECT_EQ(Bar(*panel), "Food,Fruit,* Furniture,");
    EXPECT_EQ(list->StackCount(), 1);
    EXPECT_TRUE(list->GetObject(TemplateId(3))) << "the plum, of the first category";
  });
}

TEST_F(DockFilters, ACategoryChosenDuringAWalkFollowsTheButtonsThatItBrings) {
  OverBarsOfRedSeats([&](int count, const PanelRef& panel, const ListRef& list) {
    panel->AddCategoriesFilter(New<TradeableItemsFilter>(ItemCategoriesFilter::Templates()));
    // At the large size this click lands on a button of the old bar while the new buttons are
    // still being worked out. The choice has to be carried over to the frame that replaces it.
    panel->SetActiveCategoryClick(Named("Furniture")->oid);
    RunFrames(600);
    EXPECT_EQ(Bar(*panel), "Food,Fruit, Furniture,*");
    EXPECT_EQ(list->StackCount(), 1);
    EXPECT_TRUE(list->GetObject(TemplateId(4))) << "the table";

    // Under a search, which keeps its category on a refresh, a choice made before a refresh that waits for the walk
    // is the one that the refresh keeps.
    panel->RestorePreviousFilter(false);
    panel->AddCategoriesFilter(New<ItemNameFilter>("blue", wholeInventory, false));
    panel->SetActiveCategoryClick(Named("Furniture")->oid);
    // The stool matches "blue" and is the first match in Seats, so the refresh that it causes has
    // to bring a new button and keep Furniture chosen.
    dock->AddToInventory({Owned(5, "Blue Stool", Named("Seats"))}, true);
    RunFrames(600);
    EXPECT_EQ(Bar(*panel), "Food,Fruit, Furniture,Seats,*");
    EXPECT_EQ(list->StackCount(), 2) << "the table and the stool";
    panel->RestorePreviousFilter(false);
    // Takes the stool out again, so that the next part starts from the seats, the plum and the
    // table.
    dock->RemoveDataObject(ItemId(5));

    // A button of the old bar that the new one lacks leaves the new bar's own choice.
    if (count > NonDockItemCollectionController::ItemsAtOnce) {
      panel->SetActiveCategory(Named("Furniture")->oid);
      panel->AddCategoriesFilter(New<TradeableItemsFilter>(ItemCategoriesFilter::Templates()));
      panel->SetActiveCategoryClick(Named("Seats")->oid);
      RunFrames(600);
      EXPECT_EQ(Bar(*panel), "Food,Fruit,* Furniture,");
      EXPECT_TRUE(list->GetObject(TemplateId(3))) << "the plum";
    }
  });
}

// Every arrival refreshes the search, so walks that began anew each time could put off the buttons
// for as long as items come. The test asks for the new button while they are still coming.
TEST_F(DockFilters, ItemsThatKeepComingUnderASearchHoldItsButtonsBackOnlyForAWalkOrTwo) {
  OverBarsOfRedSeats([&](int, const PanelRef& panel, const ListRef& list) {
    panel->AddCategoriesFilter(New<ItemNameFilter>("blue", wholeInventory));
    RunFrames(600);
    ASSERT_EQ(Bar(*panel), "Food,Fruit, Furniture,");

    // A blue stool a frame, for longer than many walks take; each refreshes the search.
    constexpr int kStools = 300;
    // Tracks the lowest number of live tiles seen after any frame. A list that was emptied and
    // filled again on each arrival would bring it to zero.
    int fewestTiles = list->Object()->ChildCount();
    for (int frame = 0; frame < kStools; ++frame) {
      // Numbers from 100,000 up stay clear of the seats, which end at 30,009 in the larger
      // inventory.
      dock->AddToInventory({Owned(100'000 + frame, "Blue Stool", Named("Seats"))}, true);
      RunFrames(1);
      fewestTiles = std::min(fewestTiles, LiveTiles(*list));
    }
    // Checked directly after the last arrival, with no extra frames for the walks to catch up.
    EXPECT_EQ(Bar(*panel), "Food,Fruit, Furniture,Seats,") << "the stools show while more still come";
    EXPECT_GT(fewestTiles, 0) << "the list is not taken again and again meanwhile";
    RunFrames(600);
    EXPECT_EQ(Bar(*panel), "Food,Fruit, Furniture,Seats,");
    // Each stool has its own template, so 300 stools make 300 stacks, and the plum and the table
    // bring the total to 302.
    EXPECT_EQ(list->StackCount(), kStools + 2) << "every one found, with the plum and the table";
  });
}

TEST_F(DockFilters, TheListTakenAgainDuringOrBeforeAWalkLeavesTheWalkToItsFramesAndShowsWhatItWouldAtOnce) {
  OverBarsOfRedSeats([&](int count, const PanelRef& panel, const ListRef& list) {
    const bool isLarge = count > NonDockItemCollectionController::ItemsAtOnce;
    // Gives the template numbers of the live tiles, in the order in which the tiles are found.
    const auto shown = [&] {
      std::string numbers;
      for (const auto& item : list->Object()->FindAllInChildren<ItemController>()) {
        if (item->Object()->IsMarkedForDestruction()) continue;
        numbers += (numbers.empty() ? "" : " ") + std::to_string(item->GetItem(true)->itemID.ObjectNumber());
      }
      return numbers;
    };

    // The list of a filter whose walk is under way, taken again.
    const auto tradeable = New<TradeableItemsFilter>(ItemCategoriesFilter::Templates());
    panel->AddCategoriesFilter(tradeable);
    // Refills the list while the categories are still being worked out. It must not finish the
    // walk on the spot, which would put all of that work into one frame.
    panel->Refresh(false);
    EXPECT_EQ(tradeable->IsUnderWay(), isLarge) << "the walk goes on in the frames that follow";
    RunFrames(600);
    EXPECT_EQ(Bar(*panel), "Food,Fruit,* Furniture,");
    EXPECT_EQ(shown(), "3") << "the plum, of the first category";
    panel->RestorePreviousFilter(false);

    // A search, within one category and then within all of them: each switch walks its categories again.
    const auto search = New<ItemNameFilter>("blue", wholeInventory);
    panel->AddCategoriesFilter(search);
    RunFrames(600);
    ASSERT_EQ(Bar(*panel), "Food,Fruit, Furniture,");
    panel->SetActiveCategoryClick(Named("Furniture")->oid);
    // Unlike the walk of the tradeable filter above, this one is still open at the small size too,
    // because nothing has asked for the categories since the switch.
    EXPECT_TRUE(search->IsUnderWay()) << "the list needs no walk, which waits until the categories are asked for";
    RunFrames(600);
    EXPECT_EQ(shown(), "4") << "the table";
    // SearchItemCategory stands for all the categories of the search together, so the list is no
    // longer limited to Furniture.
    panel->SetActiveCategoryClick(ItemCategoriesController::SearchItemCategory);
    EXPECT_TRUE(search->IsUnderWay());
    // The plum goes before the categories are asked for: they are those of the inventory at the switch.
    dock->RemoveDataObject(ItemId(3));
    RunFrames(600);
    EXPECT_EQ(shown(), "4");
    // Fruit and Food are still there through the plum that has gone, and Furniture through the
    // table. Seats, number 2, is missing because every seat is red.
    EXPECT_EQ(Numbers(search->GetItemCategories()), "4 1 3");
  });
}

TEST_F(DockFilters, ALargeDockThatIsInactiveOrDeactivatedMidWayEndsAsItWouldAtOnce) {
  const int count = 30'000;
  dock->SetCollection(DockServices::Records::Create());
  dock->SetCollection(RedSeatsAndAPlum(count));
  TestContent content;
  const auto panel = Panel(content, "{pageSize: 2}");
  const auto list = ListOf(*panel);
  // Deactivates the dock for three frames and then brings it back. Work that was under way has to
  // resume afterwards and not be lost.
  const auto pause = [&] {
    panel->Object()->SetActive(false);
    RunFrames(3);
    panel->Object()->SetActive(true);
  };
  const std::string everything = "Food,Fruit,* Furniture,Seats,";

  // The filter is pushed while the dock is inactive, so its buttons and its list have to be
  // complete when the call returns, even with 30,000 items.
  panel->Object()->SetActive(false);
  const auto whole = New<DefaultItemCategoriesFilter>(List<String>{}, true);
  panel->AddCategoriesFilter(whole);
  EXPECT_EQ(Bar(*panel), everything) << "an inactive dock cannot wait for later frames";
  // The first root, Food, is chosen, and the plum is its only item.
  EXPECT_EQ(list->StackCount(), 1);
  panel->Object()->SetActive(true);

  panel->AddCategoriesFilter(New<ItemNameFilter>("blue", whole, false));
  ASSERT_EQ(Bar(*panel), everything) << "the walk is under way";
  pause();
  RunFrames(600);
  EXPECT_EQ(Bar(*panel), "Food,Fruit,");

  panel->RestorePreviousFilter(false);
  panel->SetActiveCategory(Named("Furniture")->oid);
  // No live tile yet means that the pause below interrupts the filling of the list, where the
  // pause before it interrupted the walk for the buttons.
  ASSERT_EQ(LiveTiles(*list), 0) << "the list is being taken";
  pause();
  RunFrames(600);
  // Every stack is counted although only a page of two has tiles. This inventory has no table, so
  // the count is exactly that of the seats.
  EXPECT_EQ(list->StackCount(), count);
  EXPECT_EQ(LiveTiles(*list), 2);
  DestroyNow(panel->Object());
}

TEST_F(DockFilters, ARefreshedSearchThatFindsNoCategoryStillRefillsTheNewItemsOnShow) {
  TestContent content;
  const auto panel = Panel(content);
  const auto list = ListOf(*panel);
  const auto whole = New<DefaultItemCategoriesFilter>(List<String>{}, true);
  panel->AddCategoriesFilter(whole);
  const auto search = New<ItemNameFilter>("blue", whole);
  panel->AddCategoriesFilter(search);
  // The stool is both new and blue, so it is the one item that the new items' tab has to show
  // under the search.
  dock->AddToInventory({Owned(5, "Blue Stool", Named("Seats"))}, true);
  panel->SetActiveCategoryClick(ItemCategoriesController::NewItemsItemcategory);
  RunFrames(2);
  ASSERT_EQ(list->StackCount(), 1);
  // The text changes inside the filter that is already in force, and the panel takes it up with
  // the Refresh that follows. "bluex" matches no item, so there are no categories to show, but the
  // list of new items has to be emptied all the same.
  search->SetFilterText("bluex");
  panel->Refresh();
  RunFrames(2);
  EXPECT_EQ(list->StackCount(), 0);
}

// A purchase turns the dock to the new items. Where the place's dock leaves the new ones out, as the town's leaves out
// furniture, the tab would open empty, so the chosen one stays until something new shows there.
TEST_F(DockFilters, APurchaseThatThePlacesDockLeavesOutKeepsTheChosenTab) {
  TestContent content;
  const auto panel = Panel(content);
  const auto list = ListOf(*panel);
  // Only Food is named as a root, so the stool added below belongs to a category that this dock
  // does not show.
  panel->AddCategoriesFilter(New<DefaultItemCategoriesFilter>(List<String>{"Food"}, true));
  RunFrames(2);
  ASSERT_EQ(Bar(*panel), "Food,Fruit,*");
  dock->AddToInventory({Owned(5, "Blue Stool", Named("Seats"))}, true);
  panel->ShowNewItems();
  RunFrames(2);
  // The star is still on Food, so ShowNewItems has not turned the dock away from it.
  EXPECT_EQ(Bar(*panel), "Food,Fruit,*");
  EXPECT_EQ(list->StackCount(), 1) << "the plum stays on show";

  dock->AddToInventory({Owned(6, "Red Plum", Named("Fruit"))}, true);
  panel->ShowNewItems();
  RunFrames(2);
  // Food has lost its star because the new items are chosen now. This panel was built without a
  // tab object for them, so the bar shows only that the highlight has left.
  EXPECT_EQ(Bar(*panel), "Food,Fruit,");
  EXPECT_EQ(list->StackCount(), 1) << "the new plum alone";
}

// A dock that names no categories shows the tabs of what the player holds: the first item of another brings its tab
// at once, and one of a category that has its tab already rebuilds nothing.
TEST_F(DockFilters, TheFirstItemOfACategoryBringsItsTabWhereOnlyHeldOnesShow) {
  // Only Seats has an item, so the bar must begin without Food.
  dock->SetCollection({Owned(1, "Blue Chair", Named("Seats"))});
  TestContent content;
  const auto panel = Panel(content);
  panel->AddCategoriesFilter(wholeInventory);
  RunFrames(2);
  ASSERT_EQ(Bar(*panel), "Furniture,Seats,*");
  // Keeps the frame object itself. A rebuilt bar might show the same text, but its frames would be
  // other objects.
  const auto chair = panel->Object()->FindChild("Furniture");

  dock->AddToInventory({Owned(2, "Red Bench", Named("Seats"))}, true);
  RunFrames(2);
  EXPECT_EQ(panel->Object()->FindChild("Furniture"), chair) << "the tabs stay as they were";

  dock->AddToInventory({Owned(3, "Blue Plum", Named("Fruit"))}, true);
  RunFrames(2);
  // The rebuilt bar has Food in first place, and the highlight goes to it.
  EXPECT_EQ(Bar(*panel), "Food,Fruit,* Furniture,Seats,");
}

// Each tab's frame wears the dock's colour when it is the one chosen, the new items' too, also while the dock keeps
// the colour that it had, so that no frame is white on white.
TEST_F(DockFilters, EveryChosenTabsFrameWearsTheDocksColour) {
  TestContent content;
  // The container of the new items' tab points at the Image on its own object, which starts out
  // disabled. That the frame is enabled later therefore comes from the choice and not from the way
  // the scene was built.
  const auto panel = content
                         .Instantiate(
                             "{ItemCategoriesController: {itemController: Items, dockContainer: Tray, "
                             "newItems: NewItems}, /Items: {ItemCollectionController: {}}, "
                             "/Tray: {Image: {color: [0, 1, 1, 1]}}, "
                             "/NewItems: {Image: {enabled: false}, "
                             "ItemCategoryContainer: {containerImage: ., objectNumber: 0}}}")
                         ->GetComponent<ItemCategoriesController>();
  RunFrames(1);
  panel->AddCategoriesFilter(New<DefaultItemCategoriesFilter>(List<String>{}, true));
  RunFrames(2);
  const auto frameOf = [&](const char* name) {
    return panel->Object()->FindChild(name)->GetComponent<ItemCategoryContainer>()->containerImage;
  };
  const Color cyan{0, 1, 1, 1};
  // The new items' tab is part of the scene, whereas the Furniture frame is made by the panel. The
  // colour of the Tray has to reach both kinds.
  for (const PlxOID chosen : {ItemCategoriesController::NewItemsItemcategory, Named("Furniture")->oid}) {
    panel->SetActiveCategoryClick(chosen);
    RunFrames(1);
    const auto frame = frameOf(chosen == ItemCategoriesController::NewItemsItemcategory ? "NewItems" : "Furniture");
    EXPECT_TRUE(frame->IsEnabled());
    EXPECT_EQ(frame->GetColor(), cyan);
  }
}

// A search takes the place of its base on the stack and keeps that base inside itself. What is
// pushed next has to be fitted into this arrangement without leaving the base there twice.
TEST_F(DockFilters, AFilterPushedOverASearchThatNarrowsItsBaseTakesThatBasesPlace) {
  TestContent content;
  const auto panel = Panel(content);
  const auto whole = New<DefaultItemCategoriesFilter>(List<String>{}, true);
  // The search's own base again, and another search over that base.
  for (const bool again : {true, false}) {
    SCOPED_TRACE(again);
    panel->AddCategoriesFilter(whole);
    const auto search = New<ItemNameFilter>("blue", whole);
    panel->AddCategoriesFilter(search);
    // The base was pushed first but no longer has an entry of its own once the search stands over
    // it.
    ASSERT_FALSE(panel->ContainsFilter(whole));
    // The alias gives both branches one type. The first pass pushes the base itself, the second a
    // different search over it.
    const auto pushed = again ? ItemCategoriesController::Filter(whole) : New<ItemNameFilter>("red", whole);
    panel->AddCategoriesFilter(pushed);
    const auto top = panel->StackPeek().As<ItemNameFilter>();
    ASSERT_TRUE(top);
    // Pushing the base again keeps the old search on top, while another search over the same base
    // replaces the old one.
    EXPECT_EQ(top, again ? search : pushed);
    EXPECT_EQ(top->BaseFilter(), whole);
    EXPECT_FALSE(panel->ContainsFilter(whole)) << "the base is under the search only";
    panel->RestorePreviousFilter(false);
    // One step back takes the search off and puts its base back as a filter of its own.
    EXPECT_EQ(panel->StackPeek(), whole);
    panel->RestorePreviousFilter(false);
    EXPECT_FALSE(panel->StackPeek());
  }
}

// Two screens whose open and close overlap: each takes its own filter off, wherever it is, and leaves the other's.
struct CountedFilter : DefaultItemCategoriesFilter {
  using DefaultItemCategoriesFilter::DefaultItemCategoriesFilter;
  // Counts the call and passes it on, so the filter is still taken off as its base class does it.
  void OnRemoved() override {
    ++removed;
    DefaultItemCategoriesFilter::OnRemoved();
  }
  int removed = 0;
};

// The two filters are removed in both orders: once the lower one first, from under the other, and
// once the one on top first.
TEST_F(DockFilters, AScreenThatClosesTakesOffItsOwnFilterAndLeavesTheOthers) {
  TestContent content;
  const auto panel = Panel(content);
  const auto whole = New<DefaultItemCategoriesFilter>(List<String>{}, true);
  panel->AddCategoriesFilter(whole);
  for (const bool firstClosesFirst : {true, false}) {
    SCOPED_TRACE(firstClosesFirst);
    const auto food = New<CountedFilter>(List<String>{"Food"}, true);
    const auto seats = New<DefaultItemCategoriesFilter>(List<String>{"Furniture"}, true);
    panel->AddCategoriesFilter(food);
    panel->AddCategoriesFilter(seats);
    RunFrames(2);
    ASSERT_EQ(Bar(*panel), "Furniture,Seats,*");

    const auto first = firstClosesFirst ? food : seats;
    const auto second = firstClosesFirst ? seats : food;
    // In the first pass `food` lies under `seats`, so the bar must not change. In the second pass
    // `seats` is on top, and Food has to show again.
    panel->RemoveCategoriesFilter(first);
    RunFrames(2);
    EXPECT_FALSE(panel->ContainsFilter(first));
    EXPECT_EQ(panel->StackPeek(), second) << "the other screen's filter stays in force";
    EXPECT_EQ(Bar(*panel), firstClosesFirst ? "Furniture,Seats,*" : "Food,Fruit,*");
    // Only `food` counts its removals: it has gone once in the first pass, and in the second it is
    // still on the stack at this point.
    EXPECT_EQ(food->removed, firstClosesFirst ? 1 : 0);

    panel->RemoveCategoriesFilter(second);
    // Names a filter that is no longer there. The call must neither take off `whole`, which is now
    // on top, nor report the removal of `food` a second time.
    panel->RemoveCategoriesFilter(first);
    EXPECT_EQ(panel->StackPeek(), whole) << "a filter taken off already is not taken again";
    EXPECT_EQ(food->removed, 1);
  }

  // Under the search that narrows it, it goes with the search, as a screen's close did before.
  const auto food = New<DefaultItemCategoriesFilter>(List<String>{"Food"}, true);
  panel->AddCategoriesFilter(food);
  panel->AddCategoriesFilter(New<ItemNameFilter>("plum", food));
  // The search has taken the place of `food` on the stack, so removing `food` has to find it as
  // the base of that search and take both off.
  panel->RemoveCategoriesFilter(food);
  EXPECT_EQ(panel->StackPeek(), whole);
  DestroyNow(panel->Object());
}

TEST_F(DockFilters, NewItemsAreShownNewestFirstWhetherTakenAtOnceOrOverFrames) {
  for (const int count : {40, 6'000}) {
    SCOPED_TRACE(count);
    // Starts from an empty inventory, so that the items added below are the only ones and their
    // order of arrival is known.
    dock->SetCollection(DockServices::Records::Create());
    auto arriving = DockServices::Records::Create();
    // Of one name, so that only their order of arrival tells them apart.
    const auto seats = Named("Seats");
    for (int number = 10; number < 10 + count; ++number) arriving.Add(Owned(number, "Seat", seats));
    dock->AddToInventory(arriving, false);
    TestContent content;
    const auto list =
        content.Instantiate("{ItemCollectionController: {pageSize: 2}}")->GetComponent<ItemCollectionController>();
    RunFrames(1);
    list->DisplayItems(New<DefaultItemCategoriesFilter>(List<String>{}, true),
                       ItemCategoriesController::NewItemsItemcategory);
    RunFrames(120);
    ASSERT_EQ(list->Object()->ChildCount(), 2);
    // Compares the tile objects, because the names are all alike. The last arrival has the first
    // tile and the one before it has the second.
    EXPECT_EQ(list->GetObject(arriving.Last()->itemID), list->Object()->Children()[0]);
    EXPECT_EQ(list->GetObject(arriving[count - 2]->itemID), list->Object()->Children()[1]);
    EXPECT_EQ(list->StackCount(), count);
    DestroyNow(list->Object());
  }
}

// A stack keeps the place that the first sort gave it, also when its quantity changes before it
// gets a tile. The test changes waiting stacks in both directions and then compares all the tiles
// with the totals noted at the start.
TEST_F(DockFilters, StacksThatWaitForATileKeepThePlaceThatTheFillSortedThemTo) {
  const auto seats = Named("Seats");
  // Positive when `a` has fewer units than `b`, which puts the largest stacks first.
  const NonDockItemCollectionController::Order byQuantity = [](const ItemStack& a, const ItemStack& b) {
    return b.Quantity() - a.Quantity();
  };
  for (const int count : {40, 6'000}) {
    SCOPED_TRACE(count);
    // Quantities all different and out of order.
    auto many = DockServices::Records::Create();
    for (int number = 10; number < 10 + count; ++number) {
      many.Add(Owned(number, fmt::format("Seat {}", number).c_str(), seats));
      // 7919 has no factor in common with 40 or 6,000, so the remainders of `count` numbers in a
      // row are all different, and the quantities are the even numbers from 2 to 2 * count. For
      // number 10 and count 40 the remainder is 30, and the quantity is 62.
      many.Last()->quantity = 2 * (number * 7919 % count) + 2;
    }
    // A second stack that lifts a small one to the middle.
    const auto lifted = many.Find([](const auto& item) { return item->quantity == 12; });
    const auto second = Owned(9, std::string(lifted->item->name.View()).c_str(), seats);
    second->itemID = lifted->itemID;
    // With count 40 the stack goes from 12 to 52 units, in a range that ends at 80.
    second->quantity = count;
    many.Add(second);
    dock->SetCollection(many);
    // The totals are added up now because the updates below change the records themselves, and the
    // order is judged by the quantities at the time of the fill.
    std::map<std::string, int> atTheFill;
    for (const auto& item : many) atTheFill[std::string(item->item->name.View())] += item->quantity;

    TestContent content;
    const auto view = content.Instantiate(
        "{rect: {size: [400, 100]}, ScrollView: {content: Tiles, horizontal: true}, "
        "/Tiles: {rect: {size: [0, 100]}, NonDockItemCollectionController: {pageSize: 10}}}");
    const auto list = view->FindChild("Tiles")->GetComponent<NonDockItemCollectionController>();
    RunFrames(1);
    list->SetSorting(byQuantity, {}, false);
    list->DisplayItems(New<ItemNameFilter>("seat", nullptr), {});
    // Stops at the first frame that has tiles, while the other stacks are still waiting.
    for (int frame = 0; frame < 120 && list->Object()->ChildCount() == 0; ++frame) RunFrames(1);
    ASSERT_GT(list->Object()->ChildCount(), 0);
    // Fewer than 40 tiles means that stacks are still waiting at the small size as well.
    ASSERT_LT(list->Object()->ChildCount(), 40);

    // Then the smallest, which wait for a tile, become the largest, and the lifted one loses its second stack.
    int changed = 0;
    for (const auto& item : dock->GetManagedCollection()) {
      // The quantities 2, 4, 6, 8 and 10 are the five that pass. The lifted stack's items have 12
      // and `count` units.
      if (item->quantity > 10) continue;
      const auto update = New<PlxPlayerItem>(item);
      // The smallest becomes 2 + 100 * 40 = 4,002 at the small size, well above the former maximum
      // of 80.
      update->quantity += 100 * count;
      dock->UpdateInventory(update);
      ASSERT_EQ(item->quantity, update->quantity) << "an update changes the record in place";
      ++changed;
    }
    ASSERT_EQ(changed, 5);
    // The lifted stack falls from 52 units back to 12 at count 40, but has to keep the place that
    // 52 gave it.
    dock->RemoveDataObject(ItemId(9));

    // Allows a page of ten tiles a frame and twenty frames more, which makes 24 frames for 40
    // stacks and 620 for 6,000.
    RunFrames(count / 10 + 20);
    std::vector<std::string> shown;
    for (const auto& tile : list->Object()->Children()) shown.emplace_back(tile->Name().View());
    std::vector<std::string> sorted = shown;
    // The lifted stack ties with one other, as 52 and 6,012 also occur as single quantities. A
    // stable sort leaves such a pair in the order shown, so either order of the two passes.
    std::ranges::stable_sort(sorted, [&](const auto& a, const auto& b) { return atTheFill[a] > atTheFill[b]; });
    ASSERT_EQ(shown.size(), size_t(count));
    // Compared as a bool, so a failure prints the index of the first difference and not two lists
    // of thousands of names.
    EXPECT_TRUE(shown == sorted) << "the first out of place: "
                                 << std::ranges::mismatch(shown, sorted).in1 - shown.begin();
    DestroyNow(view);
  }
}

TEST_F(DockFilters, TheOptionsSortByEachOrderOnceAndSearchWithOneFilter) {
  const auto seats = Named("Seats");
  // The three properties give three different orders: by name 3 1 2, by quantity 1 3 2, and by
  // newest date 2 3 1. No sort can be mistaken for another.
  const struct {
    const char* name;
    int quantity;
    int day;
  } owned[] = {{"Blue Chair", 5, 1}, {"red bench", 1, 3}, {"Armchair", 2, 2}};
  auto items = DockServices::Records::Create();
  for (int i = 0; i < 3; ++i) {
    items.Add(Owned(i + 1, owned[i].name, seats));
    items.Last()->quantity = owned[i].quantity;
    items.Last()->createDate = DateTime(2026, 1, owned[i].day);
  }
  dock->SetCollection(DockServices::Records::Create());
  dock->SetCollection(items);
  TestContent content;
  // The search field and its input are the same object here, and the options sit beside the list
  // under one root, so that destroying the root removes all of them.
  const auto dockObject = content.Instantiate(
      "{ItemCategoriesController: {itemController: Items}, /Items: {ItemCollectionController: {pageSize: 16}},"
      " /Options: {DockSearchController: {dockItems: Items, searchField: Bar, searchInput: Bar, container: Menu,"
      " hamburgerButton: MenuButton, clearSearchButton: Clear}, /Bar: {from: Kit/InputField}, /Menu: {Button: {}},"
      " /MenuButton: {}, /Clear: {}}}");
  RunFrames(1);
  const auto panel = dockObject->GetComponent<ItemCategoriesController>();
  panel->AddCategoriesFilter(wholeInventory);
  RunFrames(2);
  const auto list = ListOf(*panel);
  const auto options = dockObject->FindInChildren<DockSearchController>();
  // Lets the list settle for 30 frames and then names each tile by the position of its item in
  // `items`, counted from 1.
  const auto order = [&] {
    RunFrames(30);
    std::string tiles;
    for (const auto& tile : list->Object()->Children()) {
      const int index = items.FindIndex([&](const auto& item) { return list->GetObject(item->itemID) == tile; });
      tiles += (tiles.empty() ? "" : " ") + std::to_string(index + 1);
    }
    return tiles;
  };
  const auto sortsReported = [] {
    return static_cast<int>(std::ranges::count_if(AnalyticsFile::Read(), [](const Json& line) {
      return line["parameters"]["Type"].AsString() == "DockSorting";
    }));
  };
  EXPECT_EQ(order(), "3 1 2") << "A to Z, whatever the case";

  // The first press and the second press of quantity ask for the order that is already in force.
  // That leaves four of the six to be reported: Z to A, quantity, recent and the return to A to Z.
  const struct {
    void (DockSearchController::*press)();
    const char* tiles;
  } presses[] = {{&DockSearchController::OnAtoZClick, "3 1 2"},     {&DockSearchController::OnZtoAClick, "2 1 3"},
                 {&DockSearchController::OnQuantityClick, "1 3 2"}, {&DockSearchController::OnQuantityClick, "1 3 2"},
                 {&DockSearchController::OnRecentClick, "2 3 1"},   {&DockSearchController::OnAtoZClick, "3 1 2"}};
  for (const auto& [press, tiles] : presses) {
    (*options.*press)();
    EXPECT_EQ(order(), tiles);
  }
  EXPECT_EQ(sortsReported(), 4) << "an order that is in force already is neither sorted again nor reported";

  options->OnInputChanged("chair");
  // Typed over the earlier text without clearing it. Had each change pushed a filter of its own,
  // the one for "chair" would still be on the stack after the text is blank.
  options->OnInputChanged("blue chair");
  EXPECT_EQ(order(), "1");
  // Text of nothing but spaces counts as no search and takes the filter off.
  options->OnInputChanged("   ");
  EXPECT_EQ(panel->StackPeek(), wholeInventory) << "one filter for all that was typed, and it is gone";
  EXPECT_EQ(order(), "3 1 2");
  DestroyNow(dockObject);
}

TEST(DockWidthController, MovesTheEdgesAtTheEndOfTheFrameFromWhereverTheyAreAndBack) {
  TestContent content;
  const auto dock = content.Instantiate("{rect: {margin: [116, 0, 112, 0]}, DockWidthController: {}}");
  const auto rect = UiRect::Of(dock);
  const auto width = dock->GetComponent<DockWidthController>();
  const Vector2 lower = rect->LowerOffset();
  const Vector2 upper = rect->UpperOffset();
  // The original edges are taken from the layout before any resize; Reset and the empty Resize
  // below lead back to them.
  ASSERT_EQ(width->OriginalMin, lower);

  // As the trade window makes room: 16 and 164 to the left, over a quarter of a second.
  width->Resize(lower - Vector2(16, 0), upper - Vector2(164, 0), 0.25f);
  EXPECT_EQ(rect->LowerOffset(), lower) << "not before the end of the frame";
  RunSeconds(0.125f);
  // At 0.125 of the 0.25 seconds an even movement would have covered 82 of the 164 units; more
  // than 131.2 are expected.
  EXPECT_LT(rect->UpperOffset().x, upper.x - 164 * 0.8f) << "eased out: most of the way at half the time";
  EXPECT_GT(rect->UpperOffset().x, upper.x - 164);
  // Brings the time to 0.325 seconds, past the end of the 0.25 second movement.
  RunSeconds(0.2f);
  EXPECT_EQ(rect->LowerOffset(), lower - Vector2(16, 0));
  EXPECT_EQ(rect->UpperOffset(), upper - Vector2(164, 0));

  width->Reset(0.75f);
  RunSeconds(0.1f);
  const float partWay = rect->UpperOffset().x;
  EXPECT_GT(partWay, upper.x - 164);
  // A new resize replaces the one under way.
  width->Resize(std::nullopt, std::nullopt, 0);
  RunFrames(1);
  EXPECT_EQ(rect->LowerOffset(), lower);
  EXPECT_EQ(rect->UpperOffset(), upper);
  // A second is longer than what was left of the 0.75 second reset, so anything still running from
  // it would have had its say by now.
  RunSeconds(1);
  EXPECT_EQ(rect->UpperOffset(), upper) << "the reset it replaced is over";
}

}  // namespace
}  // namespace pelluna
