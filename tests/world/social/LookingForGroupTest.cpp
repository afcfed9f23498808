// The looking-for-group offer of a character, against a real sandbox.

#include <gtest/gtest.h>

#include "client/services/world/NPCServices.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/dialogs/SystemMessageObject.h"
#include "client/shell/hud/Waiting.h"
#include "client/shell/nodes/ServiceContainer.h"
#include "core/system/Files.h"
#include "engine/app/Application.h"
#include "protocol/messages/PlxUserAC.h"
#include "protocol/messages/commands/quests/PlxAcceptQuestSvc.h"
#include "protocol/messages/commands/quests/PlxAddEventSvc.h"
#include "protocol/messages/commands/quests/PlxCloseQuestSvc.h"
#include "protocol/messages/commands/quests/PlxCreateQuestSvc.h"
#include "protocol/messages/commands/quests/PlxStartQuestSvc.h"
#include "protocol/model/world/PlxNPC.h"
#include "sandbox/ScriptedPlayer.h"
#include "tests/client/online/OnlineFixture.h"
#include "world/homes/clicks/CameraSwingInteractiveObject.h"
#include "world/items/awards/AwardController.h"
#include "world/quests/framework/QuestController.h"
#include "world/quests/groups/CountingGroupGame.h"
#include "world/quests/groups/CountingGroupGameUI.h"
#include "world/quests/lists/NpcQuestListController.h"
#include "world/social/groups/LFGQuestAvailable.h"

namespace pelluna {
namespace {

sandbox::Settings GroupWorld() {
  auto settings = sandbox::SmallWorld();
  settings.worldFolders.push_back("tests/world/social/groups");
  settings.deliveredFolder = Files::Join(ApplicationOptions::BuiltContentFolder(), "delivered");
  return settings;
}

class LookingForGroup : public OnlineFixture {
 protected:
  LookingForGroup() : OnlineFixture(GroupWorld()) {}

  void SetUp() override {
    OnlineFixture::SetUp();
    SceneObject::Create("Downloads")->AddComponent<DownloadManager>();
  }

  void TearDown() override {
    SystemMessageManager::Cleanup();
    OnlineFixture::TearDown();
  }

  /// The offer of the character, once the list has built it.
  Weak<LFGQuestAvailable> Meet(const char* name) {
    const auto npc = New<PlxNPC>();
    npc->oid = IdOf(server, "npcs", name);
    const auto place = SceneObject::Create("Npcs");
    place->AddComponent<ServiceContainer>()->AddService<NPCServices>();
    list = SceneObject::Create(name, place)->AddComponent<NpcQuestListController>();
    list->SetNpc(npc);
    driver.WaitUntil([&] { return list->GetObjectsCount() > 0; }, "the character's element");
    driver.Advance(0.2f);
    return list->GetObjects().First()->GetComponent<LFGQuestAvailable>();
  }

  Weak<QuestController> Quest() const {
    return list->GetObjects().First()->FindInChildren<QuestController>(Inactive::Include);
  }

  static bool Shown(const Weak<LFGQuestAvailable>& offer) { return offer->Object()->FindChild("Mark")->IsActiveSelf(); }
  static bool Clickable(const Weak<LFGQuestAvailable>& offer) { return offer->GetInteractiveObject()->IsEnabled(); }

  static String Title() {
    const auto message = SystemMessageManager::CurrentMessage();
    return message ? message->titleText : String("none");
  }
  void AnswerMessage(bool ok) {
    const auto manager = FindInScene<SystemMessageManager>(Inactive::Include);
    ok ? manager->MessageOkClicked() : manager->MessageCancelClicked();
    driver.Advance(0.5f);
  }

  /// A tap on the character: the instance is made, and the camera swings in.
  void Visit(const Weak<LFGQuestAvailable>& offer) {
    offer->OnClick();
    driver.WaitUntil([&] { return Quest()->GetPlayerQuest() != nullptr; }, "the instance");
    offer->OnZoomInReached(true);
    driver.Step();
  }

  int Calls(int type) const { return server.CallCount(ServiceClass::UserServer, type); }

