// The game as a player reaches it: through the arcade, its quest and the loader.

#include "sandbox/domains/quests/Journal.h"
#include "tests/minigames/fruzzle/FruzzleFixture.h"
#include "tools/driver/SandboxRun.h"

namespace pelluna::Fruzzle {
namespace {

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
  Do("patience 30\nstart as ada\nplay Fruzzle\ntap \"Challenging\"");
  FindGame();
  driver.Advance(1);
  for (int loss = 0; loss < 3; ++loss) {
    AwaitInput();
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
  driver.Finish();
}

}  // namespace
}  // namespace pelluna::Fruzzle
