// Quests whose things come and go as the server's spawn rule, their timing and the player's place allow.

#include <gtest/gtest.h>

#include "protocol/messages/commands/quests/PlxAddEventSvc.h"
#include "tests/client/online/OnlineFixture.h"
#include "world/quests/framework/QuestKind.h"
#include "world/quests/lists/PlayerQuestListController.h"
#include "world/quests/spawning/LocationDependentQuestController.h"

namespace pelluna {

/// Lists the quests of the hierarchy that its object is named after.
class SpawnList : public PlayerQuestListController {
 public:
  String ResourcePath() const override { return "Placeholders/Helpers/Collection"; }
  String Hierarchy() const override { return Object()->Name(); }
  PlxOID ParentId() const override { return nullptr; }
  PlxOID ParentInstanceId() const override { return nullptr; }
  bool RedeemOnCompletion() const override { return false; }
};

/// Counts its things instead of showing them.
class TestSpawnable : public SpawnableItemsQuestController {
 public:
  void SpawnItems() override {
    SpawnableItemsQuestController::SpawnItems();
    ++spawns;
  }
  int spawns = 0;
};

/// Shows for two seconds, at once, with the settings given here.
class TestTimed : public TimeSpawnableItemsQuestController {
 public:
  // Static because Take() hands a quest over only once it has started: a new value has to be set
  // before that call, and it stays for later tests until put back.
  static inline int duration = 2;
  const Ref<QuestSettings>& Settings() const { return settings; }

 protected:
  Promise<> LoadSettings() override {
    settings = New<QuestSettings>();
    settings->duration = duration;
    co_return;
  }
};

class TestPlaced : public LocationDependentQuestController {
 public:
  bool Shown() const { return spawned; }
};

PELLUNA_COMPONENT(SpawnList);
PELLUNA_COMPONENT(TestSpawnable);
PELLUNA_COMPONENT(TestTimed);
PELLUNA_COMPONENT(TestPlaced);

namespace {

const QuestKind<TestSpawnable> kSpawnableKind({"TestSpawnable"});
const QuestKind<TestTimed> kTimedKind({"TestTimed"});
const QuestKind<TestPlaced> kPlacedKind({"TestPlaced"});

sandbox::Settings SpawnWorld() {
  auto settings = sandbox::SmallWorld();
  settings.worldFolders.push_back("tests/world/quests/world");
  return settings;
}

class Spawnable : public OnlineFixture {
 protected:
  Spawnable() : OnlineFixture(SpawnWorld()) {}

