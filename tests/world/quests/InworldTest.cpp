// In-world quests, their items, click events and blitz events against a real sandbox.

#include <gtest/gtest.h>

#include "client/services/players/OtherPlayerServices.h"
#include "client/session/SessionManager.h"
#include "client/session/rules/RuledObject.h"
#include "client/session/settings/ItemDescriptor.h"
#include "client/session/settings/quests/EventSettings.h"
#include "client/session/settings/quests/InworldSettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/GUIDialogController.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "core/system/Files.h"
#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/templates/PlxItem.h"
#include "sandbox/domains/players/Accounts.h"
#include "sandbox/domains/quests/Journal.h"
#include "sandbox/domains/things/Inventory.h"
#include "tests/client/online/OnlineFixture.h"
#include "tests/engine/scene/support/Frames.h"
#include "world/characters/npcs/NpcsController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/homes/clicks/launchers/LoadUIOnTarget.h"
#include "world/items/awards/AwardController.h"
#include "world/items/selling/SellPanelController.h"
#include "world/quests/competitions/CompetitionDisplay.h"
#include "world/quests/competitions/CompetitionFood.h"
#include "world/quests/competitions/LoadCompetitionFoodDisplay.h"
#include "world/quests/contests/ContestPanelExtension.h"
#include "world/quests/contests/ContestPanelSlot.h"
#include "world/quests/framework/IQuestEventNotifier.h"
#include "world/quests/inworld/ActOnInitialization.h"
#include "world/quests/inworld/BaseInWorldQuestItem.h"
#include "world/quests/inworld/BlitzEventQuestController.h"
#include "world/quests/inworld/BlitzEventsController.h"
#include "world/quests/inworld/ClickEventQuestController.h"
#include "world/quests/inworld/GuestAccountReminderQuestController.h"
#include "world/quests/inworld/HoveringItem.h"
#include "world/quests/inworld/InworldQuestProximityDetection.h"
#include "world/quests/inworld/QuestTemplatePath.h"
#include "world/quests/lists/PlayerQuestListController.h"
#include "world/quests/npcs/ClickOnNpc.h"

namespace pelluna {

/// The quests of one hierarchy, named by the list's object.
class InworldList : public PlayerQuestListController {
 public:
  // Only a row to carry each quest's controller; the tests look for the controllers by type and
  // not at what the row shows.
  String ResourcePath() const override { return "Placeholders/Helpers/Collection"; }
  String Hierarchy() const override { return Object()->Name(); }
  PlxOID ParentId() const override { return nullptr; }
  PlxOID ParentInstanceId() const override { return nullptr; }

  // Empty until the list has finished, then whether it succeeded. Waiting for a value and not for
  // true lets a list that finds no quest for the player end the wait as well.
  std::optional<bool> built;

 private:
  void FinalizeInitialization(bool success) override { built = success; }
};

/// Lets a test hook the handlers of an event expression.
class HandlerQuest : public InworldQuestController {
 public:
  using InworldQuestController::InstantiateEventHandler;
};

/// Lets a test look for a quest's character.
class CharacterSearch : public InworldQuestController {
 public:
  using InworldQuestController::InstantiateAsset;
};

/// A notifier that keeps what it was told.
class LampNotifier : public Component, public IQuestEventNotifier, public IQuestView {
 public:
  // Only records its three arguments, so a test can compare what the expression was split into.
  void SetEventParameters(const String& type, PlxOID id, const String& attribute) override {
    eventType = type;
    eventId = id;
    eventAttribute = attribute;
  }
  // The base's view interface hands over the quest. It is held weakly, so the notifier does not
  // keep a quest alive that its list has removed.
  void Initialize(const Weak<QuestController>& controller, bool) override { quest = controller; }
  Weak<QuestController> GetQuestController() const override { return quest; }

  String eventType;
  PlxOID eventId;
  String eventAttribute;
  Weak<QuestController> quest;
};

PELLUNA_COMPONENT(InworldList);
PELLUNA_COMPONENT(HandlerQuest);
PELLUNA_COMPONENT(LampNotifier);
// Registers the notifier as one that an event expression may name. Being a component is not enough
// for that: without this line the last expression of the handlers' test would add nothing.
const QuestEventNotifierKind<LampNotifier> kLampNotifier;

namespace {

// Besides the quests of this suite, the world gets a folder of delivered content, from which the
// DownloadManager made in SetUp can load pictures and models.
sandbox::Settings InworldWorld() {
  auto settings = sandbox::SmallWorld();
  settings.worldFolders.push_back("tests/world/quests/inworld");
  settings.deliveredFolder = Files::Join(ApplicationOptions::BuiltContentFolder(), "delivered");
  return settings;
}

// Builds an objective as the quest's rules would give it. What is left to collect is total less
// current, and an empty list of ids means that there is nothing to place for it.
Ref<RuledObject> Objective(const char* expression, int64_t total, int64_t current, List<PlxOID> ids) {
  const auto objective = New<RuledObject>();
  objective->expression = expression;
  objective->totalAmount = total;
  objective->currentAmount = current;
  objective->oids = ids;
  return objective;
}

class Inworld : public OnlineFixture {
 protected:
  Inworld() : OnlineFixture(InworldWorld()) {}

  // The download manager comes after the base's SetUp, which logs the player in, and before any
  // quest is taken, since quests load their models through it.
  void SetUp() override {
    OnlineFixture::SetUp();
    Spawn<DownloadManager>("Downloads");
  }

  // Makes a list named after the hierarchy, waits for it and returns the first controller of type
  // T under it. The result is null when the player gets no such quest, so callers assert it before
  // use, and one test relies on exactly that null.
  template <class T = QuestController>
  Weak<T> Take(const char* hierarchy, const Weak<SceneObject>& parent = nullptr) {
    const auto list = SceneObject::Create(hierarchy, parent)->AddComponent<InworldList>();
    // Any outcome will do, success or not. Whether the quest has started is not waited for here
    // but asserted by the tests that need it.
    driver.WaitUntil([&] { return list->built.has_value(); }, "the list");
    driver.Advance(0.1f);
    return list->FindInChildren<T>();
  }

  PlxOID Item(const char* name) { return sandbox::IdOf(server, "items", name); }
  // Asks the server for the count and waits for the answer, so it tells what was recorded and not
  // what the client expects.
  int Held(const Weak<QuestController>& quest, const char* name) { return Await(quest->GetQuestItemsCount(name)); }

