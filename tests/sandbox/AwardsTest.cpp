/*
 * Plays quests through a scripted player in a sandbox and checks what they pay and how the awards
 * are described. The fixture writes a small world and a manifest of delivered files into a
 * temporary folder, builds the sandbox from them and signs the player in. A quest is created,
 * accepted and started in that order, and the instance id from the first answer goes into each
 * later call. Awards then come either with the close or with a single event, and the player's
 * statistics are read back to confirm them.
 */
#include <gtest/gtest.h>

#include "core/system/Files.h"
#include "core/system/TemporaryFolder.h"
#include "protocol/messages/commands/quests/PlxAcceptQuestSvc.h"
#include "protocol/messages/commands/quests/PlxAddEventSvc.h"
#include "protocol/messages/commands/quests/PlxCloseQuestSvc.h"
#include "protocol/messages/commands/quests/PlxCreateQuestSvc.h"
#include "protocol/messages/commands/quests/PlxStartQuestSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleCountSvc.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"
#include "protocol/model/quests/PlxPlayerQuest.h"
#include "protocol/model/quests/PlxSpawnedItem.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxAssetContainer.h"
#include "sandbox/ScriptedPlayer.h"
#include "sandbox/domains/players/Stats.h"
#include "tests/sandbox/support/SmallWorld.h"

namespace pelluna::sandbox {
namespace {

// Statistics that a quest pays: one whose currency has its pictures, one with pictures of its own and a currency
// without any, and one with neither.
constexpr const char* kWorld = R"(
stats:
  Gems: {value: POINTS}
  Stars: {value: SCHOOLRIBON, assets: [stats/Star.svg]}
  Shine: {value: LEVEL}
currencies:
  Gem Coins: {stat: Gems, assets: [stats/Gem.svg, stats/Gem.json]}
  Star Coins: {stat: Stars}
quests:
  Prize Day: {zone: Town, awards: [{stat: Gems, count: 3}, {stat: Stars, count: 2}, {stat: Shine, count: 1}]}
  Fortune: {zone: Town, harvests: 1, events: {Do.Harvest: [{stat: Gems, count: 5}]}}
)";

// Maps the file names used in the world above to delivered files. The ids differ from the names,
// so the tests can tell that an asset was looked up here and not just copied.
constexpr const char* kManifest = R"({
  "stats/Gem.svg": {"id": "Gem-1.png", "name": "Gem", "kind": "png", "size": 10},
  "stats/Gem.json": {"id": "Gem-2.json", "name": "GemText", "kind": "json", "size": 20},
  "stats/Star.svg": {"id": "Star-3.png", "name": "Star", "kind": "png", "size": 30}
})";

struct AwardsTest : testing::Test {
  AwardsTest() { ada.SignIn("ada", kTestPassword); }

  // Static because it runs while the fixture's members are still being initialized; it may use
  // only the folder passed in.
  static Settings WithStats(const TemporaryFolder& folder) {
    Files::CreateFolder(folder.PathOf("world"));
    Files::WriteText(folder.PathOf("world/stats.yaml"), kWorld);
    Files::WriteText(folder.PathOf("manifest.json"), kManifest);
    Settings settings = SmallWorld();
    // Added to the folders of the small world, so its zones, such as Town, remain available to the
    // quests above.
    settings.worldFolders.push_back(folder.PathOf("world"));
    settings.deliveredFolder = folder.Path();
    return settings;
  }

  // Leaves the quest started and open, for tests that send events of their own.
  PlxOID Begin(PlxOID quest) {
    const PlxOID instance = ada.Call<PlxCreateQuestSvc>(quest, PlxOID(), std::nullopt, ada.Pet(), false,
                                                        PlxCreateQuestSvc::DEFAULT_SORT_TYPE)
                                ->playerQuest->oid;
    ada.Call<PlxAcceptQuestSvc>(instance, quest, PlxOID(), false);
    ada.Call<PlxStartQuestSvc>(instance, quest, PlxOID(), List<Ref<PlxSpawnedItem>>());
    return instance;
  }

  /// Plays the quest through to its close, and gives what the close awarded.
  List<Ref<PlxQuestAwardElement>> Close(const char* questName) {
    const PlxOID quest = IdOf(sandbox, "quests", questName);
    const PlxOID instance = ada.Call<PlxCreateQuestSvc>(quest, PlxOID(), std::nullopt, ada.Pet(), false,
                                                        PlxCreateQuestSvc::DEFAULT_SORT_TYPE)
                                ->playerQuest->oid;
    ada.Call<PlxAcceptQuestSvc>(instance, quest, PlxOID(), false);
    ada.Call<PlxStartQuestSvc>(instance, quest, PlxOID(), List<Ref<PlxSpawnedItem>>());
    // The finishing event has to be reported before the close. Its name and its value travel
    // encrypted, as the player's client would send them.
    ada.Call<PlxAddEventSvc>(ada.Encrypt("Do.Finish"), quest, instance, quest, List<PlxOID>(), List<String>(), true,
                             ada.Encrypt("1"), false);
    return ada.Call<PlxCloseQuestSvc>(instance, quest, PlxOID())->awardSet;
  }

