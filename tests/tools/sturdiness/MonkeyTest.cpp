#include "protocol/model/players/PlxPlayerStats.h"
#include "tools/sturdiness/Monkey.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <thread>

#include "client/account/guidance/DestinationController.h"
#include "client/services/items/DockServices.h"
#include "client/services/pets/StatsService.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/settings/Destination.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "core/diagnostics/Log.h"
#include "core/system/Files.h"
#include "core/system/TemporaryFolder.h"
#include "core/text/Parse.h"
#include "core/text/Text.h"
#include "core/time/Clock.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "protocol/components/BaseController.h"
#include "protocol/messages/PlxUserMessageTypes.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/session/ServiceClass.h"
#include "sandbox/domains/players/Stats.h"
#include "sandbox/domains/things/Inventory.h"
#include "tools/driver/Arrival.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/Player.h"
#include "tools/driver/SandboxRun.h"
#include "tools/driver/SceneTree.h"
#include "tools/driver/Target.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/pets/PetController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/items/dock/ItemCategoriesController.h"

namespace pelluna {
namespace {

/// In simulated seconds. PELLUNA_MONKEY_SECONDS and PELLUNA_MONKEY_SEEDS ("1-20" or "3,7") ask for more.
constexpr float kShortRun = 150;
/// What the garden stall asks for a sunflower.
constexpr int kSunflowerPrice = 35;

struct Holdings {
  /// Units by item template, of all that the player owns in the dock.
  std::map<PlxOID, int> items;
  int coins = 0;

  bool operator==(const Holdings&) const = default;

