#include <gtest/gtest.h>

#include "core/system/TemporaryFolder.h"
#include "core/time/Clock.h"
#include "protocol/messages/commands/quests/PlxAddEventSvc.h"
#include "protocol/messages/commands/session/PlxHeartbeatSvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerStatsSvc.h"
#include "protocol/messages/world/pushes/PlxChangePlayerStatNotify.h"
#include "protocol/model/players/PlxPlayerStats.h"
#include "sandbox/ScriptedPlayer.h"
#include "sandbox/domains/players/Pets.h"
#include "sandbox/domains/players/Stats.h"
#include "sandbox/domains/things/Inventory.h"
#include "sandbox/store/SavedWorld.h"
#include "tests/sandbox/support/SmallWorld.h"

namespace pelluna::sandbox {
namespace {

// In the reference world hunger runs out in 8 hours and energy in 12; an apple of the small world fills hunger by 25
// and happiness by 5.
struct PetCare {
  Sandbox& sandbox;
  ScriptedPlayer& player;

  PlxOID Pet() const { return sandbox.Saved().Of<Pets>(player.Id()).current; }
  /// As the client reads it.
  int Read(std::string_view stat) {
    const auto answer = player.Call<PlxGetPlayerStatsSvc>(player.Id(), List<PlxOID>{Pet()});
    const PlxOID type = IdOf(sandbox, "stats", stat);
    const auto found = answer->playerStats.Find([&](const auto& each) { return each->statsTypeId == type; });
    return found ? found->level : -1;
  }
  /// The same with no connection, which hours of quiet would have closed.
  int Level(std::string_view stat) {
    int level = -1;
    sandbox.Transact([&] { level = StatLevel(sandbox, player.Id(), IdOf(sandbox, "stats", stat), Pet()); });
    return level;
  }
  void Pay(std::string_view stat, int change) {
    sandbox.Transact([&] { ChangeCare(sandbox, player.Id(), IdOf(sandbox, "stats", stat), change, Pet()); });
  }
  void Eat() {
    const PlxOID apple = IdOf(sandbox, "items", "Apple");
    const auto& items = sandbox.Saved().Of<Inventory>(player.Id()).items;
    const PlxOID held = items.Find([&](const auto& item) { return item->itemID == apple; })->oid;
    player.Call<PlxAddEventSvc>(player.Encrypt("Do.FullDecay"), apple, held, apple, List<PlxOID>(), List<String>(),
                                true, player.Encrypt("1"), false);
  }
};

struct PetCareTest : testing::Test {
  PetCareTest() {
    ada.SignIn("ada", kTestPassword);
    ada.TakePushes<PlxChangePlayerStatNotify>();
  }

