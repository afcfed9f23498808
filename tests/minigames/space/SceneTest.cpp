// The space hop's scene as the frame hosts it: the hero's landings and bottles come from its 2D contacts.

#include <gtest/gtest.h>

#include "client/shell/loaders/LoadingScreenManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Scenes.h"
#include "minigames/space/Space.h"
#include "protocol/bus/NotificationService.h"
#include "tests/engine/scene/support/Frames.h"
#include "tests/minigames/space/Bot.h"
#include "tests/minigames/support/FakeGameHost.h"
#include "tools/content/TestContent.h"

namespace pelluna::StarPlunder {
namespace {

class SpaceScene : public testing::Test {
 protected:
  SpaceScene() {
    Scenes::LoadNow(content.MakeTemplate("{from: /delivered/scenes/space/Space}"));
    space = FindInScene<Space>(Inactive::Include);
    host->Start(*space);
    space->StartGame();
    RunFrames(1);
  }
  ~SpaceScene() override { StoredSettings::DeleteAll(); }

  static Weak<AudioSource> Source(const char* name) {
    return SceneObject::Find(std::string("Sounds/") + name)->GetComponent<AudioSource>();
  }
  static Weak<AudioSource> Music() { return Source("Music"); }

  TestContent content;
  const Ref<FakeGameHost> host = New<FakeGameHost>();
  Weak<Space> space;
};

TEST_F(SpaceScene, TheHeroLandsAndCollectsByHisContactsAndFallsAtTheEnd) {
  SpaceRun& run = space->Run();
  ASSERT_FALSE(run.findsContacts);
  Bot bot(run);
  bot.CountLandings();
  for (int frame = 0; frame < 60 * 300 && run.InGame(); ++frame) {
    if (bot.Taps(8)) run.Tap();
    RunFrames(1);
  }
  EXPECT_GE(bot.landings, 8);
  EXPECT_GT(run.CountBottle(), 5);
  EXPECT_FALSE(run.InGame());
  RunSeconds(1.1f);
  ASSERT_EQ(host->reports.size(), 1u);
  EXPECT_EQ(host->reports[0].exit, 1);
  EXPECT_EQ(host->reports[0].score, run.Score());
}

TEST_F(SpaceScene, TheGuidedStartShowsUntilTheFifthPlanetAndNotOnLaterStarts) {
  SpaceRun& run = space->Run();
  const Weak<SceneObject> help = SceneObject::Find("Hud/Help");
  ASSERT_TRUE(run.ShowHelp());
  EXPECT_TRUE(help->IsActiveSelf());
  Bot bot(run);
  bot.CountLandings();
  for (int frame = 0; frame < 60 * 120 && run.CurrentIndex() < 4 && run.InGame(); ++frame) {
    if (bot.Taps(10)) run.Tap();
    RunFrames(1);
  }
  ASSERT_EQ(run.CurrentIndex(), 4);
  EXPECT_FALSE(run.ShowHelp());
  EXPECT_EQ(StoredSettings::GetInt("needHelp", 1), 0);
  EXPECT_TRUE(help->IsActiveSelf());
  RunSeconds(1.1f);
  EXPECT_FALSE(help->IsActiveSelf());
  space->Quit();
  RunFrames(2);
  space->StartGame();
  EXPECT_FALSE(run.ShowHelp());
  EXPECT_FALSE(help->IsActiveSelf());
}

// The route's configuration comes from the quest once the loading screen is gone; one that is missing or cannot be
// read leaves the built-in one, and the game starts all the same.
TEST(SpaceConfiguration, TheQuestsConfigurationDrivesTheRouteAndABadOneGivesWayToTheBuiltInOne) {
  std::string own = ChainJsonDataNew::BuiltInText();
  const std::string first = R"("level": [0, 0, 1, 0, 1, 2, 1, 2, 3])";
  ASSERT_NE(own.find(first), std::string::npos);
  own.replace(own.find(first), first.size(), R"("level": [1, 1, 1, 0, 1, 2, 1, 2, 3])");
  const struct {
    std::optional<std::string> text;
    int firstLevel;
  } cases[] = {{own, 1}, {std::nullopt, 0}, {"{\"levels\": 7", 0}};
  for (const auto& each : cases) {
    TestContent content;
    Scenes::LoadNow(content.MakeTemplate("{from: /delivered/scenes/space/Space}"));
    const Weak<Space> space = FindInScene<Space>(Inactive::Include);
    const Ref<FakeGameHost> host = New<FakeGameHost>();
    host->configuration = each.text;
    host->Start(*space);
    NotificationService<bool>::Notify(LoadingScreenManager::kLoadingScreenFinished, true);
    RunSeconds(0.3f);
    ASSERT_TRUE(space->Run().InGame());
    EXPECT_EQ(space->Run().Generator().levels().front(), each.firstLevel);
    space->Quit();
    RunFrames(2);
    World::Reset();
    StoredSettings::DeleteAll();
  }
}

TEST_F(SpaceScene, ItemsCarryCirclesOfTheirSettingsRadius) {
  const auto& chain = *space->Run().items()[0];
  int bottles = 0;
  for (const Weak<SceneObject>& each : SceneObject::Find("Route")->Children()) {
    const auto circle = each->GetComponent<CircleCollider2D>();
    ASSERT_TRUE(circle);
    if (circle->IsTrigger()) ++bottles;
  }
  EXPECT_GT(bottles, 0);
  // The first planet is scaled to its size, so its circle reaches its setting's radius in the world.
  const Bounds bounds = SceneObject::Find("Route")->Children().front()->GetComponent<CircleCollider2D>()->GetBounds();
  EXPECT_NEAR(bounds.Size().x / 2, chain.gravity->radius() / 50, 1e-3f);
}

TEST_F(SpaceScene, TheHeroGreetsASecondAfterTheStartAndTheMusicFollowsASecondLater) {
  RunSeconds(0.8f);
  EXPECT_FALSE(Source("VoiceHowdee")->IsPlaying());
  EXPECT_FALSE(Music()->IsPlaying());
  RunSeconds(0.4f);
  EXPECT_TRUE(Source("VoiceHowdee")->IsPlaying());
  EXPECT_FALSE(Music()->IsPlaying());
  RunSeconds(1);
  EXPECT_TRUE(Music()->IsPlaying());
}

TEST_F(SpaceScene, TheGameplayMusicFadesOutAtTheEndAndPlaysAgainOnTheNextStart) {
  RunSeconds(2.2f);
  ASSERT_TRUE(Music()->IsPlaying());
  space->Quit();
  RunSeconds(2.5f);
  ASSERT_EQ(host->reports.size(), 1u);
  EXPECT_EQ(Music()->Volume(), 0);
  space->StartGame();
  RunSeconds(2.2f);
  EXPECT_TRUE(Music()->IsPlaying());
  EXPECT_GT(Music()->Volume(), 0);
}

TEST_F(SpaceScene, AGameThatEndsBeforeItsMusicIsDueStaysQuiet) {
  RunSeconds(0.5f);
  space->Quit();
  RunSeconds(3);
  EXPECT_FALSE(Source("VoiceHowdee")->IsPlaying());
  EXPECT_FALSE(Music()->IsPlaying());
}

TEST_F(SpaceScene, TheHeroCriesOutAtTheEndAndTheEndScreenComesASecondLaterWithItsTune) {
  RunSeconds(0.5f);
  space->Quit();
  RunFrames(1);
  EXPECT_TRUE(Source("VoiceDeath")->IsPlaying());
  RunSeconds(0.8f);
  EXPECT_TRUE(host->reports.empty());
  EXPECT_TRUE(host->endScreens.empty());
  EXPECT_FALSE(Source("Window")->IsPlaying());
  RunSeconds(0.4f);
  ASSERT_EQ(host->reports.size(), 1u);
  EXPECT_EQ(host->endScreens.size(), 1u);
  EXPECT_TRUE(Source("Window")->IsPlaying());
  EXPECT_TRUE(Source("MusicScore")->IsPlaying());
}

}  // namespace
}  // namespace pelluna::StarPlunder
