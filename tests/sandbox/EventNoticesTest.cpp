/*
 * Tests what happens to a timed event's players when its exchange runs out, both the notice they
 * hear and the fate of an instance still open. The fixture writes an extra world, a manifest and
 * an event settings file to a temporary folder, then starts a sandbox on them with two players.
 * One takes the event and the other only signs in. Each step moves the manual clock, makes a
 * heartbeat call and then reads the pushes that have reached the player.
 */
#include <gtest/gtest.h>

#include "core/system/Files.h"
#include "core/system/TemporaryFolder.h"
#include "core/time/Clock.h"
#include "protocol/messages/commands/quests/PlxAcceptQuestSvc.h"
#include "protocol/messages/commands/quests/PlxCreateQuestSvc.h"
#include "protocol/messages/commands/quests/PlxStartQuestSvc.h"
#include "protocol/messages/commands/session/PlxHeartbeatSvc.h"
#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "protocol/model/notifications/PlxNotificationTypes.h"
#include "protocol/model/quests/PlxPlayerQuest.h"
#include "protocol/model/quests/PlxSpawnedItem.h"
#include "sandbox/ScriptedPlayer.h"
#include "sandbox/domains/Notifications.h"
#include "sandbox/domains/quests/Journal.h"
#include "tests/sandbox/support/SmallWorld.h"

namespace pelluna::sandbox {
namespace {

// An event that ends during the test, with its text for the end, and one that was over before the sandbox started.
constexpr const char* kWorld = R"(
items:
  Lantern: {}
quests:
  Lantern Night:
    type: BlitzEvent
    zone: Town
    goals: [{item: Lantern, count: 5, rule: Collectable}]
    exchange: {claims: [{price: Lantern, count: 2, prizes: [{stat: Coins, count: 5}]}], ends: "2024-06-01 18:00"}
    assets: [events/Lantern.json]
  Old Fair:
    type: BlitzEvent
    zone: Town
    goals: [{item: Lantern, count: 5, rule: Collectable}]
    exchange: {claims: [{price: Lantern, count: 2, prizes: [{stat: Coins, count: 5}]}], ends: "2024-05-01 18:00"}
    assets: [events/Lantern.json]
)";
// Ties the asset path named in the quests to its id, which is also the file name under which
// WithEvents writes the settings.
constexpr const char* kManifest = R"({
  "events/Lantern.json": {"id": "Lantern-1.json", "name": "Lantern", "kind": "json", "size": 60}
})";
// The end text here is what the first test expects in the notice's source, so the two must change
// together.
constexpr const char* kSettings = R"({"ItemName": "Lantern Night", "schedulingMessageEnd": "The lanterns are out."})";

struct EventNoticesTest : testing::Test {
  EventNoticesTest() {
    ada.SignIn("ada", kTestPassword);
    ben.SignIn("ben", kTestPassword);
    const PlxOID quest = IdOf(sandbox, "quests", "Lantern Night");
    // The call gives the oid of ada's own instance. Accepting and starting need it beside the
    // quest's id, and the failure notice later names it.
    lanterns = ada.Call<PlxCreateQuestSvc>(quest, PlxOID(), std::nullopt, ada.Pet(), false,
                                           PlxCreateQuestSvc::DEFAULT_SORT_TYPE)
                   ->playerQuest->oid;
    ada.Call<PlxAcceptQuestSvc>(lanterns, quest, PlxOID(), false);
    ada.Call<PlxStartQuestSvc>(lanterns, quest, PlxOID(), List<Ref<PlxSpawnedItem>>());
  }

  // Static because it runs while the sandbox member is being initialised. The files have to be on
  // disk before the Sandbox is constructed from these settings.
  static Settings WithEvents(const TemporaryFolder& folder) {
    Files::CreateFolder(folder.PathOf("world"));
    Files::WriteText(folder.PathOf("world/events.yaml"), kWorld);
    Files::WriteText(folder.PathOf("manifest.json"), kManifest);
    Files::WriteText(folder.PathOf("Lantern-1.json"), kSettings);
    Settings settings = SmallWorld();
    settings.worldFolders.push_back(folder.PathOf("world"));
    settings.deliveredFolder = folder.Path();
    return settings;
  }