  // Makes the payload of a quest's item events without involving the server. The id is set on both
  // the object and its item because a listener may look at either.
  Ref<PlxPlayerQuestObject> QuestObject(const char* name, int quantity) {
    const auto object = New<PlxPlayerQuestObject>();
    object->item = New<PlxItem>();
    object->item->oid = object->objectId = Item(name);
    object->item->name = name;
    object->quantity = quantity;
    return object;
  }
};

// Flights are planned around the screen's middle, so on a height of 720 the top edge is at 360.
// The fixed seed makes the random parts the same on each run.
TEST(HoveringItemFlight, FollowsItsDirection) {
  Random random(7);
  EventSettings settings;
  settings.duration = 12;
  settings.radius = 100;
  settings.direction = "pull_down";
  const auto pull = HoveringItem::PlanFlight(settings, 1280, 720, 50, 500, random);
  // An item of size 50 starts just outside the top edge: 360 + 50 = 410. It comes in as far as the
  // radius, to 360 - 100 = 260.
  EXPECT_EQ(pull.start, (Vector3{0, 410, 0}));
  ASSERT_EQ(pull.moves.Count(), 3);
  EXPECT_EQ(pull.moves[0].to, (Vector3{0, 260, 0}));
  EXPECT_FLOAT_EQ(pull.moves[0].seconds, 2);
  EXPECT_TRUE(pull.moves[1].hold);
  // The way in and the way out take two seconds each, which leaves 12 - 2 - 2 = 8 for the hold.
  EXPECT_FLOAT_EQ(pull.moves[1].seconds, 8);
  EXPECT_EQ(pull.moves[2].to, pull.start);
  EXPECT_FLOAT_EQ(pull.moves[2].seconds, 2);

  settings.direction = "Peek_Left";
  settings.duration = 5;
  const auto peek = HoveringItem::PlanFlight(settings, 1280, 720, 50, 500, random);
  // Half the width and the item's size put it just outside the left edge: -(640 + 50) = -690. It
  // peeks in and goes back at a height drawn at random, which need only lie within the screen.
  EXPECT_FLOAT_EQ(peek.start.x, -690);
  ASSERT_EQ(peek.moves.Count(), 2);
  EXPECT_EQ(peek.moves[0].to, (Vector3{-500, peek.start.y, 0}));
  EXPECT_FLOAT_EQ(peek.moves[0].seconds, 2);
  EXPECT_FLOAT_EQ(peek.moves[1].seconds, 2);
  EXPECT_LE(std::abs(peek.start.y), 360);

  // An unknown direction gives a flight without moves and not an error, so the caller has to
  // expect an empty plan.
  settings.direction = "sideways";
  EXPECT_TRUE(HoveringItem::PlanFlight(settings, 1280, 720, 50, 500, random).moves.IsEmpty());
}

// The wave is across the line of flight: up and down for a horizontal flight, sideways for a
// vertical one. It needs the wavy style as well, as the last case shows.
TEST(HoveringItemFlight, WavesAcrossAnExactlyNamedDirectionOnly) {
  EventSettings settings;
  settings.style = "Wavy";
  settings.radius = 10;
  settings.speed = 1;
  // At a quarter of a turn the sine is 1, so with speed 1 the offset is the whole radius of 10 and
  // can be compared exactly.
  const float time = std::numbers::pi_v<float> / 2;
  settings.direction = "horizontal";
  EXPECT_EQ(HoveringItem::Wave(settings, time), (Vector3{0, 10, 0}));
  settings.direction = "vertical";
  EXPECT_EQ(HoveringItem::Wave(settings, time), (Vector3{10, 0, 0}));
  // Flies horizontally, since directions are compared in lower case, but does not wave.
  settings.direction = "Horizontal";
  EXPECT_EQ(HoveringItem::Wave(settings, time), Vector3{});
  Random random(3);
  // One move means the mixed-case name was understood as a flight, although the wave above came
  // out as zero for it.
  EXPECT_EQ(HoveringItem::PlanFlight(settings, 1280, 720, 50, 500, random).moves.Count(), 1);
  settings.style = "straight";
  settings.direction = "vertical";
  EXPECT_EQ(HoveringItem::Wave(settings, time), Vector3{});
}

// A path is taken only when it is made of plain names joined by single slashes. The refused ones
// cover an empty path, steps up or in place, a slash at either end or doubled, a backslash and a
// drive.
TEST(QuestTemplatePaths, StayInsideTheResources) {
  for (const char* path : {"UI/Controls/ClickEvent", "Placeholders/Helpers/Collection"})
    EXPECT_TRUE(QuestTemplatePath::IsAcceptable(path)) << path;
  for (const char* path : {"", "../scenes/Town", "UI/../../x", "/UI/Controls/ClickEvent", "UI\\Controls", "C:UI",
                           "UI//Controls", "UI/./Controls", "UI/Controls/"})
    EXPECT_FALSE(QuestTemplatePath::IsAcceptable(path)) << path;
}

TEST_F(Inworld, AClickEventFloatsAndATapRewardsOnceAndTakesItAway) {
  const auto quest = Take<ClickEventQuestController>("Bubbles");
  // Take() gives null when the list has no such quest, so this has to stop the test before the
  // pointer is used.
  ASSERT_TRUE(quest && quest->IsStarted());
  // Without a main canvas there is nothing to float over.
  quest->SpawnItems();
  EXPECT_FALSE(quest->SpawnedItem());
  quest->UnSpawnItems();

  const auto canvas = SceneObject::Create("Canvas");
  // The quest finds its canvas by this tag and not by its name.
  canvas->SetTag("MainCanvas");
  quest->SpawnItems();
  ASSERT_TRUE(quest->SpawnedItem());
  EXPECT_EQ(quest->SpawnedItem()->Parent(), canvas);
  const auto floating = quest->SpawnedItem()->GetComponent<ClickEvent>();
  // It drops in from above the top edge for two seconds, and stays a while.
  driver.Advance(0.5f);
  // The height is read at 0.5 and 1.5 seconds, both within the two seconds of the drop, then at
  // 3.5, when it has landed. At 6.5 it must still be the same, as the hold is not over.
  const float early = quest->SpawnedItem()->LocalPosition().y;
  driver.Advance(1);
  const float later = quest->SpawnedItem()->LocalPosition().y;
  EXPECT_LT(later, early);
  driver.Advance(2);
  EXPECT_LT(quest->SpawnedItem()->LocalPosition().y, later);
  const float held = quest->SpawnedItem()->LocalPosition().y;
  driver.Advance(3);
  EXPECT_EQ(quest->SpawnedItem()->LocalPosition().y, held);

  // Taken before the click, because the item goes at once while the reward arrives only when the
  // server has answered.
  const int coins = sandbox::Coins(server, "ada");
  floating->OnClick();
  EXPECT_FALSE(quest->SpawnedItem());
  driver.WaitUntil([&] { return sandbox::Coins(server, "ada") == coins + 5; }, "the reward");
  EXPECT_EQ(Held(quest, "Bubble Prize"), 1);

  // Unclicked, it goes when its flight of twelve seconds ends.
  quest->SpawnItems();
  // A weak handle, which turns false by itself when the object is destroyed. Eleven seconds are
  // just short of the flight of twelve, and thirteen are past it.
  const Weak<SceneObject> second = quest->SpawnedItem();
  driver.Advance(11);
  EXPECT_TRUE(second);
  driver.Advance(2);
  EXPECT_FALSE(second);
  // Still the one prize from the tap: a bubble that flies off unclicked records nothing.
  EXPECT_EQ(Held(quest, "Bubble Prize"), 1);
}

// Bubbles come minutes apart; a cut wait brings the next one after that many seconds, once, and the cycle after it
// draws its wait again.
TEST_F(Inworld, ACutWaitBringsTheNextBubbleSoonerOnce) {
  const auto quest = Take<ClickEventQuestController>("Bubbles");
  ASSERT_TRUE(quest && quest->IsStarted());
  SceneObject::Create("Canvas")->SetTag("MainCanvas");
  // The 1.5 and 2.5 seconds below lie on either side of the two given here, so the bubble comes
  // neither at once nor after its usual wait.
  quest->CutWait(2);
  driver.Advance(1.5f);
  EXPECT_FALSE(quest->SpawnedItem());
  driver.Advance(1);
  ASSERT_TRUE(quest->SpawnedItem());
  // Longer than the flight of twelve seconds, so the bubble is gone before the next wait is looked
  // at.
  driver.Advance(13);
  EXPECT_FALSE(quest->SpawnedItem()) << "its flight is over";
  // Had the cut stayed in force, another bubble would have come after two seconds. None in two
  // minutes shows that the normal wait is back, while IsCycling() shows that the quest has not
  // simply stopped.
  driver.Advance(120);
  EXPECT_FALSE(quest->SpawnedItem()) << "the next one waits five minutes at least";
  EXPECT_TRUE(quest->IsCycling());
}

// The number given still counts the award being shown, so 3 leaves 2 more. Both 1 and 0 leave none
// and share the other text, so a count below zero is not printed.
TEST_F(Inworld, TheAwardLineCountsWhatTheDayStillAllows) {
  EXPECT_EQ(ClickEventQuestController::RemainingText(3), "Collect up to 2 more today.");
  EXPECT_EQ(ClickEventQuestController::RemainingText(1), "Come back tomorrow for more chances to collect.");
  EXPECT_EQ(ClickEventQuestController::RemainingText(0), "Come back tomorrow for more chances to collect.");
}

TEST_F(Inworld, AClickedItemReportsOnceEvenWhenTakenAwayDuringItsWait) {
  const auto quest = Take<InworldQuestController>("Acorns");
  ASSERT_TRUE(quest && quest->IsStarted());
  const auto press = New<PointerEvent>();

  const auto first = Spawn<ClickItem>("Acorn");
  first->Initialize(quest, Item("Acorn"));
  // Ignored, since the item is out of the pet's reach until InRange(true), and an ignored press
  // must not start the wait either.
  first->OnPointerDown(press);
  EXPECT_FALSE(first->IsClicked()) << "the pet is not near";
  first->InRange(true);
  first->OnPointerDown(press);
  // The second press falls into the wait begun by the first. It has to be dropped, or the one item
  // would be counted twice.
  first->OnPointerDown(press);
  // The report follows about three seconds after the press: nothing is recorded at 2.5 seconds,
  // and one acorn is at 3.5.
  driver.Advance(2.5f);
  EXPECT_EQ(Held(quest, "Acorn"), 0);
  driver.Advance(1);
  EXPECT_EQ(Held(quest, "Acorn"), 1);
  EXPECT_FALSE(first) << "a collected copy is removed";

  const auto second = Spawn<ClickItem>("Acorn");
  second->Initialize(quest, Item("Acorn"));
  second->InRange(true);
  second->OnPointerDown(press);
  driver.Advance(1);
  // Destroyed one second into its wait. The item reports as it goes, so the acorn the player has
  // clicked is not lost, and the rest of the wait must not report it again.
  DestroyNow(second->Object());
  driver.Advance(4);
  EXPECT_EQ(Held(quest, "Acorn"), 2);

  // One that nobody collected goes without a word.
  const auto third = Spawn<ClickItem>("Acorn");
  third->Initialize(quest, Item("Acorn"));
  // Here false says that it was not collected. It was not clicked either, so its going leaves the
  // count at 2.
  third->UnSpawn(false);
  driver.Advance(4);
  EXPECT_EQ(Held(quest, "Acorn"), 2);
}

// Items hold their quest weakly and may outlive it. Both ways of reporting, at the end of the wait
// and on destruction, have to find the quest gone and do nothing with it.
TEST_F(Inworld, AnItemCollectedAfterItsQuestHasGoneRecordsNothing) {
  const auto quest = Take<InworldQuestController>("Acorns");
  ASSERT_TRUE(quest && quest->IsStarted());
  const PlxOID instance{4, 6, 0, 777001};
  // One whose wait ends after the quest has gone, and one taken away while it waits.
  const auto waiting = Spawn<ClickItem>("Acorn");
  const auto taken = Spawn<ClickItem>("Acorn");
  for (const auto& item : {waiting, taken}) {
    item->Initialize(quest, instance, Item("Acorn"));
    item->InRange(true);
    item->OnPointerDown(New<PointerEvent>());
  }
  driver.Advance(1);
  // Both items are one second into their wait when the quest goes. `taken` then reports from its
  // destruction, and `waiting` when its time is up.
  DestroyNow(quest->Object());
  DestroyNow(taken->Object());
  driver.Advance(3);
  // With no quest to record it the item stays in the scene, but it counts as dealt with and will
  // not try again.
  EXPECT_TRUE(waiting && waiting->IsProcessed());
}

// With something left to collect, a positive maxSpawn is the number placed, even above the need: 5
// are placed for 3 wanted. With 0 it places all that is left, 10 - 3 = 7. What does not fit waits
// as replacements: 7 - 5 = 2, and not less than 0.
TEST_F(Inworld, ObjectivesPlaceUpToMaxSpawnAndCollectionsReplaceWhatRemains) {
  const auto quest = Spawn<InworldQuestController>("Quest");
  const List<PlxOID> acorn = {Item("Acorn")};
  struct Case {
    int maxSpawn;
    int64_t total, current;
    int placed, remaining;
  };
  for (const Case& each : {Case{5, 10, 3, 5, 2}, Case{5, 3, 0, 5, 0}, Case{0, 10, 3, 7, 0}, Case{5, 0, 0, 0, 0}}) {
    // The second objective wants four but has no ids, so it must add nothing to either number in
    // each of the cases.
    const auto objectives = List<Ref<RuledObject>>{Objective("Collectable.Acorn", each.total, each.current, acorn),
                                                   Objective("Collectable.Empty", 4, 0, {})};
    EXPECT_EQ(quest->Spawn(objectives, "Collectable", each.maxSpawn), each.placed) << each.maxSpawn << each.total;
    EXPECT_EQ(quest->RemainingReplacements(), each.remaining) << each.maxSpawn << each.total;
  }
  // The filter is matched against the expression: "@Action:*" finds the wave in "Do@Action:Wave",
  // while "Collectable" does not. Two are still to do, hence 2 and then 0.
  EXPECT_EQ(quest->Spawn({Objective("Do@Action:Wave", 2, 0, acorn)}, "@Action:*", 0), 2);
  EXPECT_EQ(quest->Spawn({Objective("Do@Action:Wave", 2, 0, acorn)}, "Collectable", 0), 0);

  quest->Spawn({Objective("Collectable.Acorn", 10, 3, acorn)}, "Collectable", 5);
  // Starts from the two left over. Each collection uses up one, and the third finds none and
  // leaves the number at 0 instead of going below it.
  for (int remaining : {1, 0, 0}) {
    quest->OnQuestItemAdded.Raise(QuestObject("Acorn", 1), 1);
    EXPECT_EQ(quest->RemainingReplacements(), remaining);
  }
}

TEST_F(Inworld, PlacesByCircleAreaAndFreeTaggedAnchors) {
  const auto quest = Spawn<InworldQuestController>("Quest");
  InworldSettings& settings = *quest->Settings();
  // Positions in the settings are in hundredths of a unit, so this centre is (1, 0, 2). The radius
  // is in whole units.
  settings.center = New<PlxObjectPosition>(100, 0, 200);
  settings.radius = 2;
  settings.spawnMethod = "Circle";
  // Four copies stand a quarter turn apart, starting at +x and going on towards +z, each two units
  // from the centre.
  const std::vector<Vector3> expected = {{3, 0, 2}, {1, 0, 4}, {-1, 0, 2}, {1, 0, 0}};
  for (int i = 0; i < 4; ++i) {
    const Vector3 point = quest->PositionItem(i, 4);
    EXPECT_NEAR(point.x, expected[i].x, 1e-5) << i;
    EXPECT_NEAR(point.z, expected[i].z, 1e-5) << i;
  }

  settings.spawnMethod = "Area";
  // In units the corners are (-1, 0, -1) and (1, 0.5, 3). The points are random, so fifty are
  // drawn and each must lie within these bounds.
  settings.northWestCorner = New<PlxObjectPosition>(-100, 0, -100);
  settings.southEastCorner = New<PlxObjectPosition>(100, 50, 300);
  for (int i = 0; i < 50; ++i) {
    const Vector3 point = quest->PositionItem(i, 50);
    EXPECT_TRUE(point.x >= -1 && point.x <= 1 && point.y >= 0 && point.y <= 0.5f && point.z >= -1 && point.z <= 3);
  }
  // A method that is not known falls back to the origin.
  settings.spawnMethod = "Nowhere";
  EXPECT_EQ(quest->PositionItem(0, 1), Vector3{});

  settings.spawnMethod = "FindByTag";
  settings.tag = "Nest";
  std::vector<Weak<SceneObject>> nests;
  for (const char* name : {"Nest1", "Nest2", "Nest3"}) {
    nests.push_back(SceneObject::Create(name));
    nests.back()->SetTag("Nest");
  }
  // A nest counts as taken when an item of a quest hangs under it, so the first one is out from
  // here on.
  Spawn<ClickItem>("Egg", nests[0]);
  // The choice among free nests is random. Forty draws make it very unlikely that a taken nest
  // would be missed if it could be chosen.
  for (int i = 0; i < 40; ++i) {
    Weak<SceneObject> anchor;
    quest->PositionItem(i, 40, &anchor);
    EXPECT_TRUE(anchor == nests[1] || anchor == nests[2]);
  }
  Spawn<ClickItem>("Egg", nests[1]);
  Spawn<ClickItem>("Egg", nests[2]);
  // Starts out set, so the check below shows that PositionItem clears the anchor and does not
  // merely leave it alone.
  Weak<SceneObject> anchor = nests[0];
  quest->PositionItem(0, 1, &anchor);
  EXPECT_FALSE(anchor) << "with every nest taken, the copy is left out";
}

TEST_F(Inworld, ObjectivesPutCopiesOnFreeAnchorsAndTakeThemAwayAgain) {
  const auto quest = Take<InworldQuestController>("Acorns");
  ASSERT_TRUE(quest && quest->IsStarted());
  quest->Settings()->spawnMethod = "FindByTag";
  quest->Settings()->tag = "Nest";
  // Fewer than the ten acorns wanted, so two are placed and 10 - 2 = 8 are kept for replacements.
  quest->Settings()->maxSpawn = 2;
  std::vector<Weak<SceneObject>> nests;
  for (const char* name : {"Nest1", "Nest2", "Nest3"}) {
    nests.push_back(SceneObject::Create(name));
    nests.back()->SetTag("Nest");
  }
  // Counts the nests that hold something and not the copies, so two copies on one nest would show
  // up as one too few.
  const auto held = [&] {
    return std::count_if(nests.begin(), nests.end(), [](const auto& nest) { return nest->ChildCount() > 0; });
  };
  quest->SpawnItems();
  // Copies appear only once their model has loaded, so they are waited for. The remaining number
  // is settled by then.
  driver.WaitUntil([&] { return quest->Placed().Count() == 2; }, "two copies");
  EXPECT_EQ(held(), 2);
  EXPECT_EQ(quest->RemainingReplacements(), 8);
  for (const auto& copy : quest->Placed()) EXPECT_TRUE(copy->GetComponent<BaseInWorldQuestItem>());

  // A collection puts another copy on the nest that is left, and then there is none for the next.
  quest->OnQuestItemAdded.Raise(QuestObject("Acorn", 1), 1);
  driver.WaitUntil([&] { return held() == 3; }, "the replacement");
  // Replacements are still left, but no nest is: raising the event does not remove the collected
  // copy, so all three stay taken. The copy is left out instead of sharing a nest.
  quest->OnQuestItemAdded.Raise(QuestObject("Acorn", 1), 1);
  driver.Advance(1);
  EXPECT_EQ(quest->Placed().Count(), 3);

  quest->UnSpawnItems();
  // A moment for the copies to be destroyed before the nests are counted again.
  driver.Advance(0.1f);
  EXPECT_EQ(held(), 0);
  EXPECT_TRUE(quest->Placed().IsEmpty());
}

TEST_F(Inworld, AKeptClearPointMustBeOnTheGroundUnlessDropped) {
  const auto quest = Spawn<InworldQuestController>("Quest");
  quest->Settings()->spawnMethod = "Proximity";
  EXPECT_FALSE(quest->CheckSurroundings({1, 0, 1}, nullptr)) << "there is no ground here";
  // A dropped copy comes from above and is not tested against the ground, so the same point that
  // was refused is accepted.
  quest->Settings()->spawnMethod = "ProximityDrop";
  EXPECT_TRUE(quest->CheckSurroundings({1, 0, 1}, nullptr));
  // Without a current pet there is nowhere to look.
  EXPECT_TRUE(quest->GetValidSpawningPoints(3).IsEmpty());
}

// A quest may be started and still not be allowed to place anything: its context path has to name
// the place where the player is. Both an unmatched path and one that names the town are refused
// here.
TEST_F(Inworld, OnlyThePlacesOfTheContextPathAllowSpawning) {
  const auto nowhere = Take<InworldQuestController>("Nowhere");
  const auto town = Take<InworldQuestController>("Acorns");
  ASSERT_TRUE(nowhere && town && town->IsStarted());
  // Ada is neither at home nor in the town.
  for (const auto& quest : {nowhere, town}) {
    EXPECT_FALSE(quest->ProperLocation());
    EXPECT_FALSE(quest->CanSpawn());
    EXPECT_TRUE(quest->Placed().IsEmpty());
  }
}

TEST_F(Inworld, EventHandlersAreOnlyTheRegisteredNotifiers) {
  const auto quest = Spawn<HandlerQuest>("Quest");
  std::vector<Weak<SceneObject>> objects;
  for (const char* name : {"Lamp1", "Lamp2", "Bench"}) {
    objects.push_back(SceneObject::Create(name));
    // The expressions below pick their objects by the type of a component. All three objects have
    // the collider, so only the name tells the lamps from the bench.
    objects.back()->AddComponent<BoxCollider>();
  }
  const PlxOID lamp = Item("Acorn");
  // Neither of these two adds a LampNotifier: the first names SetTarget as its handler, and the
  // second ends after the object's name, without an event to tell of.
  quest->InstantiateEventHandler(lamp, "Hook.BoxCollider.SetTarget.x.Lamp.y.Click.z.Do");
  quest->InstantiateEventHandler(lamp, "Hook.BoxCollider.LampNotifier.x.Lamp");
  for (const auto& object : objects) EXPECT_FALSE(object->GetComponent<LampNotifier>()) << object->Name().Str();

  // In order, this names the component to look for, the notifier to add, the part of the name that
  // objects must contain, and after the @ the event and what is done. "Lamp" matches Lamp1 and
  // Lamp2 but not Bench.
  quest->InstantiateEventHandler(lamp, "Hook.BoxCollider.LampNotifier.x.Lamp@y:Click.z.Do");
  for (int i = 0; i < 2; ++i) {
    const auto notifier = objects[i]->GetComponent<LampNotifier>();
    ASSERT_TRUE(notifier) << i;
    // The type is put together from both ends of the expression: the deed first, then the event.
    EXPECT_EQ(notifier->eventType, "Do.Click");
    EXPECT_EQ(notifier->eventId, lamp);
    EXPECT_EQ(notifier->eventAttribute, "Lamp");
    EXPECT_EQ(notifier->quest, quest);
  }
  EXPECT_FALSE(objects[2]->GetComponent<LampNotifier>());
}

TEST_F(Inworld, BlitzTilesCountRedeemablesAndGoWithTheirClosedEvent) {
  // The HUD looks for its events under this object of the root, so both quests have to be made
  // there and before the HUD is.
  const auto timed = SceneObject::Create(BlitzEventsController::kTimedEvents, root->Object());
  const auto stars = Take<BlitzEventQuestController>("Blitz.Stars", timed);
  const auto shells = Take<BlitzEventQuestController>("Blitz.Shells", timed);
  ASSERT_TRUE(stars && shells && stars->IsStarted());
  const auto hud = Spawn<BlitzEventsController>("Hud");
  driver.Advance(0.5f);
  ASSERT_EQ(hud->GetObjectsCount(), 2);
  // Both events already have their tiles. Tiles are kept by the quest's instance id, so loading
  // the same events again must not add more.
  hud->LoadEvents({stars, shells});
  EXPECT_EQ(hud->GetObjectsCount(), 2) << "one tile for each event";

  const auto tile = hud->GetObject(stars->GetInstanceId());
  const auto counter = tile->FindChild("Count/Text")->GetComponent<Label>();
  EXPECT_EQ(tile->FindChild("Text")->GetComponent<Label>()->Text(), "Star Blitz");
  // Raised on the client alone, so the counter is tested without changing the event's progress on
  // the server.
  stars->OnQuestItemUpdated.Raise(QuestObject("Redeemable Star", 12), 1);
  EXPECT_EQ(counter->Text(), "12");
  // An update of another item must leave the counter as it is, or it would show 3.
  stars->OnQuestItemUpdated.Raise(QuestObject("Acorn", 3), 1);
  EXPECT_EQ(counter->Text(), "12");

  // Two stars meet the event's goal and close it. Its list then removes the quest, which turns the
  // weak handle false, and the tile goes with it while the other event's stays.
  Await(stars->AddQuestItem(Item("Redeemable Star"), 2));
  driver.WaitUntil([&] { return !stars; }, "the event to close");
  driver.Advance(0.1f);
  EXPECT_FALSE(tile);
  EXPECT_TRUE(hud->GetObject(shells->GetInstanceId()));
}

TEST_F(Inworld, OnlyAGuestIsRemindedToMakeAnAccount) {
  EXPECT_FALSE(Take<GuestAccountReminderQuestController>("Guest Reminder")) << "Ada has an account of her own";
}

TEST_F(Inworld, TheGuestReminderOpensItsDialogAndHearsWhenItCloses) {
  // The account has to be a guest's before the list asks for its quests. As the test above shows,
  // a player with an account of her own does not get this one.
  server.Transact([&] { sandbox::AccountOf(server, sandbox::FindPlayer(server, "ada")).guest = true; });
  const auto quest = Take<GuestAccountReminderQuestController>("Guest Reminder");
  ASSERT_TRUE(quest);
  EXPECT_EQ(quest->AssetToSpawn(), "UI/Controls/Popins/GuestAccountEvent");
  const auto dialogs = root->Object()->GetOrAddComponent<GUIDialogController>();
  const auto canvas = SceneObject::Create("Canvas");
  canvas->SetTag("MainCanvas");
  int closed = 0;
  // Makes the pop-in as the quest would and counts how often its closing is heard. The callback
  // has no owner and refers to a local, so it must not be called after the test ends.
  const auto show = [&] {
    const auto popIn = pelluna::Instantiate(Resources::Load<Template>(quest->AssetToSpawn()), canvas);
    const auto event = popIn->GetComponent<GuestAccountEvent>();
    event->Initialize(quest, false);
    event->OnClickCallback({kNoOwner, [&] { ++closed; }});
    return event;
  };

  // A pop-in that goes untapped lets the reminder come again.
  DestroyNow(show()->Object());
  EXPECT_EQ(closed, 1);

  const auto tapped = show();
  // The tap hands the callback on to the dialog. If the pop-in also called it on going, the count
  // would reach 2 while the dialog is still open.
  tapped->OnClick();
  driver.WaitUntil([&] { return dialogs->CurrentDialog() && dialogs->CurrentDialog()->IsActive(); }, "the dialog");
  const auto reminder = dialogs->CurrentDialog()->GetComponent<GuestAccountReminder>();
  ASSERT_TRUE(reminder);
  driver.Advance(0.5f);
  EXPECT_EQ(closed, 1) << "the open dialog now has the callback";
  // Only this closes the reminder: the callback runs a second time in all, and no dialog remains
  // current.
  reminder->OnClick();
  driver.Advance(0.5f);
  EXPECT_EQ(closed, 2);
  EXPECT_FALSE(dialogs->CurrentDialog());
  EXPECT_EQ(Held(quest, "Bubble Prize"), 1) << "the tap counts as the click event's";
}

TEST_F(Inworld, APopInThatGoesBeforeItsModelHasLoadedLeavesNoModelBehind) {
  server.Transact([&] { sandbox::AccountOf(server, sandbox::FindPlayer(server, "ada")).guest = true; });
  const auto quest = Take<GuestAccountReminderQuestController>("Guest Reminder");
  ASSERT_TRUE(quest);
  const auto canvas = SceneObject::Create("Canvas");
  // The reminder has no picture, so its pop-in floats the quest's own template.
  const auto popIn = pelluna::Instantiate(Resources::Load<Template>(quest->AssetToSpawn()), canvas);
  popIn->GetComponent<GuestAccountEvent>()->Initialize(quest, false);
  // Taken away right after Initialize has asked for the model, so the load ends when there is no
  // pop-in left to put it in.
  Destroy(popIn);
  // Long enough for the load to finish. Looked for earlier, a model left behind might simply not
  // have arrived yet.
  driver.Advance(1);
  EXPECT_FALSE(SceneObject::Find("GuestReminder(Clone)"));
}

TEST_F(Inworld, AFailedQuestIsClosedAndGoes) {
  const auto quest = Take<InworldQuestController>("Acorns");
  ASSERT_TRUE(quest && quest->IsStarted());
  // Kept on its own because the quest is a component of this object and goes with it.
  const Weak<SceneObject> element = quest->Object();
  EXPECT_TRUE(Await(quest->AbandonQuest(true)));
  // As the server's push of the failure would.
  const auto failure = New<RuleData>();
  // The client acts on the pushed rule and its hierarchy, not on the answer to AbandonQuest, so
  // the notification has to be sent by hand here.
  failure->hierarchy = "Complete.Failure";
  quest->SendAsNotification(failure);
  driver.WaitUntil([&] { return !element; }, "the quest to go");
  const auto& journal = server.Saved().Of<sandbox::Journal>(sandbox::FindPlayer(server, "ada"));
  const auto attempt = journal.OfQuest(sandbox::IdOf(server, "quests", "Acorns"));
  // Read from the saved journal after the client has dropped the quest, so the record of the
  // failure outlives the quest's view.
  EXPECT_EQ(attempt->State(), sandbox::QuestState::CLOSED_FAIL);
}

TEST_F(Inworld, ACharactersMarkerLendsItsQuestToTheWindowUntilTheQuestIsDone) {
  const auto quest = Take<InworldQuestController>("Acorns");
  const auto character = SceneObject::Create("Olive");
  const auto launcher = character->AddComponent<LoadUIOnTarget>();
  // Starts disabled, so that its being enabled below can only come from the marker, which turns it
  // on when bound and off again when the quest is done.
  launcher->SetEnabled(false);
  const auto marker = Spawn<ClickOnNpc>("Marker", character);
  marker->Initialize(quest, Item("Acorn"));
  EXPECT_TRUE(launcher->IsEnabled());
  // Raised on the client without completing anything on the server: the marker listens to this
  // event and needs nothing else to go.
  quest->OnQuestCompleted.Raise(quest->GetPlayerQuest());
  driver.Advance(0.1f);
  EXPECT_FALSE(marker);
  EXPECT_FALSE(launcher->IsEnabled());
}

TEST_F(Inworld, ACharactersMarkerWaitsForTheCharacterAndHangsAtItsAnchor) {
  const auto quest = Take<InworldQuestController>("Acorns");
  quest->Settings()->npcUI = "UI/Controls/NPCSpeechBubble";
  const PlxOID olive(4, 13, 0, 71), ivy(4, 13, 0, 72);
  // Naming the inherited method through CharacterSearch gives a pointer to a member of
  // InworldQuestController itself, so it can be called on the plain quest that the list made,
  // without a cast.
  for (PlxOID id : {olive, ivy}) (quest.Get()->*(&CharacterSearch::InstantiateAsset))(id, 1, nullptr);
  driver.Advance(0.2f);
  // The markers were asked for before there was a controller of characters. The requests have to
  // survive both its coming and the time until each character is added.
  const auto npcs = Spawn<NpcsController>("Characters");
  driver.Advance(0.2f);
  EXPECT_TRUE(quest->Placed().IsEmpty()) << "neither character is there yet";

  const auto figure = SceneObject::Create("Olive");
  // The anchor is not a direct child but one level further down, so it has to be searched for
  // through the whole figure.
  const auto anchor = SceneObject::Create("anchor", SceneObject::Create("Body", figure));
  npcs->AddObject(olive, figure);
  driver.Advance(0.2f);
  ASSERT_EQ(quest->Placed().Count(), 1);
  EXPECT_EQ(quest->Placed()[0]->Parent(), anchor);

  // Without an anchor the marker hangs on the character itself.
  const auto plain = SceneObject::Create("Ivy");
  npcs->AddObject(ivy, plain);
  driver.Advance(0.2f);
  ASSERT_EQ(quest->Placed().Count(), 2);
  EXPECT_EQ(quest->Placed()[1]->Parent(), plain);
}

// A quest may sit in a view that hides (a challenge's tile under a dialog): a character asked for while it is hidden,
// or while it waits, is still marked once the view shows again.
TEST_F(Inworld, ACharacterAskedForWhileTheQuestIsHiddenIsMarkedOnceItShows) {
  const auto quest = Take<InworldQuestController>("Acorns");
  quest->Settings()->npcUI = "UI/Controls/NPCSpeechBubble";
  const auto place = &CharacterSearch::InstantiateAsset;
  const PlxOID olive(4, 13, 0, 71), ivy(4, 13, 0, 72);
  const Weak<SceneObject> view = quest->Object();
  // Asked for while the object is inactive, when a wait cannot run. The request has to be kept
  // until the view shows.
  view->SetActive(false);
  (quest.Get()->*place)(olive, 1, nullptr);
  driver.Advance(0.2f);
  view->SetActive(true);
  (quest.Get()->*place)(ivy, 1, nullptr);
  driver.Advance(0.2f);
  // Hides the view while both requests are waiting for their characters. Neither may be lost by
  // this, nor doubled when the view shows again.
  view->SetActive(false);
  driver.Advance(0.2f);
  view->SetActive(true);
  const auto npcs = Spawn<NpcsController>("Characters");
  npcs->AddObject(olive, SceneObject::Create("Olive"));
  npcs->AddObject(ivy, SceneObject::Create("Ivy"));
  driver.Advance(0.2f);
  // Exactly two, one for each character and in the order they were asked for. Resuming twice would
  // give more.
  ASSERT_EQ(quest->Placed().Count(), 2);
  EXPECT_EQ(quest->Placed()[0]->Parent()->Name(), "Olive");
  EXPECT_EQ(quest->Placed()[1]->Parent()->Name(), "Ivy");
  // Nothing more is placed for them later.
  driver.Advance(0.5f);
  EXPECT_EQ(quest->Placed().Count(), 2);
}

TEST_F(Inworld, AGoalMetAtACharacterIsAnActionOnItThatItsEventMeets) {
  const auto quest = Take<InworldQuestController>("Letter");
  ASSERT_TRUE(quest && quest->IsStarted());
  // Both filters are given, yet only one objective comes back: the character's. The call below
  // with "Collectable" alone finds none, so it is the action filter that matched.
  const auto actions = Await(quest->GetPlayerQuestRuledObjects({"Collectable", "@Action:*"}, -2));
  ASSERT_EQ(actions.Count(), 1);
  EXPECT_EQ(actions[0]->oids, List<PlxOID>{sandbox::IdOf(server, "npcs", "Postbird")});
  EXPECT_EQ(actions[0]->totalAmount, 1);
  EXPECT_TRUE(Await(quest->GetPlayerQuestRuledObjects({"Collectable"}, -2)).IsEmpty());
  // The window that the character opens finishes the quest, which counts for the goal without its qualifiers.
  Spawn<ActOnInitialization>("Letter")->Initialize(quest, false);
  // The handle is checked first, as the quest may be removed by its list once it has closed.
  driver.WaitUntil([&] { return quest && quest->IsClosedSuccessfully(); }, "the close");
}

TEST_F(Inworld, AViewThatActsOnBindingFinishesItsQuestOnce) {
  const auto quest = Take("Welcome Gift");
  ASSERT_TRUE(quest && quest->IsStarted());
  // Read before the view is bound, because binding alone finishes the quest and pays.
  const int coins = sandbox::Coins(server, "ada");
  Spawn<ActOnInitialization>("Gift")->Initialize(quest, false);
  driver.WaitUntil([&] { return quest && quest->IsClosedSuccessfully(); }, "the close");
  // A second finish would pay another ten within this time, so exactly ten more shows that it
  // happened once.
  driver.Advance(1);
  EXPECT_EQ(sandbox::Coins(server, "ada"), coins + 10);
}

TEST_F(Inworld, AnItemThatANoteOfAnInworldQuestPaysShowsInOneAwardWindow) {
  const auto quest = Take("Starry Note");
  ASSERT_TRUE(quest && quest->IsStarted());
  Spawn<ActOnInitialization>("Note")->Initialize(quest, false);
  driver.WaitUntil([&] { return quest && quest->IsClosedSuccessfully(); }, "the close");
  driver.Advance(1);
  // Hidden windows are counted too, so one that waits behind the first would not go unnoticed.
  EXPECT_EQ(FindAllInScene<AwardController>(Inactive::Include).size(), 1u);
}

/// Ada's four pumpkins, of sizes 20, 50, 50 and 90 percent, and the contest's entry panel.
class Contest : public Inworld {
 protected:
  // Sets the sizes twice, in the saved inventory and in the dock's own copies, because the dock
  // was filled at login and does not see the change made on the server. The world has to give Ada
  // exactly four pumpkins, one for each size.
  void SetUp() override {
    Inworld::SetUp();
    const std::vector<int> sizes = {20, 50, 50, 90};
    const PlxOID ada = sandbox::FindPlayer(server, "ada");
    server.Transact([&] {
      int n = 0;
      for (const auto& item : server.Saved().Of<sandbox::Inventory>(ada).items) {
        if (item->itemID == Item("Giant Pumpkin")) item->itemState = sizes[n++];
      }
    });
    pumpkins = dock->GetInventoryByItemIdImmediate(Item("Giant Pumpkin"));
    ASSERT_EQ(pumpkins.Count(), 4);
    // Relies on the dock listing the pumpkins in the order of the saved inventory, so that the
    // same instance has the same size on both sides.
    for (int n = 0; n < 4; ++n) pumpkins[n]->itemState = sizes[n];
    quest = Take("Pumpkin Show");
    ASSERT_TRUE(quest && quest->IsStarted());
    // As the contest's place does, so that every row shows the entries as they stand.
    quest->SetUseCaching(false);
  }

