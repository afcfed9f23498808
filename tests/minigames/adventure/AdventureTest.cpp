/*
 * Tests the rules of the adventure game on its model alone, with time handed in through Frame. A
 * game takes its levels first and is then started; a fall with lives left pauses it until Resume,
 * and EndGame or running out of levels settles how it ended. The tests follow lives, bonus, score
 * and the reported level along that path, and check the camera's fit to the screen separately.
 */
#include "minigames/adventure/model/Adventure.h"

#include <gtest/gtest.h>

namespace pelluna::PinselAdventure {
namespace {

// `bonus` is the number of seconds each level's time bonus starts from. With `levels` at 0 the
// list exists but has nothing to play.
LevelsData List(int lives, int levels, int bonus = 100) {
  LevelsData data;
  data.lives = lives;
  data.levels.resize(levels);
  for (LevelData& level : data.levels) {
    level.timeScoreBonus = bonus;
    level.platforms = {{"rock", 0}, {"finish", 6}};
  }
  return data;
}

TEST(AdventureTest, WithoutALevelListOrAPlayableLevelTheGameEndsAsQuit) {
  Adventure none;
  EXPECT_FALSE(none.StartGame());
  EXPECT_TRUE(none.Ended());
  EXPECT_EQ(none.exit, Adventure::QUIT_GAME);
  EXPECT_EQ(none.Level(), 0);

  Adventure empty;
  empty.SetLevels(List(3, 0));
  EXPECT_FALSE(empty.StartGame());
  EXPECT_EQ(empty.exit, Adventure::QUIT_GAME);
}

TEST(AdventureTest, EachFallWithLivesLeftCostsOneAndTheFallAfterTheLastEndsTheGame) {
  // With 0 lives the inner loop is skipped and the first fall ends the game. With 3, the falls
  // leave 2, 1 and 0 lives, and the fourth ends it.
  for (int lives : {0, 3}) {
    Adventure game;
    game.SetLevels(List(lives, 2));
    ASSERT_TRUE(game.StartGame());
    for (int fall = 0; fall < lives; ++fall) {
      ASSERT_EQ(game.InWater(), Adventure::Fall::Restart);
      // The counter is already one less while the restart's fade runs.
      EXPECT_EQ(game.lives, lives - fall - 1);
      EXPECT_TRUE(game.isGameLogicPaused);
      EXPECT_FALSE(game.inputEnabled);
      game.Resume();
      EXPECT_FALSE(game.firstJump);
      EXPECT_TRUE(game.inputEnabled);
    }
    EXPECT_EQ(game.InWater(), Adventure::Fall::GameOver);
    EXPECT_TRUE(game.EndGame(Adventure::LOSE_GAME));
    EXPECT_EQ(game.Level(), 0);
  }
}

TEST(AdventureTest, TheBonusRunsDownOnlyWhilePlayingAndPaysTwicePerSecondLeft) {
  Adventure game;
  game.SetLevels(List(3, 2, 20));
  ASSERT_TRUE(game.StartGame());
  EXPECT_FLOAT_EQ(*game.BonusLeft(), 1);
  // 20 - 7.3 leaves 12.7 seconds, shown as a share of the full 20. An empty result turns into -1,
  // so it fails the check.
  EXPECT_NEAR(game.Frame(7.3f).value_or(-1), 12.7f / 20, 1e-5f);
  EXPECT_FLOAT_EQ(game.time, 7.3f);
  EXPECT_NEAR(*game.BonusLeft(), 12.7f / 20, 1e-5f);
  game.InWater();
  EXPECT_FALSE(game.Frame(5)) << "paused";
  EXPECT_FLOAT_EQ(game.time, 7.3f);
  game.Resume();
  game.AddScore(10);
  // 12.7 seconds left pay 2 * 12.7 = 25.4, given as a whole 25; with the 10 added before, the
  // score is 35.
  EXPECT_EQ(game.FinishLevel(), 25);
  EXPECT_EQ(game.score, 35);

  // The frame that runs the bonus out shows the slider full; then the bonus stays 0 for the level and the slider is
  // told nothing more.
  ASSERT_TRUE(game.NextLevel());
  EXPECT_EQ(game.Frame(30), 0.0f);
  // The frame of 30 seconds is longer than the new level's bonus of 20, which stops at 0 and does
  // not go negative.
  EXPECT_EQ(game.bonusTime, 0);
  EXPECT_FALSE(game.BonusLeft());
  EXPECT_FALSE(game.Frame(1));
  EXPECT_EQ(game.FinishLevel(), 0);
}

TEST(AdventureTest, WinningReportsTheNumberOfLevelsAndLosingTheLevelReached) {
  Adventure won;
  won.SetLevels(List(3, 5));
  ASSERT_TRUE(won.StartGame());
  // Four moves lead from the first level to the fifth; the next call finds no more levels and wins
  // the game.
  for (int level = 1; level < 5; ++level) ASSERT_TRUE(won.NextLevel());
  EXPECT_FALSE(won.NextLevel());
  EXPECT_EQ(won.exit, Adventure::WIN_GAME);
  EXPECT_EQ(won.Level(), 5);

  Adventure lost;
  lost.SetLevels(List(0, 5));
  lost.StartGame();
  lost.NextLevel();
  lost.NextLevel();
  lost.InWater();
  lost.EndGame(Adventure::LOSE_GAME);
  // The level reached is counted from 0, so two moves on from the start give 2. With no lives, the
  // single fall was already the last.
  EXPECT_EQ(lost.Level(), 2);
}

TEST(AdventureTest, OnceEndedALateFadeChangesNothing) {
  Adventure game;
  game.SetLevels(List(3, 3));
  game.StartGame();
  EXPECT_EQ(game.InWater(), Adventure::Fall::Restart);
  EXPECT_TRUE(game.EndGame(Adventure::QUIT_GAME));
  // The restart's fade ends after the quit: play does not start again under the end screen.
  game.Resume();
  EXPECT_FALSE(game.NextLevel());
  EXPECT_FALSE(game.StartGame());
  // The first EndGame decides: a later one returns false and leaves `exit` as it was.
  EXPECT_FALSE(game.EndGame(Adventure::LOSE_GAME));
  EXPECT_EQ(game.exit, Adventure::QUIT_GAME);
  EXPECT_FALSE(game.inputEnabled);
  EXPECT_TRUE(game.isGameLogicPaused);
  EXPECT_EQ(game.Level(), 0);
}

TEST(AdventureTest, TheCameraWidensItsViewOnNarrowScreens) {
  struct Case {
    float width, height, fov, offset;
  };
  // Only the ratio of width to height counts. From 16:9 upwards the view is 60 degrees with offset
  // 5, and from 4:3 downwards it stays at 75 and 4.2, even for a screen taller than wide.
  for (const Case& c :
       std::vector<Case>{{1920, 1080, 60, 5}, {2560, 1080, 60, 5}, {1024, 768, 75, 4.2f}, {500, 800, 75, 4.2f}}) {
    const Adventure::Fit fit = Adventure::FitScreen(c.width, c.height);
    EXPECT_NEAR(fit.fieldOfView, c.fov, 1e-4f) << c.width;
    EXPECT_NEAR(fit.offsetX, c.offset, 1e-4f) << c.width;
  }
  // Halfway between the two ratios both values are halfway too: (60 + 75) / 2 = 67.5 and (5 + 4.2)
  // / 2 = 4.6.
  const Adventure::Fit half = Adventure::FitScreen((16.0f / 9 + 4.0f / 3) / 2, 1);
  EXPECT_NEAR(half.fieldOfView, 67.5f, 1e-3f);
  EXPECT_NEAR(half.offsetX, 4.6f, 1e-3f);
}

}  // namespace
}  // namespace pelluna::PinselAdventure
