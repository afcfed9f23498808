#include <gtest/gtest.h>

#include "core/time/Clock.h"
#include "protocol/messages/PlxUserAC.h"
#include "protocol/messages/commands/quests/PlxAcceptQuestSvc.h"
#include "protocol/messages/commands/quests/PlxCloseQuestSvc.h"
#include "protocol/messages/commands/quests/PlxCreateQuestSvc.h"
#include "protocol/messages/commands/quests/PlxStartQuestSvc.h"
#include "protocol/messages/queries/quests/PlxGetCmsMissionsSvc.h"
#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "protocol/model/notifications/PlxNotificationTypes.h"
#include "protocol/model/templates/PlxRuleProperty.h"
#include "sandbox/ScriptedPlayer.h"
#include "sandbox/domains/Notifications.h"
#include "sandbox/domains/quests/Journal.h"
#include "tests/sandbox/support/SmallWorld.h"

namespace pelluna::sandbox {
namespace {

using Key = PlxRuleProperty;

struct QuestWindowsTest : testing::Test {
  QuestWindowsTest() { ada.SignIn("ada", kTestPassword); }

  Ref<PlxQuest> Offered(std::string_view name, bool withLocked) {
    return ada.Call<PlxGetCmsMissionsSvc>(String(), List<String>{String(name)}, withLocked)
        ->missions.Find([&](const auto& quest) { return quest->oid == IdOf(sandbox, "quests", name); });
  }

  Ref<PlxPlayerQuest> Take(std::string_view name, PlxOID parent = {}) {
    const PlxOID quest = IdOf(sandbox, "quests", name);
    const auto taken =
        ada.Call<PlxCreateQuestSvc>(quest, parent, std::nullopt, ada.Pet(), true, int16_t{0})->playerQuest;
    ada.Call<PlxAcceptQuestSvc>(taken->oid, quest, PlxOID(), true);
    ada.Call<PlxStartQuestSvc>(taken->oid, quest, PlxOID(), List<Ref<PlxSpawnedItem>>());
    return taken;
  }

  std::optional<int> RefusalOfTaking(std::string_view name) {
    try {
      Take(name);
      return std::nullopt;
    } catch (const Refusal& refusal) {
      return refusal.code;
    }
  }

  QuestState StateOf(PlxOID instance) { return sandbox.Saved().Of<Journal>(ada.Id()).Get(instance)->State(); }

  /// The operators of the date rules of the quest's unlock maps, in order.
  static List<String> DateRules(const Ref<PlxQuest>& quest) {
    List<String> operators;
    for (const auto& map : quest->ruleProperty->childrenGroup.Get(Key::UNLOCK_MAPS)) {
      for (const auto& set : map->childrenGroup.Get(Key::RULE_SETS)) {
        for (const auto& rule : set->childrenGroup.Get(Key::RULES)) operators.Add(rule->properties.Get(Key::OPERATOR));
      }
    }
    return operators;
  }

