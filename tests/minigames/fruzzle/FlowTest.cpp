#include <fmt/format.h>

#include "engine/audio/AudioMixer.h"
#include "engine/ui/UiRect.h"
#include "minigames/common/SoundSheduler.h"
#include "minigames/fruzzle/board/Berry.h"
#include "protocol/model/PlxOID.h"
#include "tests/minigames/fruzzle/support/FruzzleFixture.h"
#include "tools/driver/Target.h"

namespace pelluna::Fruzzle {
namespace {

TEST_F(FruzzleTest, TheTutorialTakesOnlyItsOwnChainsAndLeadsToLevelTwo) {
  Do(R"(screenshot menu
tap "Learn to Play"
see "Score 100 points in 7 moves"
advance 1
screenshot goal
see "Connect the berries to squish and clear them"
advance 1.2
screenshot tutorial)");
  Play({{4, 6}, {3, 6}, {2, 6}});
  Play({{1, 2}, {2, 2}, {3, 2}});
  EXPECT_EQ(game->puzzle.steps, 7);

  Play({{2, 6}, {3, 6}, {4, 6}});
  Do("see \"Nice Work!*\"");
  Play({{1, 2}, {2, 3}, {3, 3}, {3, 2}, {4, 2}});
  EXPECT_EQ(game->puzzle.scores, 12 + 22);
  Do("see no Finger");

  // The last move wins, with nothing left over for a bonus.
  game->puzzle.steps = 1;
  game->puzzle.levelPoints = 99;
  Play(FindChain());
  Do(R"(see "Level Complete"
see "Bonus + 0"
screenshot won
see "Score 200 points in 8 moves")");
  EXPECT_EQ(game->GetLevel(), 1);
  EXPECT_EQ(game->puzzle.lives, 3);
}

// The moves left are counted into the score, on the screen too, while the panel that names the bonus shows.
TEST_F(FruzzleTest, TheBonusForMovesLeftShowsInTheScoreWithItsPanel) {
  StartLevel(10);
  AwaitInput();
  game->puzzle.steps = 4;
  game->puzzle.levelPoints = game->puzzle.maxPoints - 1;
  Play(FindChain());
  Do("see \"Bonus + 30\"\npatience 0.5");
  Do(fmt::format("see \"Score {}\"", game->puzzle.scores));
}

TEST_F(FruzzleTest, TheBonusLessonClearsItsColumn) {
  Do("tap \"Easy\"\nsee \"Try a combo of 7+ berries!\"");
  Play({{0, 5}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {5, 7}});
  Do("see \"Use shining berries*\"\nscreenshot bonus");
  const Weak<SceneObject> bottom = game->ObjectAt({5, 8});
  Play({{5, 1}, {5, 2}, {5, 3}});
  EXPECT_FALSE(bottom);
  EXPECT_FALSE(game->puzzle.trainIsActive);
}

TEST_F(FruzzleTest, ThreeLossesEndTheGame) {
  StartLevel(10);
  for (int lives = 2; lives >= 0; --lives) {
    AwaitInput();
    game->puzzle.steps = 1;
    Play(FindChain());
    Do("see \"Out Of Moves\"");
    if (lives == 2) {
      // The loss names no bonus and shows no goal: the card ends a little below its message, with no empty band.
      Do("advance 0.5\nscreenshot lost");
      const auto card = Target::Path("Info/PointsPanel/Card").Sightings();
      const auto message = Target::Path("Info/Message").Sightings();
      ASSERT_EQ(card.size(), 1u);
      ASSERT_EQ(message.size(), 1u);
      // Areas are measured up from the bottom of the screen.
      EXPECT_LT(message[0].area.Min().y - card[0].area.Min().y, 48);
    }
    levels->CheckWinGame();
    EXPECT_EQ(game->puzzle.lives, lives);
    EXPECT_FALSE(game->IsGameOver());
  }
  driver.WaitUntil([this] { return game->IsGameOver(); }, "the game to end");
  EXPECT_EQ(game->GetExit(), GameView::LOSE_GAME);
  EXPECT_EQ(game->GetLevel(), 10);
}

// A loss gives up the panel's foot for its own showing only: the goal of the level played again has its picture there.
TEST_F(FruzzleTest, TheGoalAfterALossHasThePanelWhole) {
  StartLevel(10);
  const auto panel = UiRect::Of(SceneObject::Find("Info"));
  const float whole = panel->Size().y;
  AwaitInput();
  game->puzzle.steps = 1;
  Play(FindChain());
  Do("see \"Out Of Moves\"");
  EXPECT_LT(panel->Size().y, whole);
  Do("patience 10\nsee \"Score * points in * moves\"\nscreenshot goal-again");
  EXPECT_EQ(panel->Size().y, whole);
}

TEST_F(FruzzleTest, TheLastLevelLeadsToTheFinalScreen) {
  StartLevel(29);
  // The clock starts when the goal has faded; how it reads a minute is the kit's.
  Do("see \"0:01\"");
  levels->OnSkipButton();
  Do("see \"Bonus + 140\"\nsee \"You won!\"\nsee Flapping\nscreenshot final");
  // The theme that was to come back after the victory's jingle stays away from the final screen, which silenced it.
  const Weak<SoundSheduler> sounds = FindInScene<SoundSheduler>();
  for (int frame = 0; frame < 45; ++frame) {
    driver.Step();
    ASSERT_FALSE(sounds->IsSoundPlaying(kTheme)) << "frame " << frame;
  }
  Do("tap \"Next\"");
  driver.WaitUntil([this] { return game->IsGameOver(); }, "the game to end");
  EXPECT_EQ(game->GetScore({}), 140);
  EXPECT_EQ(game->GetLevel(), 30);
}

TEST_F(FruzzleTest, TheInstructionsReturnToTheMenuAndTheSettingsQuit) {
  Do(R"(tap "How to play"
see "Let the jam jars fall to the bottom."
advance 1
screenshot instructions
tap Close in Instructions
see no Instructions
tap "Settings"
tap Switch in Music
screenshot settings
tap "Quit game")");
  driver.WaitUntil([this] { return game->IsGameOver(); }, "the game to end");
  EXPECT_EQ(game->GetExit(), GameView::QUIT_GAME);
  Do("see no Black");
}

TEST_F(FruzzleTest, NoMenuIsLeftOverThePlayAfterHowToPlay) {
  Do(R"(tap "How to play"
see "Let the jam jars fall to the bottom."
tap Close in Instructions
see no Instructions
tap "Learn to Play"
see "Connect the berries to squish and clear them"
see no "Play"
see no "Learn to Play")");
}

TEST_F(FruzzleTest, TheSettingsHoldInPlayAndMutingEndsWithTheGame) {
  Do(R"(tap "Settings"
tap Switch in Music
tap Switch in Hints
tap "Learn to Play"
hear start
hear no theme
see no "Quit game")");
  EXPECT_FALSE(game->puzzle.trainIsActive);

  Do("tap Sound\ntap Sound\nhear theme\ntap Sound\nhear no theme");
  EXPECT_EQ(AudioMixer::ListenerVolume(), 0);
  DestroyNow(SceneObject::Find("Sounds"));
  EXPECT_EQ(AudioMixer::ListenerVolume(), 1);
}

}  // namespace
}  // namespace pelluna::Fruzzle