  /// Opens the panel as the contest's place does: its store first, then its quest.
  void Open() {
    // Only one panel may be open, since the helpers below look through `panel` alone. It is
    // destroyed at once and not at the end of the frame.
    if (panel) DestroyNow(panel);
    panel = pelluna::Instantiate(Resources::Load<Template>("UI/Controls/ContestPanel"), SceneObject::Create("Canvas"));
    panel->GetComponent<SellPanelController>()->Initialize(quest->GetInstanceId());
    panel->FindInChildren<ContestPanelExtension>()->Initialize(quest, false);
    driver.Advance(0.5f);
  }

  // Looks the slot up again at each call, because Open() replaces the panel and with it the slots.
  // The number has to be within the slots that exist.
  Weak<ContestPanelSlot> Slot(int n) { return panel->FindAllInChildren<ContestPanelSlot>()[n]; }
  String SizeOf(int n) { return Slot(n)->Object()->FindChild("Size")->GetComponent<Label>()->Text(); }
  bool CanSubmit() { return panel->FindChild("Submit")->GetComponent<Button>()->IsInteractable(); }

  /// Drops the stack as the dock's tile does, with the unit of the first free instance reserved.
  bool Drop(int n, ItemStack::Items stack) {
    // At least one instance must be free, and the first of them is used. Units reserved by earlier
    // drops are passed over, so dropping the same stack twice offers two different pumpkins.
    const int index = stack.IndexOf(stack.Find([](const auto& item) { return item->QuantityInTransit() == 0; }));
    stack[index]->SetQuantityInTransit(1);
    const bool taken = Await(Slot(n)->OnDrop(stack, index, {}, Quaternion::Identity()));
    // A refused unit gives up its reservation. Otherwise it would look in transit and the next
    // drop would pass it over.
    if (!taken) stack[index]->CancelTransaction();
    driver.Advance(0.1f);
    return taken;
  }

