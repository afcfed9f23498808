#include <gtest/gtest.h>

#include "core/time/Clock.h"
#include "protocol/messages/PlxUserAC.h"
#include "protocol/messages/commands/pets/PlxSendAvatarToDaycareSvc.h"
#include "protocol/messages/commands/pets/PlxSetCurrentPlayerAvatarSvc.h"
#include "protocol/messages/commands/session/PlxHeartbeatSvc.h"
#include "protocol/messages/commands/session/PlxLoginSvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerAvatarsSvc.h"
#include "protocol/messages/world/pushes/PlxChangeObjectNotify.h"
#include "protocol/model/RootConst.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/players/PlxPlayerInfoTO.h"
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

// The client hears of a pet back from daycare when its stay ends, once, and finds it so when it reads its pets.
TEST_F(DaycareTest, APetBackFromDaycareIsToldWhenItsStayEnds) {
  ManualClock clock;
  const Ref<PlxPlayerAvatar> kitten = Pet("Kitten");
  dee.Call<PlxSendAvatarToDaycareSvc>(kitten->oid);
  dee.TakePushes<PlxChangeObjectNotify>();
  const auto toldAfter = [&](int minutes) {
    clock.Advance(TimeSpan::FromMinutes(minutes));
    dee.Call<PlxHeartbeatSvc>();
    return dee.TakePushes<PlxChangeObjectNotify>();
  };
  EXPECT_TRUE(toldAfter(RootConst::minutesInDaycare - 1).IsEmpty()) << "still away";
  EXPECT_TRUE(kitten->InDaycare());
  const auto told = toldAfter(2);
  ASSERT_EQ(told.Count(), 1);
  EXPECT_EQ(told[0]->instanceID, kitten->oid);
  EXPECT_EQ(told[0]->pid, dee.Id());
  EXPECT_EQ(told[0]->state.Get("DaycareType"), "0");
  EXPECT_FALSE(kitten->InDaycare());
  EXPECT_TRUE(toldAfter(60).IsEmpty()) << "once";
  const auto read = dee.Call<PlxGetPlayerAvatarsSvc>(dee.Id(), PlxOID(), List<PlxOID>{kitten->oid})->avatars;
  ASSERT_EQ(read.Count(), 1);
  EXPECT_FALSE(read[0]->InDaycare());
}

// A tester's account says so as she signs in, and her pets' stays are as short as the client reckons them for a
// tester: eight minutes, once an hour, and the first of the hour is free.
TEST(TesterDaycareTest, ATestersPetStaysMinutesAndMayGoAgainTheNextHour) {
  ManualClock clock(DateTime(2024, 6, 1, 12, 10));
  Sandbox sandbox{SmallWorld()};
  const auto signIn = [&](ScriptedPlayer& player, const char* name) {
    return player.Call<PlxLoginSvc>(player.Encrypt(name), player.Encrypt(kTestPassword), 0, nullptr, nullptr, nullptr,
                                    nullptr, 0, nullptr);
  };
  ScriptedPlayer tal{sandbox}, dee{sandbox};
  const auto login = signIn(tal, "tal");
  EXPECT_TRUE(login->player->isQA);
  EXPECT_TRUE(login->playerInfoTO->qa);
  const auto other = signIn(dee, "dee");
  EXPECT_FALSE(other->player->isQA);
  EXPECT_FALSE(other->playerInfoTO->qa);

  const PlxOID kid =
      sandbox.Saved().Of<Pets>(login->player->oid).pets.Find([](const auto& pet) { return pet->name == "Kit"; })->oid;
  const auto sent = tal.Call<PlxSendAvatarToDaycareSvc>(kid);
  ASSERT_TRUE(sent->playerAvatar->daycareEndDate);
  EXPECT_EQ(*sent->playerAvatar->daycareEndDate - Clock::UtcNow(),
            TimeSpan::FromMinutes(RootConst::minutesInDaycareQaAccount));

  // Back within the hour, the kid may not go again; in the next hour it may, and still for nothing. Each time she
  // signs in anew, since her connection has long been silent.
  const auto sendAgainAfter = [&](int minutes) {
    clock.Advance(TimeSpan::FromMinutes(minutes));
    ScriptedPlayer again{sandbox};
    signIn(again, "tal");
    return again.Call<PlxSendAvatarToDaycareSvc>(kid);
  };
  EXPECT_THROW(sendAgainAfter(20), Refusal);
  const int coins = Coins(sandbox, "tal");
  EXPECT_TRUE(sendAgainAfter(35)->playerAvatar->InDaycare());
  EXPECT_EQ(Coins(sandbox, "tal"), coins);
}

}  // namespace
}  // namespace pelluna::sandbox
