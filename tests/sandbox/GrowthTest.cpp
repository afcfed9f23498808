#include <gtest/gtest.h>

#include "core/system/Files.h"
#include "core/system/TemporaryFolder.h"
#include "core/time/Clock.h"
#include "protocol/messages/commands/pets/PlxGrowAvatarSvc.h"
#include "protocol/messages/commands/quests/PlxAcceptQuestSvc.h"
#include "protocol/messages/commands/quests/PlxAddQuestItemSvc.h"
#include "protocol/messages/commands/quests/PlxCreateQuestSvc.h"
#include "protocol/messages/commands/quests/PlxStartQuestSvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerAvatarsSvc.h"
#include "protocol/messages/world/pushes/PlxChangeObjectNotify.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/quests/PlxPlayerQuest.h"
#include "protocol/model/quests/PlxSpawnedItem.h"
#include "sandbox/ScriptedPlayer.h"
#include "sandbox/domains/players/Pets.h"
#include "tests/sandbox/support/SmallWorld.h"

namespace pelluna::sandbox {
namespace {

// A baby with most of its growing to do, one that has nearly filled its bonus meter, and the crib's care.
constexpr const char* kWorld = R"(
species:
  Cub: {babyTasks: 30, kidTasks: 3}
items:
  Crib Bottle: {}
  Crib Nap: {}
starters:
  gia:
    pets:
      Tom: {species: Cat}
      Bud: {species: Cub, stage: 2, babyTasks: 4}
    homes: Cottage
quests:
  Cub Crib: {species: Cub, repeats: always, goals: [{item: Crib Bottle, count: 999}]}
)";

struct GrowthTest : testing::Test {
  GrowthTest() {
    gia.SignIn("gia", kTestPassword);
    baby = sandbox.Saved().Of<Pets>(gia.Id()).pets.Find([](const auto& pet) { return pet->name == "Bud"; });
    quest = IdOf(sandbox, "quests", "Cub Crib");
    instance = gia.Call<PlxCreateQuestSvc>(quest, PlxOID(), std::nullopt, gia.Pet(), false,
                                           PlxCreateQuestSvc::DEFAULT_SORT_TYPE)
                   ->playerQuest->oid;
    gia.Call<PlxAcceptQuestSvc>(instance, quest, PlxOID(), false);
    gia.Call<PlxStartQuestSvc>(instance, quest, PlxOID(), List<Ref<PlxSpawnedItem>>());
    gia.TakePushes<PlxChangeObjectNotify>();
  }

  static Settings WithBaby(const TemporaryFolder& folder) {
    Files::CreateFolder(folder.PathOf("world"));
    Files::WriteText(folder.PathOf("world/growth.yaml"), kWorld);
    Settings settings = SmallWorld();
    settings.worldFolders.push_back(folder.PathOf("world"));
    return settings;
  }

  /// Cares for the baby at its crib, and gives what the pushes told of it.
  Map<String, String> Care(const char* item = "Crib Bottle") {
    gia.Call<PlxAddQuestItemSvc>(instance, quest, PlxOID(), IdOf(sandbox, "items", item), gia.Encrypt("1"), "", nullptr,
                                 0, baby->oid, false);
    Map<String, String> told;
    steps.clear();
    for (const auto& push : gia.TakePushes<PlxChangeObjectNotify>()) {
      EXPECT_EQ(push->instanceID, baby->oid);
      steps.push_back(push->state.Get("BabyTasks", push->state.Get("KidTasks")));
      for (const auto& [key, value] : push->state) told[key] = value;
    }
    return told;
  }
  /// The baby as its owner reads it.
  Ref<PlxPlayerAvatar> Read() {
    return gia.Call<PlxGetPlayerAvatarsSvc>(gia.Id(), PlxOID(), List<PlxOID>{baby->oid})->avatars[0];
  }

