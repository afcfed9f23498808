// Leaving a race that has ended, against a host that answers at once.

#include <gtest/gtest.h>

#include "minigames/buttonsmash/ButtonGameController.h"
#include "minigames/frame/GameEndStateObject.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"
#include "tests/engine/scene/support/Frames.h"
#include "tests/minigames/support/FakeGameHost.h"

namespace pelluna::ButtonSmash {
namespace {

// The race reports its own end and shows its own panel; the end screen that leaving it brings shows that race and what
// it won, not the stand-in score of a leave, and nothing is reported again.
TEST(RaceEnd, LeavingAnEndedRaceShowsItsEndOnceWithWhatItWonAndReportsNothingMore) {
  for (const bool refused : {false, true}) {
    const auto host = New<FakeGameHost>();
    host->awards.Add(New<PlxQuestAwardElement>());
    host->refusesReports = refused;
    const auto game = Spawn<ButtonGameController>("Game");
    host->Start(*game);
    const auto end = New<GameEndStateObject>();
    end->gameData = New<FixedScore>(FakeGameHost::Sent{250, 0, GameView::WIN_GAME, 0});
    game->GameFinished(end);
    game->LeaveGame();
    game->QuitGame();
    RunFrames(3);

    ASSERT_EQ(host->reports.size(), 1u);
    EXPECT_EQ(host->reports[0], (FakeGameHost::Sent{250, 0, GameView::WIN_GAME, 0}));
    ASSERT_EQ(host->endScreens.size(), 1u) << (refused ? "refused" : "accepted");
    EXPECT_EQ(host->endScreens[0].score, host->reports[0]);
    EXPECT_TRUE(host->endScreens[0].startedByHost);
    EXPECT_EQ(host->endScreens[0].awards, refused ? 0 : 1);
    Destroy(game->Object());
    RunFrames(1);
  }
}

}  // namespace
}  // namespace pelluna::ButtonSmash
