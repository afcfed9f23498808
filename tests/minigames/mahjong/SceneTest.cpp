// The real mahjong scene, hosted by a fake host and played through its tiles' buttons.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/math/Random.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "engine/ui/pointer/PointerTrigger.h"
#include "minigames/mahjong/view/GameController.h"
#include "minigames/mahjong/view/PointsLabel.h"
#include "tests/engine/scene/support/Frames.h"
#include "tests/minigames/support/FakeGameHost.h"
#include "tools/content/TestContent.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyStep.h"

namespace pelluna::Mahjong {
namespace {

class MahjongScene : public testing::Test {
 protected:
  MahjongScene()
      : driver({.name = std::string("mahjong-") + testing::UnitTest::GetInstance()->current_test_info()->name(),
                .frameSeconds = Driver::kSceneTestFrame}) {
    Random::Shared().Seed(7);
    Scenes::LoadNow(sources.MakeTemplate("{from: /delivered/scenes/mahjong/Mahjong}"));
    driver.Step();
    game = FindInScene<GameController>();
    host->Start(*game);
    RunFrames(2);
  }

  void Click(const Piece& piece) {
    const Weak<SceneObject> tile = game->TileOf(piece);
    ASSERT_TRUE(tile && tile->IsActive());
    tile->GetComponent<PointerTrigger>()->OnPointerDown(New<PointerEvent>());
    RunFrames(1);
  }

  Board& board() { return game->game.board; }