  /// Ada joins Otto's game by his dialog, and a second player joins it after her.
  PlxOID JoinWithBen(const Weak<LFGQuestAvailable>& offer, sandbox::ScriptedPlayer& ben) {
    driver.WaitUntil([&] { return Shown(offer); }, "the offer to show");
    Visit(offer);
    AnswerMessage(true);
    driver.WaitUntil([&] { return Quest()->IsAccepted(); }, "the accept");
    const PlxOID instance = BenAccepts(ben);
    ben.Call<PlxStartQuestSvc>(instance, IdOf(server, "quests", "Hoop Hop"), PlxOID(), List<Ref<PlxSpawnedItem>>());
    return instance;
  }

  /// A second player signs in and makes and accepts an instance of Otto's game: the instance.
  PlxOID BenAccepts(sandbox::ScriptedPlayer& ben) {
    ben.SignIn("ben", sandbox::kTestPassword);
    const auto created = ben.Call<PlxCreateQuestSvc>(IdOf(server, "quests", "Hoop Hop"), PlxOID(), std::nullopt,
                                                     ben.Pet(), false, PlxCreateQuestSvc::DEFAULT_SORT_TYPE);
    ben.Call<PlxAcceptQuestSvc>(created->playerQuest->oid, created->playerQuest->questID, PlxOID(), false);
    return created->playerQuest->oid;
  }

  static void Hop(sandbox::ScriptedPlayer& player, PlxOID instance, PlxOID quest) {
    player.Call<PlxAddEventSvc>(player.Encrypt("Do.Hop"), quest, instance, quest, List<PlxOID>(), List<String>(), false,
                                player.Encrypt("1"), true);
  }