  int Level(const char* stat) {
    int level = 0;
    // The level is read inside a transaction and carried out through the captured variable.
    sandbox.Transact([&] { level = StatLevel(sandbox, ada.Id(), IdOf(sandbox, "stats", stat)); });
    return level;
  }

  // The order of these three members matters: the sandbox is built from files in the folder, and
  // the player from the sandbox. They are destroyed in reverse, so the folder outlasts both.
  TemporaryFolder delivered;
  Sandbox sandbox{WithStats(delivered)};
  ScriptedPlayer ada{sandbox};
};

/// The names of the files that an element's assets come from, in the order of their kinds.
List<String> FilesOf(const Ref<PlxQuestAwardElement>& element) {
  List<String> files;
  // An element without pictures may lack the asset or just its map; both give an empty list.
  if (!element->asset || !element->asset->assetMap) return files;
  for (const auto& [kind, assets] : element->asset->assetMap) {
    for (const auto& asset : assets) files.Add(asset->cdnId);
  }
  return files;
}

// A statistic's award pays its amount into the player's statistic, and its element names the statistic, with no item,
// and carries the pictures and text of its currency, or its own when the currency has none, under the statistic's id.
TEST_F(AwardsTest, AStatisticsAwardPaysItsAmountAndCarriesTheAssetsOfItsCurrencyOrItsOwn) {
  const auto awards = Close("Prize Day");
  ASSERT_EQ(awards.Count(), 3);
  const struct {
    const char* stat;
    int count;
    List<String> files;
  } expected[] = {
      {"Gems", 3, {"Gem-2.json", "Gem-1.png"}},
      {"Stars", 2, {"Star-3.png"}},
      {"Shine", 1, {}},
  };
  // The awards are expected in the order in which the quest lists them.
  for (int i = 0; i < 3; ++i) {
    const auto& [stat, count, files] = expected[i];
    SCOPED_TRACE(stat);
    const Ref<PlxQuestAwardElement>& element = awards[i];
    EXPECT_EQ(element->oid, IdOf(sandbox, "stats", stat));
    EXPECT_EQ(element->objectType, PlxZqObjectTypes::STATS_TYPE);
    EXPECT_EQ(element->delta, count);
    EXPECT_FALSE(element->playerItem);
    // The level equals the amount paid only because the player starts with none of these
    // statistics.
    EXPECT_EQ(Level(stat), count);
    auto found = FilesOf(element);
    found.Sort();
    // The expected entry is const, so a clone is sorted. Sorting both sides leaves the order of
    // the kinds out of the comparison.
    auto wanted = files.Clone();
    wanted.Sort();
    EXPECT_EQ(found, wanted);
    // Shine has no pictures of its own or through a currency, so its element may come without an
    // asset.
    if (element->asset) EXPECT_EQ(element->asset->oid, IdOf(sandbox, "stats", stat));
  }
}

TEST_F(AwardsTest, AQuestThatHandsSomethingOutDoesSoAsOftenAsItAllows) {
  // This quest allows one harvest, and a harvest pays 5 Gems at once, without waiting for the
  // close.
  const PlxOID quest = IdOf(sandbox, "quests", "Fortune");
  const PlxOID instance = Begin(quest);
  // Asks how many harvests are left, not how many were made: 1 before the first and 0 after it.
  const auto harvests = [&] {
    return ada.Call<PlxGetRuleCountSvc>(instance, quest, PlxOID(), "Harvest", PlxOID(), false)->count;
  };
  const auto harvest = [&] {
    return ada.Call<PlxAddEventSvc>(ada.Encrypt("Do.Harvest"), quest, instance, quest, List<PlxOID>(), List<String>(),
                                    true, ada.Encrypt("1"), false);
  };
  EXPECT_EQ(harvests(), 1);
  EXPECT_EQ(harvest()->questAwardElements.Count(), 1);
  EXPECT_EQ(Level("Gems"), 5);
  EXPECT_EQ(harvests(), 0);
  // With none left the event is refused as a whole, and the Gems stay at 5 instead of rising to
  // 10.
  EXPECT_THROW(harvest(), Refusal);
  EXPECT_EQ(Level("Gems"), 5);
}

}  // namespace
}  // namespace pelluna::sandbox