  std::string ToString() const {
    std::string text = fmt::format("{} coins;", coins);
    for (const auto& [item, count] : items) text += fmt::format(" {}x{}", count, item.ToString());
    return text;
  }
};

void PrintTo(const Holdings& holdings, std::ostream* out) { *out << holdings.ToString(); }

Holdings InSandbox(sandbox::Sandbox& server, PlxOID player, PlxOID coins) {
  Holdings holdings{.coins = sandbox::StatLevel(server, player, coins)};
  for (const Ref<PlxPlayerItem>& item : server.Saved().Of<sandbox::Inventory>(player).items) {
    if (!item->IsItemPlaced()) holdings.items[item->itemID] += item->quantity;
  }
  std::erase_if(holdings.items, [](const auto& each) { return each.second == 0; });
  return holdings;
}

Holdings InClient(PlxOID player, PlxOID coins) {
  const auto context = BaseController::GetSessionContext();
  const Ref<PlxPlayer> signedIn = context->SessionMgr()->Player();
  const Ref<PlxPlayerStats> stat = signedIn->GetStatsService()->GetStat(player, coins);
  // A load that the sandbox refused is not tried again in this session; the client then knows no coins at all, which
  // is no loss. What it does know must be right.
  Holdings holdings{.coins = stat->oid ? stat->level : -1};
  for (const Ref<PlxPlayerItem>& item :
       context->GetService<DockServices>()->GetInventoryByPredicate([](const auto&) { return true; })) {
    if (!item->IsItemPlaced()) holdings.items[item->itemID] += item->quantity;
  }
  std::erase_if(holdings.items, [](const auto& each) { return each.second == 0; });
  return holdings;
}

std::vector<int64_t> SeedsAsked() {
  const char* asked = std::getenv("PELLUNA_MONKEY_SEEDS");
  if (!asked) return {1};
  std::vector<int64_t> seeds;
  for (const String& each : Text::Split(asked, ',')) {
    const std::string part = each.Str();
    const auto dash = part.find('-');
    const int64_t first = Parse::Int(part.substr(0, dash));
    const int64_t last = dash == part.npos ? first : Parse::Int(part.substr(dash + 1));
    for (int64_t seed = first; seed <= last; ++seed) seeds.push_back(seed);
  }
  return seeds;
}

float SecondsAsked() {
  const char* asked = std::getenv("PELLUNA_MONKEY_SECONDS");
  return asked ? Parse::Float(asked) : kShortRun;
}

/// One seed: plays, then checks that nothing was lost or doubled, in the client and in the saved world.
void RunSeed(int64_t seed, float seconds) {
  SCOPED_TRACE(fmt::format("seed {}", seed));
  std::optional<sandbox::Settings> settings;
  PlxOID ada;
  PlxOID coins;
  Holdings done;
  // Outside the driver's own folder, which goes with it.
  const TemporaryFolder world;
  {
    Driver driver({.name = fmt::format("monkey-{}", seed)});
    driver.Extension<SandboxRun::DataFolder>().path = world.Path();
    JourneyStep::Run(driver, "start as ada");
    SandboxRun& run = SandboxRun::Of(driver);
    sandbox::Sandbox& server = run.Server();
    ada = run.PlayerId("ada");
    coins = run.IdOf("stats", "Coins");

    Monkey monkey(driver, {.seed = seed});
    // What the sandbox did, summed change by change as it happens.
    Holdings last = InSandbox(server, ada, coins);
    int changes = 0;
    done = last;
    // Each call looks for records that changed since the last one ended, before it could write them; the end looks
    // once more.
    server.Saved().WatchBetweenCalls();
    driver.OnFrame([&] {
      if (const std::vector<std::string>& changed = server.Saved().ChangedBetweenCalls(); !changed.empty())
        throw JourneyError("the sandbox changed {} between calls", Text::Join(", ", changed));
      const Holdings now = InSandbox(server, ada, coins);
      if (now == last) return;
      ++changes;
      done.coins += now.coins - last.coins;
      for (const auto& [item, count] : now.items)
        done.items[item] += count - (last.items.contains(item) ? last.items.at(item) : 0);
      for (const auto& [item, count] : last.items) {
        if (!now.items.contains(item)) done.items[item] -= count;
      }
      std::erase_if(done.items, [](const auto& each) { return each.second == 0; });
      last = now;
      monkey.Note(fmt::format("  the sandbox holds {}", now.ToString()));
    });

    const auto diary = [&] {
      std::string text;
      const auto& lines = monkey.Diary();
      for (size_t i = lines.size() > 40 ? lines.size() - 40 : 0; i < lines.size(); ++i) text += lines[i] + "\n";
      return text;
    };
    const auto keepDiary = [&] {
      driver.Screenshot("failure");
      Files::WriteText(Files::Join(driver.OutputFolder(), "failure.txt"), DescribeScene());
      std::string all;
      for (const std::string& line : monkey.Diary()) all += line + "\n";
      Files::WriteText(Files::Join(driver.OutputFolder(), "diary.txt"), all);
    };
    try {
      monkey.Play(seconds);
      monkey.Settle();
      if (const std::vector<std::string> unsaved = server.Saved().Unsaved(); !unsaved.empty())
        throw JourneyError("the sandbox changed {} after its last call", Text::Join(", ", unsaved));
    } catch (const JourneyError& error) {
      keepDiary();
      FAIL() << error.what() << "\nThe last of what the monkey did:\n" << diary();
    }
    const std::string reached = monkey.Reached().ToString();
    Files::WriteText(Files::Join(driver.OutputFolder(), "reached.txt"), reached + "\n");
    std::string all;
    for (const std::string& line : monkey.Diary()) all += line + "\n";
    Files::WriteText(Files::Join(driver.OutputFolder(), "diary.txt"), all);
    fmt::print("seed {} reached, changing the holdings {} times:\n{}\n", seed, changes, reached);
    Holdings seen = InClient(ada, coins);
    if (seen.coins < 0) {
      testing::Test::RecordProperty(fmt::format("seed{}", seed), "the client did not load its coins");
      seen.coins = InSandbox(server, ada, coins).coins;
    }
    const Holdings held = InSandbox(server, ada, coins);
    EXPECT_EQ(seen, held) << diary();
    EXPECT_EQ(done, held);
    if (seen != held || done != held) keepDiary();
    settings = server.GetSettings();
    testing::Test::RecordProperty(fmt::format("seed{}changes", seed), changes);
    driver.Finish();
  }
  // The saved world, as a sandbox that starts again finds it.
  sandbox::Sandbox again(*settings);
  EXPECT_EQ(InSandbox(again, ada, coins).ToString(), done.ToString());
}

/// Units of an item that the player keeps in the dock, as the sandbox has saved them.
int UnplacedInSandbox(sandbox::Sandbox& server, PlxOID player, PlxOID item) {
  int units = 0;
  for (const Ref<PlxPlayerItem>& each : server.Saved().Of<sandbox::Inventory>(player).items) {
    if (each->itemID == item && !each->IsItemPlaced()) units += each->quantity;
  }
  return units;
}

/// The player's things of that item that stand somewhere, as the sandbox has saved them.
std::vector<PlxOID> PlacedInSandbox(sandbox::Sandbox& server, PlxOID player, PlxOID item) {
  std::vector<PlxOID> placed;
  for (const Ref<PlxPlayerItem>& each : server.Saved().Of<sandbox::Inventory>(player).items) {
    if (each->itemID == item && each->IsItemPlaced()) placed.push_back(each->oid);
  }
  std::sort(placed.begin(), placed.end());
  return placed;
}

int LinesWith(const std::vector<std::string>& diary, std::string_view part) {
  return static_cast<int>(
      std::ranges::count_if(diary, [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

// Random taps leave the home in any state: the dock on another tab, the pet out by the road with the door under the
// controls or behind the house, the pet in the back room and then out, the home being edited or shown as its map, the
// camera zoomed in so close that the door is off the screen. Furnishing begins from each, and so does putting away
// again, which leaves the table that the back room begins with where it stands.
// A placing that the server refused puts the table back in the dock, and the errand drags it out again.
TEST(MonkeyTest, FurnishesFromWhereverTheTapsLeftTheHome) {
  const struct {
    const char* left;
    std::vector<const char*> before;
    /// Before the way back, from the room where the table went.
    std::vector<const char*> again;
  } cases[] = {
      {"the dock on the clothes", {"tap Categories/Clothing/Clothing"}, {"tap Categories/Clothing/Clothing"}},
      {"the pet by the road", {"walk to 26 4", "advance 1"}, {}},
      {"the pet behind the house", {"walk to 24 12", "advance 2", "walk to 25 17", "advance 2"}, {}},
      {"the pet in the back room, and then out of the house",
       {"tap GenericDoor", "room 2 3 folds \"FrontLeft FrontRight\""},
       {"tap FrontDoor", "advance 8"}},
      {"the home being edited", {"tap \"Edit\""}, {"tap \"Edit\""}},
      {"the map of the rooms", {"tap \"Rooms\""}, {"tap \"Rooms\""}},
      {"the first placing refused by the server", {"sandbox refuses PlaceMazeItem"}, {}},
      {"the camera zoomed in by the road",
       {"walk to 26 4", "advance 1", "tap ZoomButton", "drag ZoomSlider/Travel/Handle to 1270,150", "tap ZoomButton"},
       {}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.left);
    Driver driver({.name = "monkey-furnishes"});
    for (const char* step : {"start as ada", "patience 30", "advance 2"}) JourneyStep::Run(driver, step);
    Monkey monkey(driver, {});
    for (const char* step : each.before) JourneyStep::Run(driver, step);
    SandboxRun& run = SandboxRun::Of(driver);
    const PlxOID ada = run.PlayerId("ada");
    const PlxOID table = run.IdOf("items", "Side Table");
    ASSERT_EQ(UnplacedInSandbox(run.Server(), ada, table), 1);
    const std::vector<PlxOID> standing = PlacedInSandbox(run.Server(), ada, table);

    const auto diary = [&] { return Text::Join("\n", monkey.Diary()); };
    EXPECT_TRUE(monkey.GoAbout("place")) << diary();
    EXPECT_EQ(UnplacedInSandbox(run.Server(), ada, table), 0) << diary();
    for (const char* step : each.again) JourneyStep::Run(driver, step);
    EXPECT_TRUE(monkey.GoAbout("place")) << diary();
    EXPECT_EQ(UnplacedInSandbox(run.Server(), ada, table), 1) << diary();
    EXPECT_EQ(PlacedInSandbox(run.Server(), ada, table), standing) << diary();
    driver.Finish();
  }
}

// A tap on the garden stall sends the pet there, and the stall's store comes over the dock only once the pet has
// arrived, the camera has swung in and the store has loaded. Selling begun meanwhile waits for it and closes it first,
// or the food tab would not show.
TEST(MonkeyTest, SellsWhenATapHasJustSentThePetToTheStall) {
  Driver driver({.name = "monkey-sells"});
  for (const char* step :
       {"start as ada", "patience 30", "tap \"Map\"", "tap \"Town Square\"", "arrive", "advance 2", "tap GardenStall"})
    JourneyStep::Run(driver, step);
  Monkey monkey(driver, {});
  SandboxRun& run = SandboxRun::Of(driver);
  const PlxOID ada = run.PlayerId("ada");
  const PlxOID muffin = run.IdOf("items", "Berry Muffin");
  const int muffins = UnplacedInSandbox(run.Server(), ada, muffin);
  ASSERT_GT(muffins, 0);

  EXPECT_TRUE(monkey.GoAbout("sell")) << Text::Join("\n", monkey.Diary());
  JourneyStep::Run(driver, "advance 2");
  EXPECT_LT(UnplacedInSandbox(run.Server(), ada, muffin), muffins);
  driver.Finish();
}

// A tap on a ride sends the pet there, and while it jumps on, a tap on the stall is lost: the errand waits until it
// sits. The stall sells each player three things and then thanks them instead of showing its button, and the errand
// buys at the shop beside it from then on.
TEST(MonkeyTest, BuysJustAfterATapSentThePetToARideAndNextDoorOnceTheStallHasSoldAll) {
  Driver driver({.name = "monkey-buys"});
  for (const char* step : {"start as ada", "patience 30", "tap \"Map\"", "tap \"Town Square\"", "arrive", "advance 2",
                           "tap Spinner", "advance 0.2"})
    JourneyStep::Run(driver, step);
  Monkey monkey(driver, {});
  SandboxRun& run = SandboxRun::Of(driver);
  const PlxOID ada = run.PlayerId("ada");
  const PlxOID flower = run.IdOf("items", "Sunflower");
  const PlxOID bear = run.IdOf("items", "Teddy Bear");
  const int flowers = UnplacedInSandbox(run.Server(), ada, flower);
  const int bears = UnplacedInSandbox(run.Server(), ada, bear);

  for (int purchase = 1; purchase <= 4; ++purchase) {
    // The stall, and later the shop beside it, whose list of offers the server refuses, says so: the errand opens it
    // again.
    if (purchase == 1 || purchase == 4) JourneyStep::Run(driver, "sandbox refuses GetStoreItems");
    EXPECT_TRUE(monkey.GoAbout("buy")) << purchase << "\n" << Text::Join("\n", monkey.Diary());
  }
  JourneyStep::Run(driver, "advance 2");
  EXPECT_EQ(LinesWith(monkey.Diary(), "could not list its offers"), 2) << Text::Join("\n", monkey.Diary());
  EXPECT_EQ(UnplacedInSandbox(run.Server(), ada, flower), flowers + 3);
  EXPECT_EQ(UnplacedInSandbox(run.Server(), ada, bear), bears + 1);
  driver.Finish();
}

// A pet that sits on the swing moves with it for as long as it sits there, but is going nowhere: the errand goes on at
// once rather than wait for it to stand still.
TEST(MonkeyTest, GoesOnAtOnceWhileThePetSitsOnTheSwing) {
  Driver driver({.name = "monkey-swings"});
  for (const char* step :
       {"start as ada", "patience 30", "tap \"Map\"", "tap \"Town Square\"", "arrive", "advance 2", "tap Swing"})
    JourneyStep::Run(driver, step);
  driver.WaitUntil(
      [] {
        const Weak<PlayerAvatarController> avatar = PlayerInstancesController::CurrentPlayerAvatar();
        const Weak<PetController> pet = avatar ? avatar->GetPetController().As<PetController>() : nullptr;
        return pet && pet->GetState() == PetController::ControllerState::Mounted;
      },
      "the pet to sit on the swing");
  JourneyStep::Run(driver, "advance 1");
  Monkey monkey(driver, {});
  SandboxRun& run = SandboxRun::Of(driver);
  const PlxOID ada = run.PlayerId("ada");
  const PlxOID muffin = run.IdOf("items", "Berry Muffin");
  const int muffins = UnplacedInSandbox(run.Server(), ada, muffin);
  const double began = Clock::Monotonic().TotalSeconds();

  EXPECT_TRUE(monkey.GoAbout("sell")) << Text::Join("\n", monkey.Diary());
  EXPECT_LT(Clock::Monotonic().TotalSeconds() - began, 15) << Text::Join("\n", monkey.Diary());
  JourneyStep::Run(driver, "advance 2");
  EXPECT_LT(UnplacedInSandbox(run.Server(), ada, muffin), muffins);
  driver.Finish();
}

// Once the stall has sold the player all that it sells them, the errand buys at the shop beside it, from wherever the
// random taps left the pet: beside the stall or by the adoption centre, with the camera as it was, zoomed in close, or
// behind the pet, as the options can have it, which turns with the pet and looks away from the shop as it leaves the
// stall.
TEST(MonkeyTest, BuysNextDoorFromWhereverThePetIs) {
  const struct {
    const char* from;
    std::vector<const char*> before;
  } cases[] = {
      {"beside the stall", {}},
      {"by the adoption centre", {"walk to 21 23", "advance 1"}},
      {"with the camera behind the pet, which leaves the stall facing away from the shop",
       {"tap \"Options\"", "tap CameraMode", "tap Close in Options", "advance 2"}},
      {"zoomed in by the stall",
       {"tap ZoomButton", "drag ZoomSlider/Travel/Handle to 1270,150", "tap ZoomButton", "advance 2"}},
      {"zoomed in by the adoption centre",
       {"walk to 21 23", "advance 1", "tap ZoomButton", "drag ZoomSlider/Travel/Handle to 1270,150", "tap ZoomButton",
        "advance 2"}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.from);
    Driver driver({.name = "monkey-buys-next-door"});
    for (const char* step : {"start as ada", "patience 30", "tap \"Map\"", "tap \"Town Square\"", "arrive", "advance 2",
                             "tap GardenStall", "tap object \"Sunflower\" in Canvas"})
      JourneyStep::Run(driver, step);
    SandboxRun& run = SandboxRun::Of(driver);
    const PlxOID ada = run.PlayerId("ada");
    const PlxOID flower = run.IdOf("items", "Sunflower");
    const PlxOID bear = run.IdOf("items", "Teddy Bear");
    const int flowers = UnplacedInSandbox(run.Server(), ada, flower);
    for (int bought = 1; bought <= 3; ++bought) {
      JourneyStep::Run(driver, "tap \"Buy\" in Canvas");
      driver.WaitUntil([&] { return UnplacedInSandbox(run.Server(), ada, flower) == flowers + bought; },
                       "the sandbox to sell the flower");
      JourneyStep::Run(driver, "advance 1");
    }
    for (const char* step : {"tap GardenStall/Close", "advance 3"}) JourneyStep::Run(driver, step);
    for (const char* step : each.before) JourneyStep::Run(driver, step);
    Monkey monkey(driver, {});
    const int bears = UnplacedInSandbox(run.Server(), ada, bear);

    EXPECT_TRUE(monkey.GoAbout("buy")) << Text::Join("\n", monkey.Diary());
    JourneyStep::Run(driver, "advance 2");
    EXPECT_EQ(UnplacedInSandbox(run.Server(), ada, bear), bears + 1) << Text::Join("\n", monkey.Diary());
    driver.Finish();
  }
}

// From east of the arcade, the way to the stall passes the front of the arcade, whose door the pet goes in by when its
// body reaches the door's trigger: the errand walks the pet along the front, or along the road before it, and never by
// the arcade's side and back, from where no tap leads on.
TEST(MonkeyTest, BuysAtTheStallFromPastTheArcade) {
  const struct {
    const char* from;
    Vector3 at;
  } cases[] = {
      {"by the beach gate", {62.6f, 0, 31.2f}},
      {"at the arcade's front corner", {48.2f, 0, 30}},
      {"behind the arcade", {48.7f, 0, 37.7f}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.from);
    Driver driver({.name = "monkey-buys-past-the-arcade"});
    for (const char* step :
         {"start as ada", "patience 30", "tap \"Map\"", "tap \"Town Square\"", "arrive", "advance 2"})
      JourneyStep::Run(driver, step);
    PlayerInstancesController::CurrentPlayerAvatar()->GetPetController()->TeleportImmediately(each.at, Quaternion());
    JourneyStep::Run(driver, "advance 2");
    bool wentIn = false;
    driver.OnFrame([&] {
      for (const Weak<Scene>& scene : Scenes::Loaded()) wentIn = wentIn || (scene && scene->Name().Str() == "Arcade");
    });
    SandboxRun& run = SandboxRun::Of(driver);
    const PlxOID ada = run.PlayerId("ada");
    const PlxOID flower = run.IdOf("items", "Sunflower");
    const int flowers = UnplacedInSandbox(run.Server(), ada, flower);
    Monkey monkey(driver, {});

    EXPECT_TRUE(monkey.GoAbout("buy")) << Text::Join("\n", monkey.Diary());
    JourneyStep::Run(driver, "advance 2");
    EXPECT_EQ(UnplacedInSandbox(run.Server(), ada, flower), flowers + 1) << Text::Join("\n", monkey.Diary());
    EXPECT_FALSE(wentIn) << Text::Join("\n", monkey.Diary());
    driver.Finish();
  }
}

// A pet that a tap sent into the gate to the beach stands in it under the question whether to go there: the errand
// says not now, rather than go on to the beach, and buys in the town.
TEST(MonkeyTest, SaysNotNowToTheBeachGateBeforeBuying) {
  Driver driver({.name = "monkey-stays-in-the-town"});
  for (const char* step : {"start as ada", "patience 30", "tap \"Map\"", "tap \"Town Square\"", "arrive", "advance 2"})
    JourneyStep::Run(driver, step);
  PlayerInstancesController::CurrentPlayerAvatar()->GetPetController()->TeleportImmediately({55, 0, 24}, Quaternion());
  for (const char* step : {"advance 1", "walk to 55 27.6", "see \"Enter?\""}) JourneyStep::Run(driver, step);
  bool wentToTheBeach = false;
  driver.OnFrame([&] {
    for (const Weak<Scene>& scene : Scenes::Loaded())
      wentToTheBeach = wentToTheBeach || (scene && scene->Name().Str() == "Beach");
  });
  SandboxRun& run = SandboxRun::Of(driver);
  const PlxOID ada = run.PlayerId("ada");
  const PlxOID flower = run.IdOf("items", "Sunflower");
  const int flowers = UnplacedInSandbox(run.Server(), ada, flower);
  Monkey monkey(driver, {});

  EXPECT_TRUE(monkey.GoAbout("buy")) << Text::Join("\n", monkey.Diary());
  JourneyStep::Run(driver, "advance 2");
  EXPECT_EQ(UnplacedInSandbox(run.Server(), ada, flower), flowers + 1) << Text::Join("\n", monkey.Diary());
  EXPECT_FALSE(wentToTheBeach) << Text::Join("\n", monkey.Diary());
  driver.Finish();
}

// Once the muffins that the player began with are sold or eaten, the errand sells other food, and none that does not
// sell.
TEST(MonkeyTest, SellsOtherFoodOnceTheMuffinsAreGone) {
  Driver driver({.name = "monkey-sells-apples"});
  JourneyStep::Run(driver, "start");
  SandboxRun& run = SandboxRun::Of(driver);
  const PlxOID ada = run.PlayerId("ada");
  const PlxOID muffin = run.IdOf("items", "Berry Muffin");
  const PlxOID apple = run.IdOf("items", "Apple");
  run.Server().Transact([&] {
    run.Server().Saved().Of<sandbox::Inventory>(ada).items.RemoveAll(
        [&](const Ref<PlxPlayerItem>& item) { return item->itemID == muffin; });
  });
  for (const char* step :
       {"sandbox gives ada \"Prize Muffin\" 2", "sandbox gives ada \"Apple\" 3", "start as ada", "patience 30"})
    JourneyStep::Run(driver, step);
  Monkey monkey(driver, {});

  EXPECT_TRUE(monkey.GoAbout("sell")) << Text::Join("\n", monkey.Diary());
  JourneyStep::Run(driver, "advance 2");
  EXPECT_LT(UnplacedInSandbox(run.Server(), ada, apple), 3);
  driver.Finish();
}

// An errand that the world cannot serve as things stand is planned as a child would: with too few coins for buying,
// some food is sold first, and with no food to sell, a muffin is bought first; with neither, it is put off and
// nothing is bought or sold. Signed out, as a tap may leave it, it plans once it is in again and sees its coins. A
// stall that turns out to have sold the player all that it sells them sends it to plan again for the dearer shop beside
// it.
TEST(MonkeyTest, EarnsBeforeBuyingAndBuysFoodBeforeSelling) {
  const struct {
    const char* errand;
    int coins;
    bool muffins;
    bool served;
    int purchases;
    int sales;
    bool signedOut = false;
    bool soldOut = false;
  } cases[] = {
      {"buy", 20, true, true, 1, 2},  // two muffins for the 35 that a sunflower costs
      {"buy", 20, false, false, 0, 0},
      {"sell", 100, false, true, 1, 1},
      {"sell", 10, false, false, 0, 0},
      // signed out, when no coins show until it is in again
      {"buy", 20, true, true, 1, 2, true},
      {"buy", 20, false, false, 0, 0, true},
      // the stall sold out, found only there, and the 70 that a teddy bear costs next door
      {"buy", 50, true, true, 1, 2, false, true},
      {"buy", 50, false, false, 0, 0, false, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("{} with {} coins{}{}{}", each.errand, each.coins, each.muffins ? " and muffins" : "",
                             each.signedOut ? ", signed out" : "", each.soldOut ? ", the stall sold out" : ""));
    Driver driver({.name = "monkey-plans"});
    JourneyStep::Run(driver, "start");
    SandboxRun& run = SandboxRun::Of(driver);
    sandbox::Sandbox& server = run.Server();
    const PlxOID ada = run.PlayerId("ada");
    const PlxOID coins = run.IdOf("stats", "Coins");
    const PlxOID muffin = run.IdOf("items", "Berry Muffin");
    // The stall's three flowers are bought with the coins that they cost on top.
    const int flowers = each.soldOut ? 3 : 0;
    server.Transact([&] {
      sandbox::AddToStat(server, ada, coins,
                         each.coins + flowers * kSunflowerPrice - sandbox::StatLevel(server, ada, coins));
      if (!each.muffins) {
        server.Saved().Of<sandbox::Inventory>(ada).items.RemoveAll(
            [&](const Ref<PlxPlayerItem>& item) { return item->itemID == muffin; });
      }
    });
    for (const char* step : {"start as ada", "patience 30"}) JourneyStep::Run(driver, step);
    if (each.soldOut) {
      for (const char* step : {"tap \"Map\"", "tap \"Town Square\"", "arrive", "advance 2", "tap GardenStall",
                               "tap object \"Sunflower\" in Canvas"})
        JourneyStep::Run(driver, step);
      const PlxOID flower = run.IdOf("items", "Sunflower");
      const int before = UnplacedInSandbox(server, ada, flower);
      for (int bought = 1; bought <= flowers; ++bought) {
        JourneyStep::Run(driver, "tap \"Buy\" in Canvas");
        driver.WaitUntil([&] { return UnplacedInSandbox(server, ada, flower) == before + bought; },
                         "the sandbox to sell the flower");
        JourneyStep::Run(driver, "advance 1");
      }
      for (const char* step : {"tap GardenStall/Close", "advance 3"}) JourneyStep::Run(driver, step);
    }
    if (each.signedOut) {
      for (const char* step : {"log out", "see \"ada\""}) JourneyStep::Run(driver, step);
    }
    Monkey monkey(driver, {});
    const auto calls = [&](int type) { return server.CallCount(ServiceClass::UserServer, type); };
    const int purchases = calls(PlxUserMessageTypes::PURCHASE_ITEMS);
    const int sales = calls(PlxUserMessageTypes::SELL_ITEM);

    EXPECT_EQ(monkey.Serve(each.errand), each.served) << Text::Join("\n", monkey.Diary());
    JourneyStep::Run(driver, "advance 2");
    EXPECT_EQ(calls(PlxUserMessageTypes::PURCHASE_ITEMS) - purchases, each.purchases);
    EXPECT_EQ(calls(PlxUserMessageTypes::SELL_ITEM) - sales, each.sales);
    EXPECT_EQ(monkey.Reached().errandsPutOff.count(each.errand), each.served ? 0u : 1u);
    driver.Finish();
  }
}

// The dock turns to the new items a moment after a purchase or an award is answered, also over the food tab that
// selling has just chosen, and the new items can hold things that sell but are no food, such as a crown: the errand
// chooses the food tab again and sells a muffin, and nothing else.
TEST(MonkeyTest, SellsOnlyFoodWhenTheDockTurnsToTheNewItems) {
  Driver driver({.name = "monkey-sells-food"});
  for (const char* step : {"start as ada", "patience 30", "sandbox awards ada \"Little Crown\" 1", "advance 3"})
    JourneyStep::Run(driver, step);
  Monkey monkey(driver, {});
  SandboxRun& run = SandboxRun::Of(driver);
  const PlxOID ada = run.PlayerId("ada");
  const PlxOID muffin = run.IdOf("items", "Berry Muffin");
  const PlxOID crown = run.IdOf("items", "Little Crown");
  const int muffins = UnplacedInSandbox(run.Server(), ada, muffin);
  ASSERT_EQ(UnplacedInSandbox(run.Server(), ada, crown), 1);
  // Once the food tab shows, the dock turns away from it, as the answer to a purchase would turn it.
  bool turned = false;
  driver.OnFrame([&] {
    if (turned || !SceneObject::Find("SellPanel(Clone)")) return;
    const auto tiles = Target::Path("Berry Muffin").In("ItemDock").Objects();
    if (tiles.empty() || !tiles.front() || !tiles.front()->IsActive()) return;
    turned = true;
    FindInScene<ItemCategoriesController>()->ShowNewItems();
  });

  EXPECT_TRUE(monkey.GoAbout("sell")) << Text::Join("\n", monkey.Diary());
  JourneyStep::Run(driver, "advance 2");
  EXPECT_TRUE(turned);
  EXPECT_LT(UnplacedInSandbox(run.Server(), ada, muffin), muffins);
  EXPECT_EQ(UnplacedInSandbox(run.Server(), ada, crown), 1);
  driver.Finish();
}

// The ball toss is played by the door to its room from the garden, also from far off with the camera zoomed in so
// close that each tap takes the pet only a step, and with the zoom's slider left open over the door; and from the room
// itself, where a random tap on its floor or the end of the walk back leaves the pet, and where the wall with the door
// folds away for the view and takes no tap.
TEST(MonkeyTest, PlaysTheBallTossFromTheGardenAndFromItsRoom) {
  const struct {
    const char* from;
    std::vector<const char*> before;
  } cases[] = {
      {"the garden", {}},
      {"the back room", {"tap GenericDoor", "room 2 3 folds \"FrontLeft FrontRight\"", "advance 2"}},
      {"the garden by the road, with the camera zoomed in close",
       {"walk to 26 4", "advance 1", "tap ZoomButton", "drag ZoomSlider/Travel/Handle to 1270,150", "tap ZoomButton"}},
      {"the garden, with the zoom's slider open over the door", {"tap ZoomButton", "advance 1"}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.from);
    Driver driver({.name = "monkey-plays"});
    for (const char* step : {"start as ada", "patience 30", "advance 2"}) JourneyStep::Run(driver, step);
    Monkey monkey(driver, {});
    for (const char* step : each.before) JourneyStep::Run(driver, step);
    const sandbox::Sandbox& server = SandboxRun::Of(driver).Server();
    const int throws = server.CallCount(ServiceClass::UserServer, PlxUserMessageTypes::CHANGE_PLAYER_ITEM_STATE);

    EXPECT_TRUE(monkey.GoAbout("play")) << Text::Join("\n", monkey.Diary());
    JourneyStep::Run(driver, "advance 2");
    EXPECT_GE(server.CallCount(ServiceClass::UserServer, PlxUserMessageTypes::CHANGE_PLAYER_ITEM_STATE), throws + 2);
    driver.Finish();
  }
}

// A pet that walks onto the bubble ring joins the game there, and walking off again while it waits for players asks
// whether to leave it. A muffin is bought at the kiosk in front of the ring from the shop beyond it, whose way there
// goes round the ring, and from on the ring, which the errand leaves, game and all. So is a sunflower at the stall,
// whose panel comes up as the pet gets there, under the question.
TEST(MonkeyTest, StocksUpAndBuysFromBeyondTheBubbleRingAndFromOnIt) {
  const struct {
    const char* errand;
    const char* from;
    std::vector<const char*> before;
    bool joins;
  } cases[] = {
      {"stock up",
       "the shop beyond the ring",
       {"tap OddmentShop", "advance 2", "tap OddmentShop/Close", "advance 2"},
       false},
      {"stock up", "the ring", {"walk to 39.5 21.5", "see \"Waiting for players\"", "advance 1"}, true},
      {"buy", "the ring", {"walk to 39.5 21.5", "see \"Waiting for players\"", "advance 1"}, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("{} from {}", each.errand, each.from));
    Driver driver({.name = "monkey-stocks-up"});
    for (const char* step :
         {"start as ada", "patience 30", "tap \"Map\"", "tap \"Town Square\"", "arrive", "advance 2"})
      JourneyStep::Run(driver, step);
    for (const char* step : each.before) JourneyStep::Run(driver, step);
    Monkey monkey(driver, {});
    const sandbox::Sandbox& server = SandboxRun::Of(driver).Server();
    const auto calls = [&](int type) { return server.CallCount(ServiceClass::UserServer, type); };
    const int purchases = calls(PlxUserMessageTypes::PURCHASE_ITEMS);
    const int games = calls(PlxUserMessageTypes::CREATE_QUEST);
    const int left = calls(PlxUserMessageTypes::ABANDON_QUEST);

    EXPECT_TRUE(monkey.GoAbout(each.errand)) << Text::Join("\n", monkey.Diary());
    JourneyStep::Run(driver, "advance 2");
    EXPECT_EQ(calls(PlxUserMessageTypes::PURCHASE_ITEMS), purchases + 1);
    EXPECT_EQ(calls(PlxUserMessageTypes::CREATE_QUEST), games) << "the pet walked onto the ring";
    EXPECT_EQ(calls(PlxUserMessageTypes::ABANDON_QUEST), left + (each.joins ? 1 : 0));
    driver.Finish();
  }
}

// A map whose places the server refused shows none: the errand closes it and opens it again, which asks anew, as
// soon as the map has its answer rather than after the longest that the sandbox holds a call up. A move that the
// server refused leaves the pet at home under a message: the errand closes it and goes again.
TEST(MonkeyTest, TravelsWhenTheMapShowedNoPlacesOrTheMoveWasRefused) {
  for (const char* refused : {"GetPortals", "InitLocation"}) {
    SCOPED_TRACE(refused);
    Driver driver({.name = "monkey-travels"});
    for (const char* step : {"start as ada", "patience 30"}) JourneyStep::Run(driver, step);
    JourneyStep::Run(driver, fmt::format("sandbox refuses {}", refused));
    const Monkey::Options options;
    Monkey monkey(driver, options);
    const double began = Clock::Monotonic().TotalSeconds();

    EXPECT_TRUE(monkey.GoAbout("travel")) << Text::Join("\n", monkey.Diary());
    EXPECT_TRUE(Scenes::Find("Town"));
    EXPECT_LT(Clock::Monotonic().TotalSeconds() - began, options.longestDelay) << Text::Join("\n", monkey.Diary());
    driver.Finish();
  }
}

// A guide left waiting for the town square on the map, as one that a challenge's step began in the town when a tap
// closed the map before its places came, takes the pet there itself once the map shows them, which it looks for every
// tenth of a second: begun at each frame of that, the errand's tap comes first or the guide does. The server refuses
// the move: the errand closes the message and takes the way again.
TEST(MonkeyTest, TravelsWhenAWaitingGuideSetOffFirstAndTheMoveWasRefused) {
  int guideFirst = 0;
  for (int frames = 0; frames < 6; ++frames) {
    SCOPED_TRACE(fmt::format("begun {} frames after the guide", frames));
    Driver driver({.name = "monkey-travels-guided"});
    for (const char* step : {"start as ada", "patience 30", "sandbox refuses InitLocation"})
      JourneyStep::Run(driver, step);
    const auto townSquare = New<Destination>();
    townSquare->type = Destination::TYPE_GAME_OBJECT;
    townSquare->name = "Town Square";
    auto path = DestinationController::Path::Create();
    path.Add(townSquare);
    DestinationController::AddNewDestination(path, false);
    for (int frame = 0; frame < frames; ++frame) driver.Step();
    Monkey monkey(driver, Monkey::Options{});
    const double began = Clock::Monotonic().TotalSeconds();

    EXPECT_TRUE(monkey.GoAbout("travel")) << Text::Join("\n", monkey.Diary());
    EXPECT_TRUE(Scenes::Find("Town"));
    // Not held up by the driver's patience, 30 s here, with the map gone.
    EXPECT_LT(Clock::Monotonic().TotalSeconds() - began, 20) << Text::Join("\n", monkey.Diary());
    guideFirst += LinesWith(monkey.Diary(), "left the pet where it was");
    driver.Finish();
  }
  EXPECT_GT(guideFirst, 0) << "the guide never set off before the tap";
}

// A change of place is under way before its loading screen goes up, once the server has said where the place is; an
// errand that began meanwhile would start from the place being left.
TEST(MonkeyTest, HasNotArrivedWhileAChangeOfPlaceIsAskedFor) {
  Driver driver({.name = "monkey-arrives"});
  for (const char* step : {"patience 30", "start as ada"}) JourneyStep::Run(driver, step);
  ASSERT_TRUE(Monkey::HasArrived());
  for (const char* travel : {"visit ben", "tap \"Home\""}) {
    SCOPED_TRACE(travel);
    JourneyStep::Run(driver, travel);
    EXPECT_FALSE(Monkey::HasArrived());
    JourneyStep::Run(driver, "arrive");
    EXPECT_TRUE(Monkey::HasArrived());
  }
  driver.Finish();
}

// Signed out by a tap or started again after one quit the game, the monkey signs in once. While that sign-in is under
// way, also one that the sandbox holds up, the login screen still shows its fields but holds its button back, and the
// errand waits for the place rather than sign in over it.
TEST(MonkeyTest, SignsInOnceAfterATapSignedItOutOrQuitTheGame) {
  const struct {
    const char* name;
    std::vector<const char*> steps;
  } cases[] = {
      {"signed out", {"log out", "see \"ada\""}},
      {"signed out, the login held up", {"log out", "see \"ada\"", "sandbox delays Login for 6"}},
      {"started again, the login held up", {"restart", "sandbox delays Login for 6"}},
      // as a new player, whom the errand logs out first
      {"signed up as a new player", {"log out", "see \"ada\"", "tap \"I'm new!\"", "tap \"Cancel\"", "arrive"}},
      // whose way in and back the sandbox holds up, so that loading the home outlasts the steps before it
      {"asked for a birthday as a new player, the way in held up",
       {"log out", "see \"ada\"", "tap \"I'm new!\"", "sandbox delays InitLocation for 8",
        "sandbox delays GetMazeItems for 8", "sandbox delays InitLocation for 8", "sandbox delays GetMazeItems for 8"}},
      // with the list of years open over the birthday question, which lets no tap through to its buttons
      {"asked for a birthday, its list open",
       {"log out", "see \"ada\"", "tap \"I'm new!\"", "tap Lists/Year in SystemMessageManager"}},
  };
  for (const auto& [name, steps] : cases) {
    SCOPED_TRACE(name);
    Driver driver({.name = "monkey-signs-in"});
    for (const char* step : {"patience 30", "start as ada"}) JourneyStep::Run(driver, step);
    for (const char* step : steps) JourneyStep::Run(driver, step);
    Monkey monkey(driver, Monkey::Options{});
    const double began = Clock::Monotonic().TotalSeconds();

    EXPECT_TRUE(monkey.GoAbout("dress")) << Text::Join("\n", monkey.Diary());
    EXPECT_EQ(LinesWith(monkey.Diary(), "sign in again"), 1) << Text::Join("\n", monkey.Diary());
    EXPECT_EQ(LinesWith(monkey.Diary(), "could not"), 0) << Text::Join("\n", monkey.Diary());
    EXPECT_LT(Clock::Monotonic().TotalSeconds() - began, Monkey::kLongestStallSeconds)
        << Text::Join("\n", monkey.Diary());
    driver.Finish();
  }
}

// Quitting by the options signs out, brings the login screen and closes the game only once that screen has come. An
// errand that begins in between starts the game again when it closes, rather than wait for the login's button, which
// a game that is closing never gives.
TEST(MonkeyTest, StartsAgainWhenTheGameQuitsByTheOptionsAsAnErrandBegins) {
  Driver driver({.name = "monkey-quits"});
  for (const char* step : {"patience 30", "start as ada", "tap Menu/Options"}) JourneyStep::Run(driver, step);
  Player::Of(driver).Tap(Target::Path("Buttons/Quit").In("Options"));
  driver.WaitUntil(Arrival::IsAtLogin, "the login screen");
  ASSERT_FALSE(World::QuitRequested());
  Monkey monkey(driver, Monkey::Options{});
  const double began = Clock::Monotonic().TotalSeconds();

  EXPECT_TRUE(monkey.GoAbout("dress")) << Text::Join("\n", monkey.Diary());
  EXPECT_EQ(LinesWith(monkey.Diary(), "the game quit"), 1) << Text::Join("\n", monkey.Diary());
  EXPECT_LT(Clock::Monotonic().TotalSeconds() - began, Monkey::kLongestStallSeconds)
      << Text::Join("\n", monkey.Diary());
  driver.Finish();
}

// A sign-in that could not enter the place says so over the login screen, which holds its button back until the
// message has been answered: the errand answers it and signs in again, rather than wait for the button.
TEST(MonkeyTest, AnswersAMessageOverTheLoginScreen) {
  Driver driver({.name = "monkey-signs-in-again"});
  for (const char* step : {"patience 30", "start as ada", "log out", "see \"ada\"", "sandbox refuses InitLocation"})
    JourneyStep::Run(driver, step);
  Monkey monkey(driver, Monkey::Options{});
  const double began = Clock::Monotonic().TotalSeconds();

  EXPECT_TRUE(monkey.GoAbout("dress")) << Text::Join("\n", monkey.Diary());
  EXPECT_EQ(LinesWith(monkey.Diary(), "answer the message over the login"), 1) << Text::Join("\n", monkey.Diary());
  EXPECT_LT(Clock::Monotonic().TotalSeconds() - began, Monkey::kLongestLoadingSeconds)
      << Text::Join("\n", monkey.Diary());
  driver.Finish();
}

// What the game logs as a warning or an error goes in the diary at the simulated time it came, also from another
// thread, so that each can be followed to what the monkey did before; what it logs for information does not.
TEST(MonkeyTest, KeepsTheWarningsAndErrorsThatTheGameLogsInItsDiary) {
  Driver driver({.name = "monkey-logs"});
  for (const char* step : {"patience 30", "start as ada"}) JourneyStep::Run(driver, step);
  Monkey monkey(driver, {.secondsBetweenMishaps = 1e6f});
  Log::Info("a quiet remark");
  Log::Warning("a word of warning");
  std::thread([] { Log::Error("a fault on {}", "another thread"); }).join();
  JourneyStep::Run(driver, "advance 1");

  const std::vector<std::string>& diary = monkey.Diary();
  EXPECT_EQ(LinesWith(diary, "game logs warning: a word of warning"), 1) << Text::Join("\n", diary);
  EXPECT_EQ(LinesWith(diary, "game logs error: a fault on another thread"), 1) << Text::Join("\n", diary);
  EXPECT_EQ(LinesWith(diary, "a quiet remark"), 0) << Text::Join("\n", diary);
  driver.Finish();
}

// A game that goes still outside a loading screen, as one whose login never takes a sign-in while the server is away,
// fails the run once no errand has taken a step and no screen has changed for a minute, and not before.
TEST(MonkeyTest, FailsAGameThatStallsOutsideALoadingScreen) {
  Driver driver({.name = "monkey-stalls"});
  for (const char* step : {"patience 30", "start as ada", "sandbox goes down"}) JourneyStep::Run(driver, step);
  Monkey monkey(driver, {.secondsBetweenMishaps = 1e6f});
  const double began = Clock::Monotonic().TotalSeconds();

  try {
    monkey.Play(300);
    ADD_FAILURE() << "the stall went unnoticed\n" << Text::Join("\n", monkey.Diary());
  } catch (const JourneyError& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("no errand took a step and no screen of a place changed"));
    driver.Screenshot("stalled");
  }
  const double played = Clock::Monotonic().TotalSeconds() - began;
  EXPECT_GT(played, Monkey::kLongestStallSeconds);
  EXPECT_LT(played, 3 * Monkey::kLongestStallSeconds) << Text::Join("\n", monkey.Diary());
  driver.Finish();
}

// Each mishap that the sandbox is asked for meets a call before the next comes, or is let go. One planned for a call
// that only a login makes used to wait for the next login, and those of an hour of play refused, cut or held up one
// sign-in after another once the game was started again, for longer than a stall.
TEST(MonkeyTest, LetsGoAMishapThatNoCallMetBeforeTheNext) {
  Driver driver({.name = "monkey-mishaps"});
  for (const char* step : {"patience 30", "start as ada"}) JourneyStep::Run(driver, step);
  sandbox::Sandbox& server = SandboxRun::Of(driver).Server();
  Monkey monkey(driver, {.secondsBetweenMishaps = 5});
  size_t most = 0;
  driver.OnFrame([&] { most = std::max(most, server.PlannedMishaps()); });

  monkey.Play(120);
  EXPECT_LE(most, 1u) << Text::Join("\n", monkey.Diary());
  EXPECT_GT(server.PlannedRefusals(), 0) << Text::Join("\n", monkey.Diary());
  driver.Finish();
}

// A guide that a tap on a challenge's step began covers all but what it points at, the buttons that the errand needs
// too; it comes as the challenge's panel goes, which covers it for a moment. The errand waits for the guide and follows
// it first, also over the map of the rooms, whose way back it covers.
TEST(MonkeyTest, FollowsAGuideThatATapJustBeganBeforeAnErrand) {
  const struct {
    const char* name;
    std::vector<const char*> before;
  } cases[] = {
      {"over the home", {}},
      {"over the map of the rooms", {"tap \"Rooms\""}},
  };
  for (const auto& [name, before] : cases) {
    SCOPED_TRACE(name);
    Driver driver({.name = "monkey-guided"});
    for (const char* step : {"patience 30", "start as ada", "quest reports \"Garden Helper.Wave\" \"Do.Finish\"",
                             "quest is \"Garden Helper.Wave\" CLOSED", "tap \"Collect\""})
      JourneyStep::Run(driver, step);
    for (const char* step : before) JourneyStep::Run(driver, step);
    for (const char* step : {"tap Challenges/Show", "tap ChallengeTile", "tap Go/ShowMe"})
      JourneyStep::Run(driver, step);
    Monkey monkey(driver, Monkey::Options{});

    EXPECT_TRUE(monkey.GoAbout("dress")) << Text::Join("\n", monkey.Diary());
    EXPECT_EQ(LinesWith(monkey.Diary(), "follow the guide"), 2) << Text::Join("\n", monkey.Diary());
    driver.Finish();
  }
}

// A random tap while the home is edited may put the ball toss away: there is then nothing to play at, and the child
// puts off playing rather than look for it.
TEST(MonkeyTest, PutsOffPlayingOnceTheBallTossIsPutAway) {
  Driver driver({.name = "monkey-plays"});
  for (const char* step : {"patience 30", "start as ada"}) JourneyStep::Run(driver, step);
  Monkey monkey(driver, Monkey::Options{});
  ASSERT_TRUE(monkey.Serve("play")) << Text::Join("\n", monkey.Diary());
  for (const char* step : {"tap \"Edit\"", "tap BallToss", "tap PutAway", "tap \"Edit\"", "advance 2"})
    JourneyStep::Run(driver, step);

  EXPECT_FALSE(monkey.Serve("play")) << Text::Join("\n", monkey.Diary());
  const Monkey::Coverage reached = monkey.Reached();
  EXPECT_EQ(reached.errandsPutOff, (std::map<std::string, int>{{"play", 1}}));
  EXPECT_EQ(LinesWith(monkey.Diary(), "could not"), 0) << Text::Join("\n", monkey.Diary());
  driver.Finish();
}

// A guide to the town square whose map was closed before its places showed waits, hidden, for the next map, which it
// looks for a few times a second, and comes over it a moment after its places have come, also as the errand taps the
// town square: the errand follows the guide there. The errand begins at each frame of the guide's look.
TEST(MonkeyTest, TravelsByAGuideThatComesOverTheMapAsItsPlacesShow) {
  for (int frames = 0; frames < 6; ++frames) {
    SCOPED_TRACE(fmt::format("{} frames later", frames));
    Driver driver({.name = "monkey-guided-to-the-town"});
    for (const char* step : {"patience 10", "start as ada", "quest reports \"Garden Helper.Wave\" \"Do.Finish\"",
                             "quest is \"Garden Helper.Wave\" CLOSED", "tap \"Collect\"", "tap Challenges/Show",
                             "tap ChallengeTile", "tap Go/ShowMe", "tap TutorialPanel/InputLayer",
                             "tap Close in WorldMap", "advance 1", "see no TutorialPanel"}) {
      JourneyStep::Run(driver, step);
    }
    for (int frame = 0; frame < frames; ++frame) driver.Step();
    Monkey monkey(driver, Monkey::Options{});

    EXPECT_TRUE(monkey.GoAbout("travel")) << Text::Join("\n", monkey.Diary());
    EXPECT_TRUE(Scenes::Find("Town"));
    driver.Finish();
  }
}

// Taking the hat off again, when the sandbox refuses that as the monkey's own mishap asked, leaves it on: the errand
// counts as refused rather than as one that changed nothing.
TEST(MonkeyTest, CountsAnErrandThatAMishapRefusedAsRefused) {
  Driver driver({.name = "monkey-refused"});
  for (const char* step : {"patience 30", "start as ada"}) JourneyStep::Run(driver, step);
  Monkey monkey(driver, Monkey::Options{});
  ASSERT_TRUE(monkey.GoAbout("dress")) << Text::Join("\n", monkey.Diary());
  JourneyStep::Run(driver, "sandbox refuses RemoveOutfitItems");

  EXPECT_FALSE(monkey.GoAbout("dress")) << Text::Join("\n", monkey.Diary());
  const Monkey::Coverage reached = monkey.Reached();
  EXPECT_EQ(reached.errandsDone.at("dress"), 1);
  EXPECT_EQ(reached.errandsRefused, (std::map<std::string, int>{{"dress", 1}}));
  EXPECT_EQ(LinesWith(monkey.Diary(), "could not"), 0) << Text::Join("\n", monkey.Diary());

  EXPECT_TRUE(monkey.GoAbout("dress")) << Text::Join("\n", monkey.Diary());
  driver.Finish();
}

// The general store opens once the pet sits at the kiosk, whose seat the sandbox must reserve; refused, it leaves the
// pet standing beside the kiosk, and the errand taps the seat again.
TEST(MonkeyTest, TapsTheKioskAgainWhenItsSeatWasRefused) {
  Driver driver({.name = "monkey-sits-again"});
  for (const char* step : {"patience 30", "start as ada"}) JourneyStep::Run(driver, step);
  SandboxRun& run = SandboxRun::Of(driver);
  const PlxOID ada = run.PlayerId("ada");
  const PlxOID muffin = run.IdOf("items", "Berry Muffin");
  Monkey monkey(driver, Monkey::Options{});
  ASSERT_TRUE(monkey.GoAbout("travel")) << Text::Join("\n", monkey.Diary());
  const int muffins = UnplacedInSandbox(run.Server(), ada, muffin);
  JourneyStep::Run(driver, "sandbox refuses ReserveObject");

  EXPECT_TRUE(monkey.GoAbout("stock up")) << Text::Join("\n", monkey.Diary());
  JourneyStep::Run(driver, "advance 2");
  EXPECT_EQ(run.Server().PlannedRefusals(), 1);
  EXPECT_EQ(UnplacedInSandbox(run.Server(), ada, muffin), muffins + 1) << Text::Join("\n", monkey.Diary());
  driver.Finish();
}

// The characters of the town list their stores as it loads, and the town lists its characters; refused, either
// leaves the town without its stall until it loads again. The buying errand that finds no stall goes home and comes
// again.
TEST(MonkeyTest, ComesAgainWhenTheStallsListingWasRefused) {
  for (const auto& [name, type] : {std::pair("ListStores", PlxUserMessageTypes::LIST_STORES),
                                   std::pair("GetPlayerNpcs", PlxUserMessageTypes::GET_PLAYER_NPCS)}) {
    SCOPED_TRACE(name);
    Driver driver({.name = "monkey-no-stall"});
    for (const char* step : {"patience 30", "start as ada"}) JourneyStep::Run(driver, step);
    const sandbox::Sandbox& server = SandboxRun::Of(driver).Server();
    const auto listings = [&, type = type] { return server.CallCount(ServiceClass::UserServer, type); };
    Monkey monkey(driver, Monkey::Options{});
    const int before = listings();
    ASSERT_TRUE(monkey.GoAbout("travel")) << Text::Join("\n", monkey.Diary());
    JourneyStep::Run(driver, "advance 5");
    const int aVisit = listings() - before;
    ASSERT_GT(aVisit, 0);
    for (const char* step : {"tap \"Home\"", "arrive"}) JourneyStep::Run(driver, step);
    for (int each = 0; each < aVisit; ++each) JourneyStep::Run(driver, fmt::format("sandbox refuses {}", name));

    EXPECT_TRUE(monkey.GoAbout("buy")) << Text::Join("\n", monkey.Diary());
    EXPECT_EQ(LinesWith(monkey.Diary(), "whose listing was refused"), 1) << Text::Join("\n", monkey.Diary());
    EXPECT_EQ(server.PlannedRefusals(), aVisit);
    driver.Finish();
  }
}

TEST(MonkeyTest, PlaysAtRandomWhileTheSandboxMisbehaves) {
  const float seconds = SecondsAsked();
  for (const int64_t seed : SeedsAsked()) RunSeed(seed, seconds);
}

}  // namespace
}  // namespace pelluna
