#include <gtest/gtest.h>

#include "core/time/Clock.h"
#include "protocol/messages/PlxUserAC.h"
#include "protocol/messages/commands/pets/PlxSendAvatarToDaycareSvc.h"
#include "protocol/messages/commands/pets/PlxSetCurrentPlayerAvatarSvc.h"
#include "protocol/model/RootConst.h"
#include "sandbox/ScriptedPlayer.h"
#include "sandbox/domains/players/Pets.h"
#include "tests/sandbox/support/SmallWorld.h"

namespace pelluna::sandbox {
namespace {

struct DaycareTest : testing::Test {
  DaycareTest() { dee.SignIn("dee", kTestPassword); }

  Ref<PlxPlayerAvatar> Pet(std::string_view name) const {
    return sandbox.Saved().Of<Pets>(dee.Id()).pets.Find([&](const auto& pet) { return pet->name == name; });
  }

  std::optional<int> RefusalOf(std::string_view name) {
    try {
      dee.Call<PlxSendAvatarToDaycareSvc>(Pet(name)->oid);
      return std::nullopt;
    } catch (const Refusal& refusal) {
      return refusal.code;
    }
  }

  mutable Sandbox sandbox{SmallWorld()};
  ScriptedPlayer dee{sandbox};
};

// The pet that gives way to another was played with until then; one that has not been the player's pet has no time.
TEST_F(DaycareTest, APetThatGivesWayWasLastPlayedThen) {
  ManualClock clock;
  const PlxOID first = sandbox.Saved().Of<Pets>(dee.Id()).current;
  const Ref<PlxPlayerAvatar> other = Pet("Tibbles");
  ASSERT_NE(first, other->oid);
  clock.AdvanceSeconds(90);
  dee.Call<PlxSetCurrentPlayerAvatarSvc>(other->oid);
  const auto left = sandbox.Saved().Of<Pets>(dee.Id()).Pet(first);
  ASSERT_TRUE(left->lastPlay);
  EXPECT_EQ(*left->lastPlay, Clock::UtcNow());
  EXPECT_FALSE(other->lastPlay);
  EXPECT_FALSE(Pet("Tabby")->lastPlay);

  clock.AdvanceSeconds(60);
  dee.Call<PlxSetCurrentPlayerAvatarSvc>(other->oid);
  EXPECT_FALSE(other->lastPlay) << "choosing the pet that plays already changes nothing";
}

TEST_F(DaycareTest, TheFirstStayOfTheDayIsFreeAndEndsAfterEightHours) {
  const auto answer = dee.Call<PlxSendAvatarToDaycareSvc>(Pet("Kitten")->oid);
  EXPECT_EQ(answer->playerAvatar->daycareType, 1);
  ASSERT_TRUE(answer->playerAvatar->daycareEndDate);
  const TimeSpan stay = *answer->playerAvatar->daycareEndDate - Clock::UtcNow();
  EXPECT_NEAR(stay.TotalMinutes(), RootConst::minutesInDaycare, 1);
  EXPECT_TRUE(Pet("Kitten")->InDaycare());
}

TEST_F(DaycareTest, APetGoesOnceADayAndAnotherStayThatDayCosts) {
  dee.Call<PlxSendAvatarToDaycareSvc>(Pet("Kitten")->oid);
  EXPECT_EQ(RefusalOf("Kitten"), PlxUserAC::PLAYER_AVATAR_INVALID);
  // Dee has no coins for the second stay.
  EXPECT_EQ(RefusalOf("Mog"), PlxUserAC::INSUFFICIENT_FUNDS);
  EXPECT_FALSE(Pet("Mog")->InDaycare());
}

}  // namespace
}  // namespace pelluna::sandbox
