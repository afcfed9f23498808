#include <gtest/gtest.h>

#include "client/shell/followers/UIObjectFollower.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyStep.h"
#include "world/social/players/OtherPlayerDetailsPanel.h"

namespace pelluna {
namespace {

// The bubble over a visitor's pet, tapped in the real client, stands on the pet's head, over the tips of its ears, and
// keeps off the pet's model below it.
TEST(OwnersBubble, StandsOnTheHeadOfThePetTapped) {
  Driver driver{{.name = "owners-bubble"}};
  for (const char* step :
       {"patience 30", "start as ada", "player ben visits ada at 28 0 8", "pet of ben stands at 28 8", "advance 1",
        "pet of ben is tapped", "see \"Pickle\" in OtherPlayerPanel"})
    JourneyStep::Run(driver, step);
  const Weak<OtherPlayerDetailsPanel> panel = OtherPlayerDetailsPanel::Current();
  ASSERT_TRUE(panel);
  const Weak<UIObjectFollower> follower = panel->GetComponent<UIObjectFollower>();
  ASSERT_TRUE(follower && follower->ToFollow());
  EXPECT_EQ(follower->ToFollow()->Name(), "Overhead");
  ASSERT_TRUE(follower->bearer);
  EXPECT_TRUE(follower->ToFollow()->IsInside(follower->bearer));
  EXPECT_EQ(follower->offset, Vector3()) << "on the head itself";
}

}  // namespace
}  // namespace pelluna