  ManualClock clock{DateTime(2024, 6, 1, 12)};
  Sandbox sandbox{SmallWorld()};
  ScriptedPlayer ada{sandbox};
};

// Before its start a quest is locked, and its window tells the client when it starts; from then on it is open.
TEST_F(QuestWindowsTest, AQuestIsLockedUntilItStarts) {
  EXPECT_FALSE(Offered("Later Week", false));
  const auto locked = Offered("Later Week", true);
  ASSERT_TRUE(locked);
  EXPECT_TRUE(locked->locked);
  EXPECT_EQ(DateRules(locked), (List<String>{">"}));
  EXPECT_EQ(RefusalOfTaking("Later Week"), PlxUserAC::QUESTS_LOCKED);

  clock.Advance(TimeSpan::FromHours(24));
  ScriptedPlayer again{sandbox};
  again.SignIn("ada", kTestPassword);
  const auto open = again.Call<PlxGetCmsMissionsSvc>(String(), List<String>{"Later Week"}, false)->missions;
  ASSERT_EQ(open.Count(), 1);
  EXPECT_FALSE(open.First()->locked);
}

// An instance still open at the end has expired, and so have its steps: a player who is signed in hears so. The quest
// is then offered no more, nor can it be taken anew.
TEST_F(QuestWindowsTest, AChallengeStillOpenAtItsEndFailsWithItsSteps) {
  const auto dash = Offered("Quick Dash", false);
  ASSERT_TRUE(dash);
  EXPECT_EQ(DateRules(dash), (List<String>{"<"}));
  const auto challenge = Take("Quick Dash");
  const auto step = Take("Quick Dash.Step", challenge->oid);
  ada.TakePushes<PlxNotificationNotify>();

  clock.Advance(TimeSpan::FromSeconds(119));
  sandbox.Poll();
  EXPECT_EQ(StateOf(challenge->oid), QuestState::STARTED);
  clock.Advance(TimeSpan::FromSeconds(1));
  sandbox.Poll();
  EXPECT_EQ(StateOf(challenge->oid), QuestState::FAILED);
  EXPECT_EQ(StateOf(step->oid), QuestState::FAILED);
  ada.Call<PlxGetCmsMissionsSvc>(String(), List<String>{"Quick Dash"}, false);
  const auto failed = ada.TakePushes<PlxNotificationNotify>().Where(
      [](const auto& push) { return push->oid == NotificationId(PlxNotificationTypes::QUEST_FAILED); });
  EXPECT_EQ(failed.Select([](const auto& push) { return push->objectID; }), (List<PlxOID>{challenge->oid, step->oid}));

  EXPECT_FALSE(Offered("Quick Dash", true));
  // Its step, once closed, does not begin again under it.
  const PlxOID stepQuest = IdOf(sandbox, "quests", "Quick Dash.Step");
  ada.Call<PlxCloseQuestSvc>(step->oid, stepQuest, PlxOID());
  EXPECT_THROW(ada.Call<PlxCreateQuestSvc>(stepQuest, challenge->oid, std::nullopt, ada.Pet(), true, int16_t{0}),
               Refusal);
  // Asked for again, the challenge is the one that expired, which closes as failed, with no prize.
  const PlxOID quest = IdOf(sandbox, "quests", "Quick Dash");
  const auto asked = ada.Call<PlxCreateQuestSvc>(quest, PlxOID(), std::nullopt, ada.Pet(), true, int16_t{0});
  EXPECT_EQ(asked->playerQuest->oid, challenge->oid);
  const auto closed = ada.Call<PlxCloseQuestSvc>(challenge->oid, quest, PlxOID());
  EXPECT_EQ(closed->playerQuestState, static_cast<int>(QuestState::CLOSED_FAIL));
  EXPECT_TRUE(closed->awardSet.IsEmpty());
  EXPECT_EQ(RefusalOfTaking("Quick Dash"), PlxUserAC::NO_AVAILABLE_QUEST);
}

// A sandbox on the real clock moves its world's dates on to its own day: a month later, the challenge and the week
// to come stand as they do on the journeys' day, and end and open when they would have then.
TEST(WorldDatesTest, MovedOnByTheSandboxsShiftTheQuestsStandAsOnTheWorldsOwnDay) {
  ManualClock clock{DateTime(2024, 7, 2, 12)};
  Settings settings = SmallWorld();
  settings.worldDateShift = TimeSpan::FromDays(31);
  Sandbox sandbox{settings};
  ScriptedPlayer ada{sandbox};
  ada.SignIn("ada", kTestPassword);
  const auto offered = [&](std::string_view name, bool withLocked) {
    return ada.Call<PlxGetCmsMissionsSvc>(String(), List<String>{String(name)}, withLocked)
        ->missions.Find([&](const auto& quest) { return quest->oid == IdOf(sandbox, "quests", name); });
  };

  ASSERT_TRUE(offered("Quick Dash", false));
  const auto later = offered("Later Week", true);
  ASSERT_TRUE(later);
  EXPECT_TRUE(later->locked);

  clock.Advance(TimeSpan::FromMinutes(2));
  sandbox.Poll();
  EXPECT_FALSE(offered("Quick Dash", true));
  clock.Advance(TimeSpan::FromHours(24));
  EXPECT_FALSE(offered("Later Week", true)->locked);
}

}  // namespace
}  // namespace pelluna::sandbox