  ManualClock clock;
  Sandbox sandbox{SmallWorld()};
  ScriptedPlayer ada{sandbox};
  PetCare care{sandbox, ada};
};

TEST_F(PetCareTest, EatingFillsTheCurrentPetsMetersUpToFullAndTellsTheClient) {
  ASSERT_EQ(care.Level("Hunger"), 60);
  care.Eat();
  EXPECT_EQ(Owned(sandbox, "ada", "Apple"), 4);
  EXPECT_EQ(care.Read("Hunger"), 85);
  EXPECT_EQ(care.Read("Happiness"), 85);
  const auto pushes = ada.TakePushes<PlxChangePlayerStatNotify>();
  ASSERT_EQ(pushes.Count(), 2);
  EXPECT_EQ(pushes[0]->parentInstanceID, care.Pet());
  EXPECT_EQ(pushes[0]->templateID, IdOf(sandbox, "stats", "Hunger"));
  EXPECT_EQ(pushes[0]->pid, ada.Id());
  EXPECT_EQ(std::pair(pushes[0]->oldLevel, pushes[0]->newLevel), std::pair(60, 85));
  EXPECT_EQ(std::pair(pushes[1]->oldLevel, pushes[1]->newLevel), std::pair(80, 85));

  // Full meters stop at 100, and one that cannot move tells nothing.
  care.Eat();
  EXPECT_EQ(care.Level("Hunger"), 100);
  EXPECT_EQ(care.Level("Happiness"), 90);
  ada.TakePushes<PlxChangePlayerStatNotify>();
  care.Pay("Happiness", 100);
  care.Eat();
  EXPECT_EQ(care.Level("Hunger"), 100);
  EXPECT_EQ(care.Level("Happiness"), 100);
  EXPECT_EQ(ada.TakePushes<PlxChangePlayerStatNotify>().Count(), 1);  // the happiness that was paid
  care.Pay("Energy", -500);
  EXPECT_EQ(care.Level("Energy"), 0);
}

TEST_F(PetCareTest, CareThatComesToFullFillsOneHeartOfThePlayer) {
  const PlxOID hearts = IdOf(sandbox, "stats", "Hearts");
  const auto heartsNow = [&] {
    int level = -1;
    sandbox.Transact([&] { level = StatLevel(sandbox, ada.Id(), hearts); });
    return level;
  };
  const struct {
    int change, care, hearts;
  } steps[] = {
      {90, 90, 0},   // nearly full is no heart
      {20, 100, 1},  // past full stops at full, and fills one
      {10, 100, 1},  // a full meter fills nothing more
      {-40, 60, 1},  // a heart once filled stays
      {40, 100, 2},  // coming to full again fills another
  };
  for (const auto& step : steps) {
    care.Pay("Pet Care", step.change);
    EXPECT_EQ(care.Level("Pet Care"), step.care) << step.change;
    EXPECT_EQ(heartsNow(), step.hearts) << step.change;
  }
  // The client hears of the heart after the care that filled it, as the player's own statistic.
  const auto pushes = ada.TakePushes<PlxChangePlayerStatNotify>();
  ASSERT_FALSE(pushes.IsEmpty());
  EXPECT_EQ(pushes.Last()->templateID, hearts);
  EXPECT_EQ(pushes.Last()->parentInstanceID, ada.Id());
  EXPECT_EQ(std::pair(pushes.Last()->oldLevel, pushes.Last()->newLevel), std::pair(1, 2));
  EXPECT_EQ(pushes[pushes.Count() - 2]->templateID, IdOf(sandbox, "stats", "Pet Care"));

  // An award of care fills a heart as well, and other meters at full fill none.
  sandbox.Transact([&] {
    ChangeCare(sandbox, ada.Id(), IdOf(sandbox, "stats", "Pet Care"), -50, care.Pet());
    AddToStat(sandbox, ada.Id(), IdOf(sandbox, "stats", "Pet Care"), 75, care.Pet());
  });
  EXPECT_EQ(heartsNow(), 3);
  care.Pay("Happiness", 100);
  care.Pay("Energy", 100);
  EXPECT_EQ(heartsNow(), 3);
}

TEST_F(PetCareTest, FoodWithoutFeedsOnlyGoesAndAPlayerWithoutAPetEatsAlone) {
  sandbox.Saved().Of<Pets>(ada.Id()).current = {};
  care.Eat();
  EXPECT_EQ(Owned(sandbox, "ada", "Apple"), 4);
  EXPECT_TRUE(ada.TakePushes<PlxChangePlayerStatNotify>().IsEmpty());
}

TEST_F(PetCareTest, HungerAndEnergyRunDownWithTimeAndHappinessStays) {
  ASSERT_EQ(care.Read("Hunger"), 60);
  ASSERT_EQ(care.Read("Energy"), 80);
  // 4.8 minutes is a point of hunger, 7.2 minutes one of energy.
  const struct {
    double minutes;
    int hunger, energy, happiness;
  } steps[] = {
      {4, 60, 80, 80},             // under a point of either
      {1, 59, 80, 80},             // the part of a point that was left counts on
      {2.2, 59, 79, 80},           // 7.2 minutes in all
      {60 * 4 - 7.2, 10, 47, 80},  // four hours in all, as a child away from the game
      {60 * 24, 0, 0, 80},         // never below empty
  };
  for (const auto& step : steps) {
    clock.AdvanceSeconds(step.minutes * 60);
    EXPECT_EQ(care.Level("Hunger"), step.hunger) << step.minutes;
    EXPECT_EQ(care.Level("Energy"), step.energy) << step.minutes;
    EXPECT_EQ(care.Level("Happiness"), step.happiness) << step.minutes;
  }
  // An empty meter fills from now, and runs down from the time it was filled, not from when it emptied.
  ScriptedPlayer again(sandbox);
  again.SignIn("ada", kTestPassword);
  PetCare{sandbox, again}.Eat();
  EXPECT_EQ(care.Level("Hunger"), 25);
  clock.AdvanceSeconds(4 * 60);
  EXPECT_EQ(care.Level("Hunger"), 25);
  clock.AdvanceSeconds(60);
  EXPECT_EQ(care.Level("Hunger"), 24);
}

// A signed-in player hears of every point that runs out, so that the meters and the pet's mood move while the child
// plays.
TEST_F(PetCareTest, APointThatRunsOutWhilePlayingIsToldToThePlayer) {
  ASSERT_EQ(care.Read("Hunger"), 60);
  // Minutes of play, with the client's heartbeat, and what it heard meanwhile.
  const auto play = [&](double minutes) {
    for (double played = 0; played < minutes; played += 0.2) {
      clock.AdvanceSeconds(std::min(0.2, minutes - played) * 60);
      ada.Call<PlxHeartbeatSvc>();
    }
    List<std::pair<int, int>> levels;
    for (const auto& push : ada.TakePushes<PlxChangePlayerStatNotify>()) {
      EXPECT_EQ(push->parentInstanceID, care.Pet());
      levels.Add({push->oldLevel, push->newLevel});
    }
    return levels;
  };
  using Heard = List<std::pair<int, int>>;
  EXPECT_EQ(play(4.6), Heard()) << "under a point";
  EXPECT_EQ(play(0.4), (Heard{{60, 59}}));
  EXPECT_EQ(play(2.2), (Heard{{80, 79}})) << "energy, at 7.2 minutes";
  EXPECT_EQ(play(2.4), (Heard{{59, 58}}));
  EXPECT_EQ(care.Read("Hunger"), 58);
}

// A pet whose meters had all run out, and that is fed, runs down again while the child plays.
TEST_F(PetCareTest, AMeterFilledAfterAllRanOutIsToldAsItRunsDownAgain) {
  care.Pay("Hunger", -500);
  care.Pay("Energy", -500);
  ASSERT_EQ(care.Read("Hunger"), 0);
  ada.TakePushes<PlxChangePlayerStatNotify>();
  care.Eat();
  ASSERT_EQ(care.Level("Hunger"), 25);
  ada.TakePushes<PlxChangePlayerStatNotify>();
  for (int step = 0; step < 25; ++step) {
    clock.AdvanceSeconds(12);
    ada.Call<PlxHeartbeatSvc>();
  }
  const auto pushes = ada.TakePushes<PlxChangePlayerStatNotify>();
  ASSERT_EQ(pushes.Count(), 1);
  EXPECT_EQ(pushes[0]->templateID, IdOf(sandbox, "stats", "Hunger"));
  EXPECT_EQ(std::pair(pushes[0]->oldLevel, pushes[0]->newLevel), std::pair(25, 24));
}

// What an older sandbox kept of a player: the levels, and no times.
struct OldTimes : PlxTransportObject {
  static constexpr const char* kName = "statTimes";
  struct Since : PlxTransportObject {
    PlxOID stat;
    std::optional<DateTime> since;
    void Fields(Wire& wire) override { wire(stat, since); }
  };
  List<Ref<Since>> times;
  void Fields(Wire& wire) override { wire(times); }
};

TEST(PetCareSaves, AWorldSavedBeforeMetersRanDownKeepsItsLevelsAndRunsDownFromThen) {
  ManualClock clock;
  const TemporaryFolder folder;
  PlxOID adaId;
  {
    Sandbox sandbox(SmallWorld(folder.Path()));
    ScriptedPlayer ada(sandbox);
    ada.SignIn("ada", kTestPassword);
    adaId = ada.Id();
    PetCare{sandbox, ada}.Eat();
  }
  {
    SavedWorld saved(folder.PathOf("world.sqlite"));
    ASSERT_FALSE(saved.Of<OldTimes>(adaId).times.IsEmpty());
    saved.Of<OldTimes>(adaId).times.Clear();
    saved.Commit();
  }
  clock.AdvanceSeconds(10 * 3600);
  Sandbox sandbox(SmallWorld(folder.Path()));
  ScriptedPlayer ada(sandbox);
  ada.SignIn("ada", kTestPassword);
  PetCare care{sandbox, ada};
  EXPECT_EQ(care.Level("Hunger"), 85);
  EXPECT_EQ(care.Level("Energy"), 80);
  clock.AdvanceSeconds(48 * 60);
  EXPECT_EQ(care.Level("Hunger"), 75);
}

}  // namespace
}  // namespace pelluna::sandbox
