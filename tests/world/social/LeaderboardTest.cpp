/*
 * Builds leaderboard rows from hand-made entries and checks what they display. The fixture first
 * starts a session, because the mark for the player's own row is tested against the session's
 * player. Item then binds one row to an entry, and Shows and Text read its child objects by name.
 */
#include <gtest/gtest.h>

#include "client/session/SessionManager.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/social/PlxPlayerVoted.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyStep.h"
#include "world/social/leaderboards/LeaderboardItem.h"

namespace pelluna {
namespace {

class LeaderboardTest : public testing::Test {
 protected:
  // The driver is a member, so it is built before this body runs and the steps can use it.
  LeaderboardTest() {
    JourneyStep::Run(driver, "patience 30");
    JourneyStep::Run(driver, "start as ada");
  }

  Weak<LeaderboardItem> Item(int rank, PlxOID owner) {
    const auto entry = New<PlxPlayerVoted>();
    entry->name = "Someone";
    // Gives each rank its own figure: rank 1 has 99 votes and rank 4 has 96.
    entry->currentVotes = 100 - rank;
    entry->currentRank = rank;
    entry->ownerID = owner;
    const auto item =
        Instantiate(Resources::Load<Template>("UI/Controls/Leaderboard/LeaderboardItem"), SceneObject::Find("Canvas"))
            ->GetComponent<LeaderboardItem>();
    item->Initialize(entry);
    return item;
  }

  static bool Shows(const Weak<LeaderboardItem>& item, const char* child) {
    return item->Object()->FindDescendant(child)->IsActiveSelf();
  }

  static String Text(const Weak<LeaderboardItem>& item, const char* child) {
    return item->Object()->FindDescendant(child)->GetComponent<Label>()->Text();
  }

  Driver driver{{.name = "leaderboard"}};
};

TEST_F(LeaderboardTest, TheTopThreeShowTheirMedalsAndTheRestTheirNumber) {
  const PlxOID other(4, 42, 1, 999);
  const char* medals[] = {"Gold", "Silver", "Bronze"};
  for (int rank = 1; rank <= 4; ++rank) {
    const auto item = Item(rank, other);
    // Medals count from 0 and ranks from 1: rank 2 expects index 1 alone, Silver, and rank 4
    // matches no index, so all three must be hidden.
    for (int medal = 0; medal < 3; ++medal) EXPECT_EQ(Shows(item, medals[medal]), medal == rank - 1) << rank;
    EXPECT_EQ(Text(item, "Rank"), rank == 4 ? "4" : "") << rank;
    EXPECT_EQ(Text(item, "Votes"), std::to_string(100 - rank));
    EXPECT_EQ(Text(item, "Name"), "Someone");
    EXPECT_FALSE(Shows(item, "Mine"));
  }
}

TEST_F(LeaderboardTest, OnlyThePlayersOwnEntryIsMarked) {
  // Both rows have rank 2, so the owner alone decides the mark.
  EXPECT_TRUE(Shows(Item(2, BaseController::GetSession()->Player()->oid), "Mine"));
  EXPECT_FALSE(Shows(Item(2, PlxOID(4, 42, 1, 999)), "Mine"));
}

}  // namespace
}  // namespace pelluna