  // The name given becomes the object's name and so the hierarchy that is listed. The child is
  // looked up anew on each poll and tested for null before IsStarted(), since it may not exist
  // yet. Half a second more passes before the test gets it.
  template <class Kind>
  Weak<Kind> Take(const char* hierarchy) {
    const auto list = SceneObject::Create(hierarchy)->AddComponent<SpawnList>();
    driver.WaitUntil(
        [&] { return list->template FindInChildren<Kind>() && list->template FindInChildren<Kind>()->IsStarted(); },
        "the quest under way");
    driver.Advance(0.5f);
    return list->template FindInChildren<Kind>();
  }
  int Events() const { return server.CallCount(ServiceClass::UserServer, PlxAddEventSvc::kType); }
};

// Three are wanted at first: two events leave 3 - 2 = 1 and spawning allowed, one more leaves 0
// and bars it. Each refresh is awaited, because the flag and the reminder are read straight after
// it.
TEST_F(Spawnable, TheSpawnObjectiveAllowsWhileItLacksSomething) {
  const auto quest = Take<TestSpawnable>("Shells");
  EXPECT_EQ(quest->spawns, 1);
  EXPECT_EQ(quest->Reminder(), 3);
  EXPECT_EQ(Await(quest->GetPlayerQuestRuleCount("Do.Click", false)), 1);

  Await(quest->SendQuestEvent("Spawn", {}, 2));
  Await(quest->RefreshSpawningFlag());
  EXPECT_TRUE(quest->AllowedToSpawn());
  EXPECT_EQ(quest->Reminder(), 1);

  Await(quest->SendQuestEvent("Spawn", {}, 1));
  Await(quest->RefreshSpawningFlag());
  EXPECT_FALSE(quest->AllowedToSpawn());
  EXPECT_EQ(quest->Reminder(), 0);
}

// A reminder of 0 goes with barred spawning in the test above and with allowed spawning here, so
// the reminder alone does not tell whether a quest may spawn.
TEST_F(Spawnable, WithoutASpawnObjectiveItSpawnsWithNothingLacking) {
  const auto quest = Take<TestSpawnable>("Pebbles");
  EXPECT_TRUE(quest->AllowedToSpawn());
  EXPECT_EQ(quest->Reminder(), 0);
  EXPECT_EQ(quest->spawns, 1);
}

TEST_F(Spawnable, ATimedQuestWithoutAWaitShowsOnceForItsDuration) {
  const auto quest = Take<TestTimed>("Lanterns");
  // Allowed before the server has been asked, so its start showed the things already; no cycle runs yet.
  EXPECT_TRUE(quest->AllowedToSpawn());
  EXPECT_FALSE(quest->CanSpawn());
  EXPECT_FALSE(quest->IsCycling());
  EXPECT_EQ(quest->SpawnRules().Last(), TimeSpawnableItemsQuestController::kTimeWindowRule);
  // Clears what the start showed, so that the checks below begin with nothing shown and can start
  // a cycle.
  quest->UnSpawnItems();

  // Asked twice in a row to show that the second call adds no second cycle: one two-second run
  // ends and none follows.
  quest->CheckSpawningFlag();
  quest->CheckSpawningFlag();
  driver.WaitUntil([&] { return !quest->CanSpawn(); }, "the things to show");
  EXPECT_TRUE(quest->IsCycling());
  driver.Advance(1);
  EXPECT_TRUE(quest->IsCycling());
  EXPECT_FALSE(quest->CanSpawn());
  driver.WaitUntil([&] { return !quest->IsCycling(); }, "the cycle to end");
  EXPECT_TRUE(quest->CanSpawn());
  driver.Advance(3);
  EXPECT_FALSE(quest->IsCycling());
}

TEST_F(Spawnable, ATimedQuestWithoutADurationTakesItFromTheDailyWindow) {
  // With 0 the duration comes from the window, 1000 minutes * 60 = 60'000 seconds, min_time
  // becomes 60 and the quest acts on zone changes. A given 300 stays as it is, with min_time 0 and
  // no acting on zones.
  for (const int given : {0, 300}) {
    TestTimed::duration = given;
    const auto quest = Take<TestTimed>(given ? "Kites" : "Lanterns");
    Await(quest->RefreshSpawningFlag());
    // Without hour rules the window is open all day, which the rules tell as 1000 minutes.
    EXPECT_EQ(quest->Settings()->duration, given ? 300 : 60'000);
    EXPECT_EQ(quest->Settings()->min_time, given ? 0 : 60);
    EXPECT_EQ(quest->ActOnZoneChange(), !given);
  }
  // The static outlives this test, and the timed test above counts on 2 if it runs later in the
  // same process. An ASSERT in the loop would return before this line.
  TestTimed::duration = 2;
}

TEST_F(Spawnable, AZoneChangeCountsOnlyFromAParentOrAQuestThatActsOnIt) {
  const auto quest = Take<TestPlaced>("Fireflies");
  const int events = Events();
  // Neither the quest itself nor null counts as a parent, and the quest does not act on zone
  // changes yet, so both calls are ignored.
  quest->OnZoneChange(quest, true);
  quest->OnZoneChange(nullptr, true);
  driver.Advance(1);
  EXPECT_EQ(Events(), events);

  // Outside its places it hides at once and asks nothing.
  quest->SetActOnZoneChange(true);
  // Shown first, so that the false below comes from the zone change hiding it and not from its
  // never having been shown.
  quest->SpawnItems();
  quest->OnZoneChange(quest, true);
  EXPECT_FALSE(quest->Shown());
  EXPECT_EQ(quest->LandedToLocation(), 0);
  driver.Advance(1);
  EXPECT_EQ(Events(), events);
}

}  // namespace
}  // namespace pelluna
