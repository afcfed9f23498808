/*
 * Takes the loading canvas through its progress calls and watches when it announces its end and
 * goes, then checks random spawn points and the spreading of rocks in the mine. The fixture
 * finishes the load itself, so a test adds only the entries or blockers that should hold the
 * screen longer. Time passes where a test runs frames or seconds.
 */
#include <gtest/gtest.h>

#include "client/session/SessionContext.h"
#include "client/shell/loaders/LoadingScreenManager.h"
#include "client/shell/places/MineSceneController.h"
#include "client/shell/places/SpawnPoints.h"
#include "core/math/Random.h"
#include "engine/render/Graphics.h"
#include "protocol/bus/NotificationService.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/content/TestContent.h"

namespace pelluna {
namespace {

class LoadingScreen : public testing::Test {
 protected:
  void SetUp() override {
    Spawn<SessionContext>();
    screen = content.Instantiate("from: UI/Controls/LoadingCanvas")->GetComponent<LoadingScreenManager>();
    NotificationService<bool>::AddListener("LoadingScreenFinished", {kNoOwner, [this] { ++announcements; }});
    // The load is registered first and then both its download and its progress go to 1. With
    // nothing added after this, the screen goes by itself within three seconds.
    screen->InitPreLoadProgress("Town", LoadingScreenManager::kLoadingScene);
    screen->DownloadAssetProgress("Town", 1, false);
    screen->UpdateProgress("Town", 1);
  }

  TestContent content;
  // Weak, so it turns false once the screen has gone, which the tests take as the sign that it
  // closed.
  Weak<LoadingScreenManager> screen;
  int announcements = 0;
};

TEST_F(LoadingScreen, WaitsForTheLastOfManyEntriesAndThenForItsBlockers) {
  for (int i = 0; i < 200; ++i) screen->InitPostLoadProgress(std::to_string(i), LoadingScreenManager::kLoadingYards);
  // Starts at 1, so the entry registered first is the one left open, and it alone holds the screen
  // for 15 seconds.
  for (int i = 1; i < 200; ++i) screen->UpdatePostLoad(std::to_string(i));
  RunSeconds(15);
  ASSERT_TRUE(screen);

  // Must be in place before the last entry completes, or nothing would hold the screen after that.
  screen->AddProgressBlocker("intro");
  EXPECT_THROW(screen->AddProgressBlocker("intro"), InvalidOperationError);
  screen->UpdatePostLoad("0");
  RunSeconds(5);
  EXPECT_EQ(announcements, 0);
  screen->RemoveProgressBlocker("intro");
  RunFrames(4);
  EXPECT_EQ(announcements, 1);
  EXPECT_FALSE(screen);
}

TEST_F(LoadingScreen, GivesUpOnAPetAfterTenQuietSeconds) {
  screen->InitPostLoadProgress("stray", LoadingScreenManager::kLoadingPets);
  // Still up after 10 seconds and gone by 12, which leaves two seconds for giving up and closing
  // together.
  RunSeconds(10);
  EXPECT_TRUE(screen);
  RunSeconds(2);
  EXPECT_FALSE(screen);
}

TEST_F(LoadingScreen, HidesThePlaceBehindItUntilItHasGone) {
  content.Instantiate("{tag: MainCamera, position: [0, 0, -10], Camera: }");
  // Boxes fill five columns by four rows in front of the camera: number 7 lands at x = 0, y = -1.
  for (int i = 0; i < 20; ++i) {
    content.Instantiate("{position: [" + std::to_string(i % 5 - 2) + ", " + std::to_string(i / 5 - 2) +
                        ", 0], model: {box: 0.5}, material: {shader: Unlit, color: 00ff00}}");
  }
  const auto callsOfAFrame = [] {
    Graphics::DrawFrame();
    return Graphics::Statistics().drawCalls;
  };
  RunFrames();
  const int ofTheScreen = callsOfAFrame();
  RunSeconds(3);
  ASSERT_FALSE(screen);
  // The screen's own draw calls have gone by now, so a higher count means that the boxes were not
  // drawn behind it.
  EXPECT_GT(callsOfAFrame(), ofTheScreen);
}

TEST(SpawnPoints, TheMiddleOfThreeActivePointsComesTwiceAsOften) {
  TestContent content;
  const auto points =
      content.Instantiate("{SpawnPoints: , /A: {/B: }, /Off: {active: false}, /C: }")->GetComponent<SpawnPoints>();
  Random::Shared().Seed(1);
  std::map<std::string, int> draws;
  for (int i = 0; i < 4000; ++i) ++draws[points->GetRandomSpawnPoint()->Name().Str()];
  EXPECT_EQ(draws.size(), 3u);
  // In the order A, B, C the middle one has half the chance, 2000 of 4000. The fixed seed makes
  // the draws repeatable, and three names mean that the inactive point never came up.
  EXPECT_NEAR(draws["B"], 2000, 120);
}

TEST(MineSceneController, PutsOneRockOnAsManyPointsAsItCan) {
  TestContent content;
  for (const char* rock : {"resources/Mine/MineableRock1.yaml", "resources/Mine/MineableRock2.yaml"})
    content.Add(rock, "tag: Rock");
  for (const auto& [points, rocks] : {std::pair(50, 40), std::pair(7, 7)}) {
    const auto mine = content.Instantiate(
        fmt::format("{{MineSceneController: {{MiningPointsRoot: .}}, /P$n: {{each: {}}}}}", points));
    mine->Send("PopulateMiningPoints");
    // Counts points with exactly one child, so a doubled rock would lower the result. Of 50 points
    // 40 get a rock, while 7 points all do.
    EXPECT_EQ(List(mine->Children()).Count([](const auto& point) { return point->ChildCount() == 1; }), rocks);
  }
}

}  // namespace
}  // namespace pelluna