  /// The notices of events that a player heard once the day's time had moved on by some hours. Only the wall clock
  /// moves, so that the connections are not taken for silent.
  List<Ref<PlxNotificationNotify::PlxRequest>> Heard(ScriptedPlayer& player, double hours) {
    // Hours add up over a test: from noon, 5.9 leads to 17:54 and a further 0.2 to 18:06, just
    // past the end at 18:00.
    clock.SetUtcNow(clock.UtcNow().AddHours(hours));
    player.Call<PlxHeartbeatSvc>();
    return player.TakePushes<PlxNotificationNotify>().Where(
        [](const auto& notice) { return notice->oid == NotificationId(PlxNotificationTypes::SCHEDULED_EVENT); });
  }

  // Members are built in this order: the clock is set before the sandbox starts, the folder exists
  // before WithEvents fills it, and the players come after the sandbox they refer to.
  ManualClock clock;  // noon on 1 June 2024
  TemporaryFolder folder;
  Sandbox sandbox{WithEvents(folder)};
  ScriptedPlayer ada{sandbox}, ben{sandbox};
  PlxOID lanterns;
};

TEST_F(EventNoticesTest, WhoTookPartInAnEventHearsAtItsEndThatItIsOver) {
  EXPECT_TRUE(Heard(ada, 5.9).IsEmpty());
  const auto heard = Heard(ada, 0.2);
  ASSERT_EQ(heard.Count(), 1) << "once, for the event that ends now";
  // This notice names the quest itself, whereas the failure notice in the other test names the
  // player's instance.
  EXPECT_EQ(heard[0]->objectID2, IdOf(sandbox, "quests", "Lantern Night"));
  EXPECT_EQ(heard[0]->quantity, 1) << "the kind that says that it ended";
  EXPECT_EQ(heard[0]->source, "The lanterns are out.");
  EXPECT_TRUE(Heard(ada, 24).IsEmpty());
  // Zero hours leaves the clock where ada's calls put it, a day past the end, so ben's empty list
  // is not a matter of asking too early.
  EXPECT_TRUE(Heard(ben, 0).IsEmpty()) << "who never came to it";
}

// An event whose exchange has ended can be taken no more, and an instance still open at that end fails, so that the
// client takes its things away.
TEST_F(EventNoticesTest, AnEventEndsWithItsExchange) {
  const PlxOID fair = IdOf(sandbox, "quests", "Old Fair");
  EXPECT_THROW(
      ada.Call<PlxCreateQuestSvc>(fair, PlxOID(), std::nullopt, ada.Pet(), false, PlxCreateQuestSvc::DEFAULT_SORT_TYPE),
      Refusal);
  // Moves time as Heard does, but keeps the failure notices and reduces each to the instance it
  // names.
  const auto failedAfter = [&](double hours) {
    clock.SetUtcNow(clock.UtcNow().AddHours(hours));
    ada.Call<PlxHeartbeatSvc>();
    return ada.TakePushes<PlxNotificationNotify>()
        .Where([](const auto& notice) { return notice->oid == NotificationId(PlxNotificationTypes::QUEST_FAILED); })
        .Select([](const auto& notice) { return notice->objectID; });
  };
  EXPECT_TRUE(failedAfter(5.9).IsEmpty());
  EXPECT_EQ(failedAfter(0.2), List<PlxOID>{lanterns});
  // The push alone would not show that the journal changed, so the saved state is checked as well.
  EXPECT_EQ(sandbox.Saved().Of<Journal>(ada.Id()).Get(lanterns)->State(), QuestState::FAILED);
  EXPECT_TRUE(failedAfter(24).IsEmpty());
}

}  // namespace
}  // namespace pelluna::sandbox