  Weak<QuestController> quest;
  ItemStack::Items pumpkins;
  Weak<SceneObject> panel;
};

TEST_F(Contest, ASlotShowsTheSizeOfItsOwnInstanceAndTheArrowsSkipThoseOfOthers) {
  Open();
  EXPECT_FALSE(CanSubmit());
  ASSERT_TRUE(Drop(0, pumpkins));
  // Without a record of its own the pumpkin is measured from 100.1 cm, to which its percentage
  // adds as many centimetres: 20 makes 120.1 and 50 makes 150.1.
  EXPECT_EQ(SizeOf(0), "120.1 cm");
  // Moves the slot from instance 0, of size 20, to instance 1, of size 50, and frees the first one
  // again.
  Slot(0)->IncreaseClicked();
  EXPECT_EQ(SizeOf(0), "150.1 cm");
  EXPECT_EQ(Slot(0)->CurrentItem(), 1);
  EXPECT_TRUE(CanSubmit());

  ASSERT_TRUE(Drop(1, pumpkins));
  // The first slot has moved on to instance 1, so instance 0 is free and is what the second slot
  // gets.
  EXPECT_EQ(Slot(1)->CurrentItem(), 0);
  Slot(1)->IncreaseClicked();
  EXPECT_EQ(Slot(1)->CurrentItem(), 2) << "the second instance is the first slot's";
  // The way back skips instance 1 as well, from 2 straight to 0.
  Slot(1)->DecreaseClicked();
  EXPECT_EQ(Slot(1)->CurrentItem(), 0);
  EXPECT_NE(Slot(0)->GetContestData()->a, Slot(1)->GetContestData()->a);

  const auto acorn = New<PlxPlayerItem>();
  acorn->item = New<PlxItem>();
  acorn->item->name = "Acorn";
  EXPECT_TRUE(Slot(2)->IsDropObjectPositionValid(pumpkins[3]));
  // The slot takes only the contest's item. Refusing another also tells the player so, and the
  // message is what the wait below looks for.
  EXPECT_FALSE(Slot(2)->IsDropObjectPositionValid(acorn));
  driver.WaitUntil([] { return SystemMessageManager::CurrentMessage() != nullptr; }, "the refusal");
}

TEST_F(Contest, SubmittedEntriesComeBackCheckedAndTakeNothingMore) {
  Open();
  ASSERT_TRUE(Drop(0, pumpkins));
  // The first slot keeps the pumpkin of size 20, so this one gets the next, of size 50. The sizes
  // checked after the sale depend on it.
  ASSERT_TRUE(Drop(1, pumpkins));
  panel->GetComponent<SellPanelController>()->SellItems();
  // The rows are refilled from the server's answer, so a slot may be missing for a moment and is
  // checked before it is read.
  driver.WaitUntil([&] { return Slot(0) && Slot(0)->AlreadySent() && Slot(1)->AlreadySent(); }, "the entries");
  EXPECT_FALSE(Slot(2)->AlreadySent());
  driver.WaitUntil([&] { return SizeOf(0) == "120.1 cm" && SizeOf(1) == "150.1 cm"; }, "the entries' sizes");
  EXPECT_TRUE(Slot(0)->Object()->FindChild("Check")->IsActive());
  // Two of the four have left the dock with their entries.
  EXPECT_EQ(dock->GetInventoryByItemIdImmediate(Item("Giant Pumpkin")).Count(), 2);
  EXPECT_FALSE(CanSubmit());

  // A checked slot refuses drops, and a new entry beside it may go in.
  const auto left = dock->GetInventoryByItemIdImmediate(Item("Giant Pumpkin"));
  // This refusal has to release its unit, for the next line drops the same stack on another slot
  // and takes that very pumpkin.
  EXPECT_FALSE(Drop(0, left));
  EXPECT_TRUE(Drop(2, left));
  EXPECT_TRUE(CanSubmit());
  panel->GetComponent<SellPanelController>()->SellItems();
  driver.WaitUntil([&] { return Slot(2) && Slot(2)->AlreadySent(); }, "the third entry");

  // With three in, the panel takes no more whatever is dropped.
  Open();
  EXPECT_TRUE(Slot(0)->AlreadySent() && Slot(1)->AlreadySent() && Slot(2)->AlreadySent());
  EXPECT_FALSE(CanSubmit());
}

TEST_F(Contest, TheContestsPlaceOpensThePanelForItsQuestAndClosesItWhenLeft) {
  // The place opens its window through the dialog controller, so there has to be one on the root
  // before the camera arrives.
  root->Object()->GetOrAddComponent<GUIDialogController>();
  const auto place = Spawn<InworldQuestProximityDetection>("Show Ground");
  place->Initialize(quest, false);
  // Arriving at the place is what opens the panel. The quest given in Initialize is handed on to
  // the panel's extension, as checked below.
  place->ZoomInReached();
  driver.WaitUntil([&] { return place->OpenWindow() && place->OpenWindow()->IsActive(); }, "the panel");
  const auto extension = place->OpenWindow()->FindInChildren<ContestPanelExtension>();
  EXPECT_EQ(extension->GetQuestController(), quest);
  driver.Advance(0.5f);
  EXPECT_EQ(place->OpenWindow()->FindAllInChildren<ContestPanelSlot>().size(), 3u);
  // Held weakly from before leaving, so that the test can tell the window's own end from the place
  // merely forgetting it.
  const Weak<SceneObject> window = place->OpenWindow();
  place->OnExit();
  driver.Advance(0.5f);
  EXPECT_FALSE(window);
  EXPECT_FALSE(place->OpenWindow());
}

TEST_F(Contest, EveryPlayersEntriesArePlacedByTheirSizeAndTheOwnersSeeTheirOwn) {
  Open();
  ASSERT_TRUE(Drop(0, pumpkins));  // 20
  // Pressed while the slot is still empty, which must neither fail nor keep the drop after it from
  // being taken.
  Slot(1)->IncreaseClicked();
  ASSERT_TRUE(Drop(1, pumpkins));
  // From instance 1, which is the first one free, two steps lead over 2 to 3, the pumpkin of size
  // 90.
  Slot(1)->IncreaseClicked();
  Slot(1)->IncreaseClicked();  // 90
  panel->GetComponent<SellPanelController>()->SellItems();
  driver.WaitUntil([&] { return Slot(0) && Slot(0)->AlreadySent() && Slot(1)->AlreadySent(); }, "the entries");

  // Ben's entry stands from the start; that of a player the world does not have is left out.
  const auto leaders = Await(quest->GetQuestItems({}, 1, 3, false));
  ASSERT_EQ(leaders.Count(), 3);
  const PlxOID ada = sandbox::FindPlayer(server, "ada"), ben = sandbox::FindPlayer(server, "ben");
  std::map<int, std::pair<PlxOID, int>> places;
  // Kept by place, so the order in which the entries arrive does not matter.
  for (const auto& entry : leaders) places[entry->ordinal] = {entry->playerId, entry->quantity};
  EXPECT_EQ(places[1], std::pair(ada, 90));
  EXPECT_EQ(places[2], std::pair(ben, 70));
  EXPECT_EQ(places[3], std::pair(ada, 20));
  // Both bounds are included: from 2 to 2 is one entry.
  EXPECT_EQ(Await(quest->GetQuestItems({}, 2, 2, false)).Count(), 1);
  // With a player's id and no range it gives all the entries of that player, whatever their
  // places.
  const auto own = Await(quest->GetQuestItems({ada}, 0, 0, false));
  EXPECT_EQ(own.Count(), 2);
  EXPECT_TRUE(own.All([&](const auto& entry) { return entry->playerId == ada; }));
}

/// The contest's place with three stands, each of which opens the card of its entry.
class ContestDisplay : public Contest {
 protected:
  void SetUp() override {
    Contest::SetUp();
    root->Object()->GetOrAddComponent<GUIDialogController>();
    const auto players = SceneObject::Create("Players")->AddComponent<PlayerInstancesController>();
    // A card asks this service for its owner's details, without which it shows no texts. The
    // controller does not come with one here.
    players->otherPlayerServices = New<OtherPlayerServices>();
    SceneObject::Create("Canvas");
  }

