// The game as a player reaches it: through the arcade, its quest and the loader.

#include "sandbox/domains/quests/Journal.h"
#include "tests/minigames/fruzzle/FruzzleFixture.h"
#include "tools/driver/SandboxRun.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/mounts/MountPlayer.h"
#include "world/characters/players/PlayerInstancesController.h"

namespace pelluna::Fruzzle {
namespace {

// Drives the whole way from the town to the arcade cabinet, through two plays of the game and back
// to standing. Do runs scripted steps on screen, MakeAMove plays on the board itself, and Reported
// reads from the sandbox's saved journal what arrived there. The steps build on each other, so
// their order matters.
class FruzzleInArcade : public FruzzleTest {
 protected:
  /// What the sandbox holds of the last report.
  int Reported(const char* item) {
    SandboxRun& run = SandboxRun::Of(driver);
    const auto& journal = run.Server().Saved().Of<sandbox::Journal>(run.PlayerId("ada"));
    return journal.OfQuest(run.IdOf("quests", "Fruzzle"))->Quantity(run.IdOf("items", item));
  }

  /// Pops three berries, for 24 points.
  void MakeAMove() {
    AwaitInput();
    Play(FindChain());
  }
};

TEST_F(FruzzleInArcade, ThreeLossesAreReportedOnceAndPaidAndAReplayReportsAgain) {
  Do(R"(patience 30
start as ada
tap "Map"
tap "Town Square"
see scene Town
arrive
screenshot outside
tap ArcadeOutside/Front
see scene Arcade
arrive
tap Cabinet2/Stool
see "Game of the Day"
play Fruzzle
tap "Challenging")");
  FindGame();
  driver.Advance(1);
  for (int loss = 0; loss < 3; ++loss) {
    AwaitInput();
    // With one step left, the next move ends the round. Three rounds of 24 points make the 72
    // expected below.
    game->steps = 1;
    MakeAMove();
  }
  Do(R"(see "Game Over"
see "72"
see "4 / 5"
see "New best!"
screenshot end
sandbox received AddQuestItem 4
sandbox stat ada Coins 507)");
  EXPECT_EQ(Reported("Game.Score"), 72);
  EXPECT_EQ(Reported("Game.Level"), 10);
  EXPECT_EQ(Reported("Game.ExitFlag"), GameView::LOSE_GAME);

  // The received count goes from 4 to 8, so the replay sends its own report, and quitting replaces
  // the exit flag of the loss.
  Do(R"(tap "Play again"
game begins
tap "Settings"
tap "Quit game"
see "4 / 5"
sandbox received AddQuestItem 8
tap "Exit"
see "507"
tap GameOfTheDay
see "4 / 5 Plays Left.")");
  EXPECT_EQ(Reported("Game.ExitFlag"), GameView::QUIT_GAME);
  // The avatar must still sit at the cabinet it started from, and gets up only once both panels
  // are closed.
  const auto seat = PlayerInstancesController::CurrentPlayerAvatar()->GetMountingScript();
  ASSERT_TRUE(seat);
  EXPECT_EQ(seat->Object()->Parent()->Name(), "Cabinet2");

  Do("tap Close in GameInfoPanel\ntap Close in ArcadeUI\nadvance 2\nscreenshot up");
  EXPECT_FALSE(PlayerInstancesController::CurrentPlayerAvatar()->GetMountingScript());
  driver.Finish();
}

}  // namespace
}  // namespace pelluna::Fruzzle