  Weak<NpcQuestListController> list;
};

TEST_F(LookingForGroup, TheOfferShowsOnceTheDetailsSayThatItTakesPlayersAndNotWhileItIsBeingBound) {
  const auto offer = Meet("Otto");
  ASSERT_TRUE(offer->GetComponent<GroupGameDetails>());
  // The details' first look at the event, without an instance of the player's: it takes players.
  driver.WaitUntil([&] { return Shown(offer); }, "the offer to show");
  EXPECT_TRUE(Clickable(offer));
  EXPECT_FALSE(offer->IsTooLateToJoin());

  // Bound again: neither shown nor to be visited, and a tap makes no instance.
  offer->Initialize(Quest(), false);
  EXPECT_FALSE(Shown(offer));
  EXPECT_FALSE(Clickable(offer));
  offer->OnClick();
  driver.Advance(0.5f);
  EXPECT_FALSE(Quest()->GetPlayerQuest());
  // A flag told what it already is redraws nothing, the details' next looks included.
  offer->TooLateToJoin(false);
  driver.Advance(2.5f);
  EXPECT_FALSE(Clickable(offer));
  // A change does: the event takes nobody, but a visit may say so.
  offer->TooLateToJoin(true);
  EXPECT_FALSE(Shown(offer));
  EXPECT_TRUE(Clickable(offer));
}

TEST_F(LookingForGroup, TheFlagsDecideTheButtonAndWhatAVisitSays) {
  const auto offer = Meet("Otto");
  driver.WaitUntil([&] { return Shown(offer); }, "the offer to show");
  struct Case {
    bool tooLate, limited, shown;
    const char* title;
  };
  for (const Case& each : {Case{true, true, false, "Limited plays"}, Case{true, false, false, "Too late"},
                           Case{false, true, false, "Limited plays"}, Case{false, false, true, "Group game"}}) {
    offer->TooLateToJoin(each.tooLate);
    offer->LimitedPlay(each.limited);
    EXPECT_EQ(Shown(offer), each.shown) << each.title;
    EXPECT_TRUE(Clickable(offer)) << each.title;
    Visit(offer);
    EXPECT_EQ(Title(), each.title);
    AnswerMessage(false);
    EXPECT_EQ(Title(), "none");
  }
  // Only the last one asks to join, and its cancel joins nothing.
  EXPECT_EQ(Calls(PlxAcceptQuestSvc::kType), 0);
}

TEST_F(LookingForGroup, TwoWhoJoinStartTheGameAndTheOfferHidesUntilItCloses) {
  const auto offer = Meet("Otto");
  driver.WaitUntil([&] { return Shown(offer); }, "the offer to show");
  Visit(offer);
  ASSERT_EQ(Title(), "Group game");
  EXPECT_EQ(SystemMessageManager::CurrentMessage()->contentText, "Would you like to join?");
  EXPECT_EQ(SystemMessageManager::CurrentMessage()->buttonText, "Play Now");
  AnswerMessage(true);
  driver.WaitUntil([&] { return Quest()->IsAccepted(); }, "the accept");
  EXPECT_FALSE(Shown(offer));
  EXPECT_FALSE(Clickable(offer));

  // Once a second player has joined, the game starts, and the event takes nobody else.
  sandbox::ScriptedPlayer ben(server);
  BenAccepts(ben);
  driver.WaitUntil([&] { return Quest()->IsStarted(); }, "the start");
  driver.Advance(2.5f);
  EXPECT_FALSE(offer->IsTooLateToJoin());
  // One who leaves the game under way cannot come back to it.
  Await(Quest()->AbandonQuest(false));
  driver.WaitUntil([&] { return offer->IsTooLateToJoin(); }, "the event to be closed to the one who left");
  EXPECT_TRUE(Clickable(offer));
  Visit(offer);
  EXPECT_EQ(Title(), "Too late");
}

// The area around a group game binds its details once walking in has made the instance, which accepts it: details
// bound to an instance that is already accepted show the waiting panel too, until the game starts.
TEST_F(LookingForGroup, DetailsBoundToAnAcceptedInstanceShowTheWaitingPanelUntilTheStart) {
  const auto offer = Meet("Otto");
  driver.WaitUntil([&] { return Shown(offer); }, "the offer to show");
  Visit(offer);
  AnswerMessage(true);
  driver.WaitUntil([&] { return Quest()->IsAccepted(); }, "the accept");
  const auto late = SceneObject::Create("Area")->AddComponent<CountingGroupGame>();
  late->Initialize(Quest(), true);
  ASSERT_TRUE(late->WaitingPanel());
  EXPECT_TRUE(late->WaitingPanel()->GetComponent<Waiting>());

  sandbox::ScriptedPlayer ben(server);
  BenAccepts(ben);
  driver.WaitUntil([&] { return Quest()->IsStarted(); }, "the start");
  driver.WaitUntil([&] { return !late->WaitingPanel(); }, "the waiting panel to go");
}

// The whole of one game at Otto's: waiting, the HUD, the hops of both, the reveal, the close with its awards, and the
// day's only play used.
TEST_F(LookingForGroup, AJoinedPlayerWaitsPlaysWithTheHudAndIsPaidAfterTheRevealAndThenHasNoPlayLeft) {
  const auto offer = Meet("Otto");
  const auto details = offer->GetComponent<CountingGroupGame>();
  driver.WaitUntil([&] { return Shown(offer); }, "the offer to show");
  Visit(offer);
  AnswerMessage(true);
  driver.WaitUntil([&] { return Quest()->IsAccepted(); }, "the accept");
  ASSERT_TRUE(details->WaitingPanel());
  EXPECT_FALSE(details->LocalUI());

  sandbox::ScriptedPlayer ben(server);
  ben.SignIn("ben", sandbox::kTestPassword);
  const PlxOID quest = IdOf(server, "quests", "Hoop Hop");
  const auto created = ben.Call<PlxCreateQuestSvc>(quest, PlxOID(), std::nullopt, ben.Pet(), false,
                                                   PlxCreateQuestSvc::DEFAULT_SORT_TYPE);
  const PlxOID instance = created->playerQuest->oid;
  ben.Call<PlxAcceptQuestSvc>(instance, quest, PlxOID(), false);
  ben.Call<PlxStartQuestSvc>(instance, quest, PlxOID(), List<Ref<PlxSpawnedItem>>());
  driver.WaitUntil([&] { return details->LocalUI() != nullptr; }, "the HUD");
  EXPECT_FALSE(details->WaitingPanel());
  const auto hud = details->LocalUI()->GetComponent<CountingGroupGameUI>();
  ASSERT_TRUE(hud);
  driver.WaitUntil([&] { return hud->Goal() == 2; }, "the goal");

  // Both hops reach both; the second completes the game.
  hud->Send();
  driver.WaitUntil([&] { return hud->Count() == 1; }, "her hop");
  Hop(ben, instance, quest);
  driver.WaitUntil([&] { return Quest()->IsCompleted(); }, "the completion");
  EXPECT_EQ(hud->Count(), 2);

  // A participant sees the end for 2 s and the reveal for 6 s before the close.
  const int closes = Calls(PlxCloseQuestSvc::kType);
  driver.Advance(GroupGameDetails::kParticipantPause + GroupGameDetails::kRevealTime - 0.5f);
  EXPECT_EQ(Calls(PlxCloseQuestSvc::kType), closes);
  EXPECT_FALSE(FindInScene<AwardController>());
  driver.Advance(1);
  driver.WaitUntil([&] { return Calls(PlxCloseQuestSvc::kType) == closes + 1; }, "the close");
  driver.WaitUntil([&] { return FindInScene<AwardController>() != nullptr; }, "the award window");
  driver.WaitUntil([&] { return !details || !details->LocalUI(); }, "the HUD to go");
  EXPECT_FALSE(details && details->GetQuestController());

  // The character offers the game again, but the day's play has been had.
  FindInScene<AwardController>()->ClaimClicked();
  driver.WaitUntil([&] { return !offer && list->GetObjectsCount() > 0; }, "the character's new element");
  const auto again = list->GetObjects().First()->GetComponent<LFGQuestAvailable>();
  driver.WaitUntil([&] { return again->IsLimitedPlay(); }, "the plays to be used");
  Visit(again);
  EXPECT_EQ(Title(), "Limited plays");
  AnswerMessage(false);
}

// A game under way that a list finds again, as the new client of a player whose device went does, is bound to details
// before its controller has taken it up and counted her among its players: they start play once it has, and once, and
// its HUD counts from what was done before.
TEST_F(LookingForGroup, DetailsBoundToAGameFoundAgainUnderWayPlayOnWithOneHud) {
  const auto offer = Meet("Otto");
  sandbox::ScriptedPlayer ben(server);
  const PlxOID instance = JoinWithBen(offer, ben);
  driver.WaitUntil([&] { return Quest()->IsStarted(); }, "the start");
  Hop(ben, instance, IdOf(server, "quests", "Hoop Hop"));

  // The character again, with a list of its own that finds the game.
  const auto details = Meet("Otto")->GetComponent<CountingGroupGame>();
  const auto found = Quest();
  ASSERT_TRUE(found->IsStarted());
  driver.WaitUntil([&] { return details->LocalUI() != nullptr; }, "the HUD");
  const auto hud = details->LocalUI()->GetComponent<CountingGroupGameUI>();
  ASSERT_TRUE(hud);
  driver.WaitUntil([&] { return found->JoinedPlayers().Count() == 2; }, "the players");
  // The players' answer tells of nobody new: besides the HUD of the details that saw the start, only this one.
  driver.Advance(1);
  EXPECT_EQ(FindAllInScene<CountingGroupGameUI>(Inactive::Include).size(), 2u);

  // Ben's hop, made before, counts with hers.
  driver.WaitUntil([&] { return hud->Goal() == 2 && hud->Count() == 1; }, "Ben's hop");
  hud->Send();
  driver.WaitUntil([&] { return found->IsCompleted(); }, "the completion");
  driver.WaitUntil([&] { return hud->Count() == 2; }, "both hops");
}

// Leaving by the HUD's button takes the player out of the game under way: the HUD goes, the offer shows again and
// says that the event takes nobody more, and the one who stays finishes alone.
TEST_F(LookingForGroup, TheHudsLeaveButtonLeavesTheGameWithoutClosingIt) {
  const auto offer = Meet("Otto");
  const auto details = offer->GetComponent<CountingGroupGame>();
  sandbox::ScriptedPlayer ben(server);
  const PlxOID instance = JoinWithBen(offer, ben);
  driver.WaitUntil([&] { return details->LocalUI() != nullptr; }, "the HUD");
  const int closes = Calls(PlxCloseQuestSvc::kType);
  details->LocalUI()->GetComponent<CountingGroupGameUI>()->OnCancel();
  driver.WaitUntil([&] { return !details->LocalUI(); }, "the HUD to go");
  driver.WaitUntil([&] { return offer->IsTooLateToJoin(); }, "the event to be closed to the one who left");
  EXPECT_TRUE(Shown(offer) || Clickable(offer));
  EXPECT_EQ(Calls(PlxCloseQuestSvc::kType), closes);
  const PlxOID quest = IdOf(server, "quests", "Hoop Hop");
  Hop(ben, instance, quest);
  Hop(ben, instance, quest);
  EXPECT_FALSE(ben.Call<PlxCloseQuestSvc>(instance, quest, PlxOID())->awardSet.IsEmpty());
}

// What a poll tells the offer: a "TooLateToJoin" entry always counts, its absence only for one who has not joined,
// and the plays whenever they are used.
TEST_F(LookingForGroup, TheDetailsTellTheOfferWhatThePollReadsAndSpareAParticipantsFlagWithoutAnEntry) {
  const auto offer = Meet("Otto");
  const auto details = offer->GetComponent<CountingGroupGame>();
  sandbox::ScriptedPlayer ben(server);
  JoinWithBen(offer, ben);
  driver.WaitUntil([&] { return Quest()->IsStarted(); }, "the start");
  const auto entry = [](const char* hierarchy, int count) {
    const auto data = New<RuleData>();
    data->hierarchy = hierarchy;
    data->count = count;
    return data;
  };
  struct Case {
    List<Ref<RuleData>> read;
    bool tooLate, limited;
  };
  offer->TooLateToJoin(true);
  for (const Case& each : {Case{{}, true, false}, Case{{entry("TooLateToJoin", 0)}, false, false},
                           Case{{entry("TooLateToJoin", 1), entry("Game.Play", 1)}, true, true},
                           Case{{entry("Game.Play", 0)}, true, false}}) {
    details->ProcessCompletionData(each.read);
    EXPECT_EQ(offer->IsTooLateToJoin(), each.tooLate);
    EXPECT_EQ(offer->IsLimitedPlay(), each.limited);
  }
}

TEST_F(LookingForGroup, AGameWithoutAJoinDialogJoinsAtOnce) {
  const auto offer = Meet("Vera");
  driver.WaitUntil([&] { return Shown(offer); }, "the offer to show");
  Visit(offer);
  EXPECT_EQ(Title(), "none");
  driver.WaitUntil([&] { return Quest()->IsAccepted(); }, "the accept");
}

TEST_F(LookingForGroup, AFourthFailedAcceptGivesUpWithoutAnotherInstance) {
  const auto offer = Meet("Vera");
  driver.WaitUntil([&] { return Shown(offer); }, "the offer to show");
  for (int refused = 0; refused < 5; ++refused)
    server.Plan({.type = PlxAcceptQuestSvc::kType, .refusal = PlxUserAC::QUEST_STATE_INVALID});
  const int creates = Calls(PlxCreateQuestSvc::kType);
  Visit(offer);
  driver.WaitUntil([&] { return Calls(PlxAcceptQuestSvc::kType) == 4; }, "four accepts");
  driver.Advance(2);
  EXPECT_EQ(Calls(PlxAcceptQuestSvc::kType), 4);
  // The visit's own instance and three replacements.
  EXPECT_EQ(Calls(PlxCreateQuestSvc::kType), creates + 1 + LFGQuestAvailable::cRetryCount);
  EXPECT_EQ(offer->Retries(), 4);
  EXPECT_FALSE(Quest()->IsAccepted());
}

TEST_F(LookingForGroup, OnlyAJoinDialogOfTheResourcesIsUsed) {
  const std::pair<const char*, const char*> cases[] = {
      {"UI/Controls/SystemMessage", "UI/Controls/SystemMessage"},
      {"UI/Controls/../Controls/SystemMessageOkCancel", LFGQuestAvailable::kJoinTemplate},
      {"../resources/UI/Controls/SystemMessage", LFGQuestAvailable::kJoinTemplate},
      {"/UI/Controls/SystemMessage", LFGQuestAvailable::kJoinTemplate},
      {"UI/Controls/NoSuchDialog", LFGQuestAvailable::kJoinTemplate},
  };
  for (const auto& [joinUI, used] : cases) EXPECT_EQ(LFGQuestAvailable::JoinTemplateOf(joinUI), used) << joinUI;
}

}  // namespace
}  // namespace pelluna
