/*
 * Follows one visiting character, Wisp, through what a signed-in player is sent: the route when
 * the zone's characters are asked for, the stop when the stay ends, and the treat for a click.
 * Time moves when a test advances the manual clock, and the heartbeat call that follows gives the
 * sandbox its chance to send what has come due.
 */
#include <gtest/gtest.h>

#include "core/time/Clock.h"
#include "protocol/messages/commands/quests/PlxAddEventSvc.h"
#include "protocol/messages/commands/session/PlxHeartbeatSvc.h"
#include "protocol/messages/queries/npcs/PlxGetPlayerNpcsSvc.h"
#include "protocol/messages/world/pushes/PlxStopNpcNotify.h"
#include "protocol/messages/world/pushes/PlxSyncNPC.h"
#include "protocol/messages/world/pushes/PlxUpdateNpcsNotify.h"
#include "protocol/model/geometry/PlxPoint.h"
#include "protocol/model/world/PlxNPC.h"
#include "protocol/model/world/PlxScript.h"
#include "protocol/model/world/PlxScriptAction.h"
#include "sandbox/ScriptedPlayer.h"
#include "tests/sandbox/support/SmallWorld.h"

namespace pelluna::sandbox {
namespace {

struct VisitsTest : testing::Test {
  VisitsTest() { ada.SignIn("ada", kTestPassword); }

  PlxOID Wisp() const { return IdOf(sandbox, "npcs", "Wisp"); }
  int Click() {
    const auto answer = ada.Call<PlxAddEventSvc>(ada.Encrypt("Do.Click"), Wisp(), Wisp(), Wisp(), List<PlxOID>(),
                                                 List<String>(), true, ada.Encrypt("1"), false);
    return static_cast<int>(answer->questAwardElements.Count());
  }

  // Nothing takes the clock as an argument; standing first, it is in place before the sandbox and
  // the player are built.
  ManualClock clock;
  mutable Sandbox sandbox{SmallWorld()};
  ScriptedPlayer ada{sandbox};
};

TEST_F(VisitsTest, AskingForAZonesCharactersSendsTheVisitorsRouteStepByStep) {
  // Discards pushes left from signing in, so that the single one counted below belongs to the call
  // that follows.
  ada.TakePushes<PlxUpdateNpcsNotify>();
  const auto npcs = ada.Call<PlxGetPlayerNpcsSvc>(ada.Id(), IdOf(sandbox, "zones", "Town"))->npcs;
  ASSERT_TRUE(npcs.Any([&](const auto& npc) { return npc->oid == Wisp(); }));

  const auto pushes = ada.TakePushes<PlxUpdateNpcsNotify>();
  ASSERT_EQ(pushes.Count(), 1);
  ASSERT_EQ(pushes[0]->npcs.Count(), 1);
  const auto& script = pushes[0]->npcs[0]->script;
  EXPECT_EQ(pushes[0]->npcs[0]->oid, Wisp());
  ASSERT_TRUE(script->startTime);
  // A step every 10 s for 25 s, along the route and round again; the first a moment after the script is sent.
  std::vector<std::tuple<int, int, int64_t>> steps;
  for (const auto& action : script->actions)
    steps.emplace_back(action->point->x, action->point->z, action->completionTime);
  // Times are in milliseconds: 500, then 10,000 more for each step. A fourth step would end at
  // 30,500, beyond the 25 s stay, and the third is back at the first point because the route has
  // two.
  EXPECT_EQ(steps, (std::vector<std::tuple<int, int, int64_t>>{{0, 0, 500}, {1, 2, 10'500}, {0, 0, 20'500}}));
}

// When the visit is over the character stops and leaves; a player who has come again sees it the whole visit anew, and
// one who has gone to another zone is not told.
TEST_F(VisitsTest, AVisitorStopsWhenItsStayIsOver) {
  const PlxOID town = IdOf(sandbox, "zones", "Town");
  const auto stopsAfter = [&](double seconds) {
    clock.AdvanceSeconds(seconds);
    ada.Call<PlxHeartbeatSvc>();
    // Taking the pushes also removes them, so each result holds just the stops sent since the
    // previous check.
    return ada.TakePushes<PlxStopNpcNotify>();
  };
  ada.Call<PlxGetPlayerNpcsSvc>(ada.Id(), town);
  EXPECT_TRUE(stopsAfter(25).IsEmpty()) << "its last step is still to come";
  const auto stops = stopsAfter(1);
  ASSERT_EQ(stops.Count(), 1);
  EXPECT_EQ(stops[0]->npcID, Wisp());
  EXPECT_TRUE(stopsAfter(60).IsEmpty()) << "once";

  ada.Call<PlxGetPlayerNpcsSvc>(ada.Id(), town);
  EXPECT_TRUE(stopsAfter(20).IsEmpty());
  ada.Call<PlxGetPlayerNpcsSvc>(ada.Id(), town);
  // This is 40 s after the first request but 20 s after the second, so a stop here would mean the
  // old visit was still being timed.
  EXPECT_TRUE(stopsAfter(20).IsEmpty()) << "the visit began again";
  // 26 s after the second request; exactly one stop shows that the earlier visit did not leave one
  // of its own.
  EXPECT_EQ(stopsAfter(6).Count(), 1);

  ada.Call<PlxGetPlayerNpcsSvc>(ada.Id(), town);
  // Asking for another zone's characters is what moves the player away; the 60 s wait is well past
  // the end of the stay.
  ada.Call<PlxGetPlayerNpcsSvc>(ada.Id(), IdOf(sandbox, "zones", "Park"));
  EXPECT_TRUE(stopsAfter(60).IsEmpty());
}

TEST_F(VisitsTest, ReachingAVisitorGivesItsTreatOnceADay) {
  const int coins = Coins(sandbox, "ada");
  EXPECT_EQ(Click(), 1);
  EXPECT_EQ(Coins(sandbox, "ada"), coins + 7);
  // The clock has not moved since the first click, so it is still the same day; the click is
  // answered, but with an empty list of awards.
  EXPECT_EQ(Click(), 0) << "no treat is left today";
  EXPECT_EQ(Coins(sandbox, "ada"), coins + 7);
}

}  // namespace
}  // namespace pelluna::sandbox