  ManualClock clock{DateTime(2024, 6, 1, 9)};
  TemporaryFolder folder;
  Sandbox sandbox{WithBaby(folder)};
  ScriptedPlayer gia{sandbox};
  Ref<PlxPlayerAvatar> baby;  // as the sandbox keeps it
  std::vector<String> steps;  // the baby's tasks as each push of the last care told them
  PlxOID quest, instance;
};

TEST_F(GrowthTest, AYoungPetHasItsBonusAndEachCareEarnsATaskAndAGrowthPoint) {
  EXPECT_TRUE(Read()->bonusAvailable);
  const auto told = Care();
  EXPECT_EQ(told.Get("BabyTasks"), "5");
  EXPECT_EQ(told.Get("GrowthPoints"), "1");
  EXPECT_EQ(told.Get("BonusAvailable"), "true");
  EXPECT_EQ(baby->babyTasks, 5);
  EXPECT_EQ(baby->growthPoints, 1);

  // What the crib's quest does not count earns nothing.
  EXPECT_TRUE(Care("Crib Nap").IsEmpty());
  EXPECT_EQ(Read()->growthPoints, 1);

  // A grown pet has no bonus; the others do not have one by what they are.
  const auto pets = gia.Call<PlxGetPlayerAvatarsSvc>(gia.Id(), PlxOID(), List<PlxOID>())->avatars;
  EXPECT_FALSE(pets.Find([](const auto& pet) { return pet->name == "Tom"; })->bonusAvailable);
}

TEST_F(GrowthTest, FillingTheBonusMeterIsATaskMoreAndTheBonusComesBackTheNextDay) {
  for (int care = 1; care < 15; ++care) Care();
  ASSERT_EQ(baby->babyTasks, 18);
  ASSERT_EQ(baby->growthPoints, 14);

  // The fifteenth point comes round the meter: two tasks for one care, and no bonus for the rest of the day. The
  // task more comes on its own after the care's, as the baby's growth meter counts it, so that it rises from 18.
  auto told = Care();
  EXPECT_EQ(told.Get("BabyTasks"), "20");
  EXPECT_EQ(told.Get("GrowthPoints"), "15");
  EXPECT_EQ(told.Get("BonusAvailable"), "false");
  EXPECT_EQ(steps, (std::vector<String>{"19", "20"}));
  told = Care();
  EXPECT_EQ(told.Get("BabyTasks"), "21");
  EXPECT_EQ(steps, (std::vector<String>{"21"}));
  EXPECT_FALSE(told.Contains("GrowthPoints"));
  EXPECT_FALSE(Read()->bonusAvailable);

  clock.AdvanceSeconds(16 * 3600);  // past midnight
  EXPECT_TRUE(Read()->bonusAvailable);
  told = Care();
  EXPECT_EQ(told.Get("GrowthPoints"), "16");
  EXPECT_EQ(told.Get("BonusAvailable"), "true");
}

TEST_F(GrowthTest, TheBonusEndsWithTheGrowingAndAGrownUpStageStartsAgain) {
  baby->babyTasks = 29;
  const auto told = Care();
  EXPECT_EQ(told.Get("BabyTasks"), "30");
  EXPECT_EQ(told.Get("BonusAvailable"), "false") << "a baby that has all its tasks has nothing to earn";
  EXPECT_TRUE(Care().IsEmpty());
  EXPECT_EQ(baby->growthPoints, 1);

  // As a kid it grows anew, bonus and all; grown up, it has no bonus.
  gia.Call<PlxGrowAvatarSvc>(baby->oid, false);
  auto pushed = gia.TakePushes<PlxChangeObjectNotify>();
  ASSERT_EQ(pushed.Count(), 1);
  EXPECT_EQ(pushed[0]->state.Get("GrowthPoints"), "0");
  EXPECT_EQ(pushed[0]->state.Get("BonusAvailable"), "true");
  // A kid's meter shows its tasks as they come: a full bonus meter's task comes with the care's.
  baby->growthPoints = 14;
  EXPECT_EQ(Care().Get("KidTasks"), "2");
  EXPECT_EQ(steps, (std::vector<String>{"2"}));
  baby->kidTasks = 3;
  gia.Call<PlxGrowAvatarSvc>(baby->oid, false);
  pushed = gia.TakePushes<PlxChangeObjectNotify>();
  ASSERT_EQ(pushed.Count(), 1);
  EXPECT_EQ(pushed[0]->state.Get("BonusAvailable"), "false");
}

}  // namespace
}  // namespace pelluna::sandbox