  // Null while no card is open, so the callers check it before they read a text from the card.
  Weak<CompetitionDisplay> Card() { return SceneObject::Find("Canvas")->FindInChildren<CompetitionDisplay>(); }
  String Text(const char* path) { return Card()->Object()->FindChild(path)->GetComponent<Label>()->Text(); }
  List<bool> Ribbons() {
    List<bool> shown = List<bool>::Create();
    for (const char* place : {"Panel/Body/Entry/First", "Panel/Body/Entry/Second", "Panel/Body/Entry/Third"})
      shown.Add(Card()->Object()->FindChild(place)->IsActive());
    return shown;
  }
};

TEST_F(ContestDisplay, TheStandsShowTheLeadersAndAStandsCardTellsWhoseEntryItIs) {
  const auto place = Spawn<ContestProximityDetection>("Show Ground");
  List<Weak<SceneObject>> stands = List<Weak<SceneObject>>::Create();
  for (const char* name : {"First", "Second", "Third"}) {
    const auto stand = SceneObject::Create(name, place->Object());
    stand->AddComponent<LoadCompetitionFoodDisplay>()->SetControlPath("UI/Controls/CompetitionDisplay");
    // Stands start hidden, and the place shows one only when there is a leader for it. Were they
    // active from the start, the check on the second stand would fail.
    stand->SetActive(false);
    stands.Add(stand);
  }
  // As the place's template sets them.
  TypeInfo::Find(typeid(ContestProximityDetection))
      ->FindField("awardPlaceholder")
      ->Edit(static_cast<Component*>(place.Get()),
             [&](void* field) { *static_cast<List<Weak<SceneObject>>*>(field) = stands; });
  // Comes after the stands have been set, because binding the quest is what starts the request for
  // the leaders that fills them.
  place->Initialize(quest, false);
  // Only Ben's entry is in, so only the first stand shows, grown to its size.
  driver.WaitUntil([&] { return stands[0]->IsActive(); }, "the first stand");
  const auto grown = stands[0]->FindInChildren<CompetitionFood>();
  ASSERT_TRUE(grown);
  // It slows down as it nears its size, which takes it some fifteen seconds.
  driver.Advance(16);
  // Ben's entry is of 70 percent, so the model ends at 1 + 70 / 100 on each axis.
  EXPECT_EQ(grown->Object()->LocalScale(), Vector3(1.7f, 1.7f, 1.7f));
  EXPECT_FALSE(stands[1]->IsActive());

  stands[0]->GetComponent<LoadCompetitionFoodDisplay>()->OnClick();
  // The card opens before its owner is known. The name comes with the answer of the service, so it
  // is what the wait looks for.
  driver.WaitUntil([&] { return Card() && Text("Panel/Body/Owner/Name") == "Ben"; }, "the card");
  EXPECT_EQ(Text("Panel/Body/Name"), "Giant Pumpkin");
  // The default range again: 100.1 cm and 70 more.
  EXPECT_EQ(Text("Panel/Body/Size"), "170.1 cm");
  EXPECT_EQ(Ribbons(), List<bool>({true, false, false}));
  EXPECT_EQ(stands[0]->GetComponent<LoadCompetitionFoodDisplay>()->GetDialog(), Card()->Object());
}

TEST_F(ContestDisplay, APlaceBoundToAnotherKindOfQuestShowsNoStands) {
  const auto place = Spawn<ContestProximityDetection>("Show Ground");
  const auto stand = SceneObject::Create("First", place->Object());
  stand->SetActive(false);
  TypeInfo::Find(typeid(ContestProximityDetection))
      ->FindField("awardPlaceholder")
      ->Edit(static_cast<Component*>(place.Get()),
             [&](void* field) { *static_cast<List<Weak<SceneObject>>*>(field) = {stand}; });
  // A click event is not the kind of quest that this place can show. It has to refuse the binding
  // altogether, so it has no controller afterwards and its stand stays hidden.
  const auto other = Spawn<ClickEventQuestController>("Bubbles");
  place->Initialize(other, false);
  driver.Advance(1);
  EXPECT_FALSE(stand->IsActive());
  EXPECT_FALSE(place->GetQuestController());
}

TEST_F(ContestDisplay, ACardShowsTheRibbonOfItsPlaceAndMeasuresAnItemWithoutARecordByDefault) {
  const PlxOID ben = sandbox::FindPlayer(server, "ben");
  const auto acorn = New<PlxItem>();
  acorn->name = "Acorn";
  struct Case {
    int ordinal;
    Ref<PlxItem> item;
    PlxOID player;
    const char* name;
    const char* size;
    List<bool> ribbons;
  };
  // Each entry has size 50, so the size is 150.1 cm whether or not the item is known. The place
  // decides the ribbon: 2 lights the second, while 4 and 0 lie outside the first three and light
  // none.
  const Case cases[] = {
      {2, pumpkins[0]->item, ben, "Giant Pumpkin", "150.1 cm", {false, true, false}},
      {4, acorn, ben, CompetitionDisplay::kMissingDescriptor, "150.1 cm", {false, false, false}},
      {0, acorn, ben, CompetitionDisplay::kMissingDescriptor, "150.1 cm", {false, false, false}},
      // The owner's details cannot be had: the card shows no texts.
      {1, pumpkins[0]->item, PlxOID(4, 1, 0, 777), "", "", {false, false, false}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.ordinal);
    // Card() gives the first card under the canvas, so the one of the case before has to be gone
    // or its texts would be read again.
    if (Card()) DestroyNow(Card()->Object());
    const auto entry = New<PlxPlayerQuestObject>();
    entry->item = each.item;
    entry->quantity = 50;
    entry->ordinal = each.ordinal;
    entry->playerId = each.player;
    const auto opener = Spawn<LoadCompetitionFoodDisplay>("Stand");
    opener->SetControlPath("UI/Controls/CompetitionDisplay");
    opener->Initialize(entry);
    opener->OnClick();
    // The card itself is there at once on the click. Only its texts need the time given below, as
    // they wait for the owner's details.
    ASSERT_TRUE(Card());
    driver.Advance(1);
    EXPECT_EQ(Text("Panel/Body/Name"), each.name);
    EXPECT_EQ(Text("Panel/Body/Size"), each.size);
    EXPECT_EQ(Ribbons(), each.ribbons);
  }
}

// The size is min + (max - min) * percent / 100, followed by the units. For 10 to 30 inches, 25
// percent is 10 + 5 = 15, 100 percent is the maximum and 5 percent is 11.
TEST(CompetitionDisplaySize, IsTheItemsRangeAtThePercentageInItsUnits) {
  const auto card = Spawn<CompetitionDisplay>("Card");
  EXPECT_EQ(card->GetSize(0), "100.1 cm") << "without a record, the default one";
  // The default record can be changed in place, and GetSize works from its values at each call, so
  // the card need not be bound to an entry here.
  ASSERT_TRUE(card->Descriptor());
  card->Descriptor()->minSize = 10;
  card->Descriptor()->maxSize = 30;
  card->Descriptor()->units = "in";
  EXPECT_EQ(card->GetSize(25), "15 in");
  EXPECT_EQ(card->GetSize(100), "30 in");
  EXPECT_EQ(card->GetSize(5), "11 in");
}

}  // namespace
}  // namespace pelluna