  TestContent sources;
  Driver driver;
  const Ref<FakeGameHost> host = New<FakeGameHost>();
  Weak<GameController> game;
};

TEST_F(MahjongScene, ABlockedTileRefusesAPairBurstsUndoPutsItBackAndAHintFollowsTheIdleTime) {
  ASSERT_TRUE(game);
  JourneyStep::Run(driver, "see \"Choose a game\"");
  game->SelectQuickMode();
  RunFrames(2);
  EXPECT_GT(game->game.Timer(), 299);  // the quick mode's five minutes, running
  ASSERT_EQ(board().GetCountTiles(), 72);
  JourneyStep::Run(driver, "see \"Tiles 72\"");
  // Every tile of the board is shown.
  int shown = 0;
  for (const auto& piece : board().AllPieces()) shown += game->TileOf(*piece) && game->TileOf(*piece)->IsActive();
  EXPECT_EQ(shown, 72);

  // The arcade journey taps this one: left and right of it lie tiles, on any deal, and nothing lies on it, so that
  // the camera's ray reaches it.
  const Piece* blocked = board().GetBlockAt(2, 1, 0);
  ASSERT_TRUE(blocked);
  EXPECT_FALSE(blocked->isRemovable());
  EXPECT_EQ(blocked->neighborSet.topCount, 0);
  EXPECT_EQ(game->TileOf(*blocked)->Name(), "tile[4,2,0]");
  Click(*blocked);
  EXPECT_EQ(board().FirstSelected(), nullptr);

  ASSERT_TRUE(board().FindHint(false));
  Piece* a = board().Hints().obj1;
  Piece* b = board().Hints().obj2;
  Click(*a);
  EXPECT_EQ(board().FirstSelected(), a);
  const Weak<SceneObject> body = game->TileOf(*a)->FindChild("Body");
  const Vector3 whole = body->Position();
  Click(*b);
  EXPECT_EQ(board().GetCountTiles(), 70);
  EXPECT_GT(game->game.Record().score, 0);
  // The pair bursts: its parts fly and fall into the table, and presses no longer reach it.
  JourneyStep::Run(driver, "see \"Tiles 70\"");
  JourneyStep::Run(driver, "advance 0.3");
  EXPECT_TRUE(game->TileOf(*a)->IsActive());
  EXPECT_GT(Vector3::Distance(body->Position(), whole), 0.1f);
  EXPECT_FALSE(game->TileOf(*a)->GetComponent<BoxCollider>()->IsEnabled());
  JourneyStep::Run(driver, "screenshot burst");
  // The pair's points float up from it, three for an ordinary quick pair, and go after two seconds.
  const Weak<PointsLabel> points = FindInScene<PointsLabel>();
  ASSERT_TRUE(points);
  EXPECT_EQ(points->GetComponent<Label>()->Text(), String("3"));
  // They are drawn after the interface, so that they rise in front of the counters rather than behind them.
  const Weak<SceneObject> interfaceCamera = SceneObject::Find("UI Camera");
  ASSERT_TRUE(interfaceCamera);
  const auto viewers = points->GetComponent<Canvas>()->Viewers();
  ASSERT_FALSE(viewers.empty());
  for (const Weak<Camera>& viewer : viewers) EXPECT_GT(viewer->depth, interfaceCamera->GetComponent<Camera>()->depth);

  // Taken back while the parts still fly, the tiles stand whole again, and the second that runs out hides nothing.
  game->UndoTile();
  RunFrames(1);
  EXPECT_EQ(board().GetCountTiles(), 72);
  EXPECT_EQ(game->game.Record().score, 0);
  EXPECT_TRUE(game->TileOf(*a)->IsActive() && game->TileOf(*b)->IsActive());
  EXPECT_LT(Vector3::Distance(body->Position(), whole), 0.001f);
  EXPECT_TRUE(game->TileOf(*a)->GetComponent<BoxCollider>()->IsEnabled());
  JourneyStep::Run(driver, "advance 1");
  EXPECT_TRUE(game->TileOf(*a)->IsActive());
  JourneyStep::Run(driver, "advance 0.8");
  EXPECT_FALSE(FindInScene<PointsLabel>());

  JourneyStep::Run(driver, "advance 11");
  int hinted = 0;
  for (const Piece* piece : board().Pieces()) hinted += piece->hint;
  EXPECT_EQ(hinted, 2);
  JourneyStep::Run(driver, "see HintA");
  JourneyStep::Run(driver, "see HintB");
  JourneyStep::Run(driver, "screenshot hint");

  // Left alone, a burst pair is gone a second later.
  Piece& c = *board().Hints().obj1;
  Piece& d = *board().Hints().obj2;
  Click(c);
  Click(d);
  JourneyStep::Run(driver, "see no HintA");
  JourneyStep::Run(driver, "see no HintB");
  JourneyStep::Run(driver, "advance 1.1");
  EXPECT_FALSE(game->TileOf(c)->IsActive());
  EXPECT_FALSE(game->TileOf(d)->IsActive());

  // The next hint comes ten idle seconds after that pair; its markers pulse, and at the end of their pulse
  // the pair is no longer hinted.
  JourneyStep::Run(driver, "advance 10");
  ASSERT_TRUE(board().Hints().found());
  // The markers pulse, and at the end of their pulse the pair is no longer hinted.
  const Weak<SceneObject> marker = game->TileOf(*board().Hints().obj1)->FindChild("HintA");
  ASSERT_TRUE(marker);
  float largest = 1;
  for (int frame = 0; frame < 60 && marker->IsActive(); ++frame, RunFrames(1))
    largest = std::max(largest, marker->LocalScale().x);
  EXPECT_GT(largest, 1.05f) << "the marker does not pulse";
  RunSeconds(3.1f);
  EXPECT_FALSE(marker->IsActive());
  hinted = 0;
  for (const Piece* piece : board().Pieces()) hinted += piece->hint;
  EXPECT_EQ(hinted, 0);
}

TEST_F(MahjongScene, ClearingTheBoardByItsHintsLaysOutLevelTwo) {
  game->game.board.random.Seed(2);  // a deal that its hints clear
  game->SelectQuickMode();
  RunFrames(2);
  for (int pair = 0; pair < 200 && !game->game.levelComplete && !game->game.GameHasEnded; ++pair) {
    if (!board().FindHint(false)) {
      JourneyStep::Run(driver, "advance 1.5");  // the board deals its faces anew
      continue;
    }
    Piece& a = *board().Hints().obj1;
    Piece& b = *board().Hints().obj2;
    Click(a);
    Click(b);
  }
  ASSERT_TRUE(game->game.levelComplete);
  JourneyStep::Run(driver, "see LevelComplete");
  JourneyStep::Run(driver, "advance 2.5");
  JourneyStep::Run(driver, "see \"Level 2\"");
  JourneyStep::Run(driver, "see \"Tiles 72\"");
  JourneyStep::Run(driver, "screenshot level-2");
  int shown = 0;
  for (const auto& piece : board().AllPieces()) shown += game->TileOf(*piece) && game->TileOf(*piece)->IsActive();
  EXPECT_EQ(shown, 72);
}

TEST_F(MahjongScene, TheMenusShowOneAtATimeAndHowToPlayAlwaysOpensOnItsFirstPage) {
  JourneyStep::Run(driver, "see \"Choose a game\"");
  JourneyStep::Run(driver, "tap Help");
  JourneyStep::Run(driver, "see no \"Choose a game\"");
  JourneyStep::Run(driver, "see Page1");
  JourneyStep::Run(driver, "tap Next");
  JourneyStep::Run(driver, "see Page2");
  JourneyStep::Run(driver, "see no Page1");
  JourneyStep::Run(driver, "screenshot how-to-play");
  JourneyStep::Run(driver, "tap Done");
  JourneyStep::Run(driver, "see Begin");
  JourneyStep::Run(driver, "see no Page2");
  JourneyStep::Run(driver, "tap HowTo");
  JourneyStep::Run(driver, "see Page1");
  JourneyStep::Run(driver, "see no Page2");
  JourneyStep::Run(driver, "tap Done");
  JourneyStep::Run(driver, "tap Begin");
  JourneyStep::Run(driver, "tap Quick");
  JourneyStep::Run(driver, "see \"Tiles 72\"");
  JourneyStep::Run(driver, "see no Begin");
  JourneyStep::Run(driver, "see no \"Choose a game\"");
  EXPECT_TRUE(game->game.gameIsStart);
}

TEST_F(MahjongScene, TheHintSwitchStopsHintsForTheLevelsThatFollowAndTheMusicSwitchSilencesTheMusic) {
  game->SelectQuickMode();
  RunFrames(2);
  JourneyStep::Run(driver, "tap Hint");
  EXPECT_FALSE(board().enableHint);
  JourneyStep::Run(driver, "advance 11");
  JourneyStep::Run(driver, "see no HintA");
  JourneyStep::Run(driver, "tap Hint");
  EXPECT_TRUE(board().enableHint);
  JourneyStep::Run(driver, "advance 11");
  JourneyStep::Run(driver, "see HintA");

  // The switch silences the music, and the board that follows keeps it silent.
  const Weak<AudioSource> music =
      FindInScene<SoundSheduler>()->Object()->FindChild("Music")->GetComponent<AudioSource>();
  const auto heard = [&] { return music->IsPlaying() && music->Volume() > 0; };
  ASSERT_TRUE(SoundSheduler::MusicEnabled());
  EXPECT_TRUE(heard());
  JourneyStep::Run(driver, "tap MusicSwitch");
  EXPECT_FALSE(SoundSheduler::MusicEnabled());
  JourneyStep::Run(driver, "advance 2.5");
  EXPECT_FALSE(heard());
  game->game.StartGame(kModeQuick);
  RunFrames(2);
  EXPECT_FALSE(heard());
  JourneyStep::Run(driver, "tap MusicSwitch");
  EXPECT_TRUE(SoundSheduler::MusicEnabled());
  RunFrames(1);
  EXPECT_TRUE(heard());
}

// Each mode deals its own rows of faces, the target mode's up to face 44: every tile shows its own face's picture.
TEST_F(MahjongScene, EveryModeShowsEachTileWithThePictureOfItsFace) {
  for (const std::string& mode : {kModeClassic, kModeTarget, kModeQuick}) {
    SCOPED_TRACE(mode);
    game->game.StartGame(mode);
    RunFrames(1);
    std::map<const Sprite*, int> faceOf;
    for (const auto& piece : board().AllPieces()) {
      const Weak<SceneObject> tile = game->TileOf(*piece);
      ASSERT_TRUE(tile);
      const Sprite* picture = tile->FindChild("Face")->GetComponent<SpriteRenderer>()->sprite.Get();
      ASSERT_NE(picture, nullptr) << "face " << piece->imageNum;
      const auto [at, added] = faceOf.emplace(picture, piece->imageNum);
      EXPECT_EQ(at->second, piece->imageNum) << "two faces share a picture";
    }
    EXPECT_EQ(faceOf.size(), board().AllPieces().size() / 4);
    JourneyStep::Run(driver, "screenshot " + mode);
  }
}

// The last seconds of each level's clock tick, also those that the level before ticked at.
TEST_F(MahjongScene, EveryLevelWarnsOfItsLastSeconds) {
  game->SelectQuickMode();
  RunFrames(2);
  GameEvents& menu = game->game.events;
  menu.SetTimer(0, 5);
  JourneyStep::Run(driver, "hear sound9");
  JourneyStep::Run(driver, "hear no sound9");
  // The board was cleared then, and the next level's clock has started again from the full time.
  RunFrames(2);
  menu.SetTimer(0, 5);
  JourneyStep::Run(driver, "hear sound9");
}

// A board on which no pair can be freed: the auto-shuffle dialog says so for a second, and when no deal frees a pair
// either, the no-more-moves dialog follows and the game ends two seconds later.
TEST_F(MahjongScene, AStuckBoardShowsItsDialogsInTurnAndThenEnds) {
  game->SelectQuickMode();
  RunFrames(2);
  int face = 100;
  for (Piece* piece : board().Pieces()) piece->imageNum = face++;
  board().Shuffle();
  board().noMoves = false;
  JourneyStep::Run(driver, "see \"No pairs left: shuffling!\"");
  JourneyStep::Run(driver, "see no Undo");
  JourneyStep::Run(driver, "see no Shuffle");
  JourneyStep::Run(driver, "camera shows all of \"No pairs left: shuffling!\"");
  JourneyStep::Run(driver, "screenshot auto-shuffle");
  JourneyStep::Run(driver, "see \"No more moves!\"");
  JourneyStep::Run(driver, "see no \"No pairs left: shuffling!\"");
  JourneyStep::Run(driver, "screenshot no-more-moves");
  EXPECT_TRUE(host->reports.empty());
  JourneyStep::Run(driver, "advance 2.1");
  EXPECT_EQ(host->reports.size(), 1u);
}

TEST_F(MahjongScene, QuittingReportsOnceWithScoreLevelAndExitZero) {
  game->SelectClassicMode();
  RunFrames(2);
  ASSERT_TRUE(board().FindHint(false));
  Click(*board().Hints().obj1);
  Click(*board().Hints().obj2);
  const int score = game->game.Record().score;
  EXPECT_GT(score, 0);
  EXPECT_GT(Physics::Gravity().z, 9);  // the parts of burst tiles fall into the table
  // The pair's points are still rising when the child quits.
  ASSERT_TRUE(FindInScene<PointsLabel>());
  game->QuitGame();
  game->QuitGame();
  EXPECT_EQ(Physics::Gravity().y, Physics::kDefaultGravity.y);
  EXPECT_EQ(Physics::Gravity().z, 0);
  RunFrames(2);
  // They are drawn after every canvas: left alive, they would float over the end screen.
  EXPECT_FALSE(FindInScene<PointsLabel>(Inactive::Include));
  ASSERT_EQ(host->reports.size(), 1u);
  EXPECT_EQ(host->reports[0], (FakeGameHost::Sent{score, 1, 0, 0}));
  EXPECT_EQ(host->endScreens.size(), 1u);
}

}  // namespace
}  // namespace pelluna::Mahjong
