// Quest lists and controllers against a real sandbox.

#include <gtest/gtest.h>

#include "client/session/SessionManager.h"
#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/hud/GUIStackController.h"
#include "client/shell/hud/GUIStackElement.h"
#include "client/shell/hud/Waiting.h"
#include "core/diagnostics/Failure.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/messages/commands/quests/PlxAbandonQuestSvc.h"
#include "protocol/messages/commands/quests/PlxAcceptQuestSvc.h"
#include "protocol/messages/commands/quests/PlxAddQuestItemSvc.h"
#include "protocol/messages/commands/quests/PlxCloseQuestSvc.h"
#include "protocol/messages/commands/quests/PlxCreateQuestSvc.h"
#include "protocol/messages/commands/quests/PlxStartQuestSvc.h"
#include "protocol/messages/queries/players/PlxGetInventoryObjectsSvc.h"
#include "protocol/messages/queries/quests/PlxGetQuestItemsSvc.h"
#include "protocol/messages/world/pushes/PlxAddObjectNotify.h"
#include "protocol/messages/world/pushes/PlxInterestListNotify.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxRuleProperty.h"
#include "protocol/model/world/PlxSynchronizableObject.h"
#include "protocol/session/PlxAC.h"
#include "sandbox/ScriptedPlayer.h"
#include "sandbox/domains/Notifications.h"
#include "sandbox/domains/players/Stats.h"
#include "sandbox/domains/quests/Journal.h"
#include "sandbox/domains/quests/Matches.h"
#include "sandbox/domains/things/Inventory.h"
#include "tests/client/online/OnlineFixture.h"
#include "world/quests/framework/ParentQuestController.h"
#include "world/quests/games/GameStartUpData.h"
#include "world/quests/groups/LFGOverlay.h"
#include "world/quests/groups/LFGTurnbaseGameQuestController.h"
#include "world/quests/groups/PartyQuestController.h"

namespace pelluna {

class HierarchyList : public PlayerQuestListController {
 public:
  String ResourcePath() const override { return "Placeholders/Helpers/Collection"; }
  String Hierarchy() const override { return Object()->Name(); }
  PlxOID ParentId() const override { return nullptr; }
  PlxOID ParentInstanceId() const override { return nullptr; }

  std::optional<bool> built;

 private:
  void FinalizeInitialization(bool success) override { built = success; }
};

PELLUNA_COMPONENT(HierarchyList);

namespace {

sandbox::Settings QuestWorld() {
  auto settings = sandbox::SmallWorld();
  settings.worldFolders.push_back("tests/world/quests/world");
  return settings;
}

class Quests : public OnlineFixture {
 protected:
  Quests() : OnlineFixture(QuestWorld()) {}

  Weak<HierarchyList> Build(const char* hierarchy) {
    const auto list = SceneObject::Create(hierarchy)->AddComponent<HierarchyList>();
    driver.WaitUntil([&] { return list->built.has_value(); }, "the list");
    driver.Advance(0.1f);
    return list;
  }

  Weak<QuestController> Take(const char* hierarchy) { return Build(hierarchy)->FindInChildren<QuestController>(); }
  PlxOID Item(const char* name) { return IdOf(server, "items", name); }
  void AwaitClose(const Weak<QuestController>& quest) {
    driver.WaitUntil([&] { return quest->IsClosedSuccessfully(); }, "the close");
  }
};

TEST_F(Quests, ProgressLeadsToTheAwardOnce) {
  const auto quest = Take("Picking");
  ASSERT_TRUE(quest->IsStarted());
  EXPECT_EQ(Await(quest->GetAwards()).Select([](const auto& award) { return award->amount; }), (List<int>{50, 1}));

  Await(quest->SendQuestEvent("Do.Click", {}, 2));
  Await(quest->AddQuestItem(Item("Apple"), 1));
  const auto progress = Await(quest->GetPlayerQuestRuledObjects({}));
  EXPECT_EQ(progress.Select([](const auto& goal) { return goal->totalAmount - goal->currentAmount; }),
            (List<int64_t>{0, 2}));
  EXPECT_EQ(Await(quest->GetQuestItemsCount("App")), 1);

  quest->Contribute({New<PlxOIDIntPair>(dock->GetInventoryByItemIdImmediate(Item("Apple"))[0]->oid, 2)});
  AwaitClose(quest);
  EXPECT_EQ(Await(quest->GetQuestItemsCount("")), 3);
  EXPECT_TRUE(Await(quest->CloseQuest()).IsEmpty());
  EXPECT_EQ(Coins(server, "ada"), 170);
  EXPECT_EQ(Owned(server, "ada", "Apple"), 3);
  EXPECT_EQ(dock->GetInventoryByItemIdImmediate(Item("Chair")).Count(), 1);
}

// Two parts of the game that ask for a quest's items before the first answer has come get that answer, with one call:
// how many calls go out must not hang on how soon the server answered.
TEST_F(Quests, AskersOfTheItemsWhileTheyAreOnTheirWayShareOneCall) {
  const auto quest = Take("Picking");
  Await(quest->AddQuestItem(Item("Apple"), 1));
  const auto calls = [&] { return server.CallCount(ServiceClass::UserServer, PlxGetQuestItemsSvc::kType); };
  const int before = calls();
  const auto first = quest->GetQuestItems();
  const auto second = quest->GetQuestItems();
  const auto items = Await(first);
  EXPECT_EQ(Await(second).Count(), items.Count());
  EXPECT_EQ(items.Count(), 1);
  EXPECT_EQ(calls(), before + 1);
  // Once they are held, nobody asks again.
  Await(quest->GetQuestItems());
  EXPECT_EQ(calls(), before + 1);
}

TEST_F(Quests, TheAwardsOfACloseComeOnceAndALatePushDoesNotReopen) {
  const auto quest = Take("Gift");
  int shown = 0;
  quest->OnItemsAwarded.Add(kNoOwner, [&](const auto&) { ++shown; });
  EXPECT_EQ(Await(quest->SendCompletionEvent(true)).Count(), 1);
  EXPECT_EQ(shown, 1);

  const auto late = New<RuleData>();
  late->hierarchy = "Complete.Success";
  quest->SendAsNotification(late);
  EXPECT_TRUE(quest->IsClosedSuccessfully());
}

// The sandbox carries out a start that completes the quest at once, its goal having been met while it waited accepted,
// and then loses the answer. After the re-login the push that it completed comes first, and the answer to the start
// sent again after it: that answer does not take the finished quest back to started.
TEST_F(Quests, AStartAnsweredAfterThePushThatFinishedTheQuestDoesNotStartItAgain) {
  driver.SetPatience(60);
  server.Plan({.type = PlxStartQuestSvc::kType, .delay = TimeSpan::FromSeconds(20), .losesAnswer = true});
  const auto list = SceneObject::Create("Ready")->AddComponent<HierarchyList>();
  driver.WaitUntil([&] { return server.IsDelaying(); }, "the start to be held");
  const Weak<QuestController> quest = list->FindInChildren<QuestController>();
  std::string heard;
  quest->OnQuestStarted.Add(kNoOwner, [&] { heard += "started "; });
  quest->OnQuestCompleted.Add(kNoOwner, [&] { heard += "completed "; });
  quest->OnQuestClosed.Add(kNoOwner, [&] { heard += "closed "; });
  Change([&] {
    const auto attempt = server.Saved().Of<sandbox::Journal>(ada->oid).Find(quest->GetInstanceId());
    sandbox::CollectInto(server, ada->oid, *attempt, Item("Apple"), 1);
  });
  AwaitClose(quest);
  driver.Advance(1);
  EXPECT_EQ(server.CallCount(ServiceClass::UserServer, PlxStartQuestSvc::kType), 2);
  EXPECT_EQ(heard.find("started"), std::string::npos) << heard;
  EXPECT_EQ(heard.find("closed"), heard.rfind("closed")) << heard;
  EXPECT_TRUE(quest->IsClosedSuccessfully());
  EXPECT_EQ(Coins(server, "ada"), 125);
}

using Kinds = PlxNotificationTypes;
using State = QuestController::State;

// A quest that finished while nobody listened, as one called off while the player was elsewhere, comes back finished
// in the next list, and the push that told its end waits for the controller that takes it up. That controller tells
// the end once, as it starts, and closes the instance once.
TEST_F(Quests, AQuestTakenUpFinishedTellsItsEndOnceThoughThePushOfItWaited) {
  const auto list = Build("Picking");
  const Weak<QuestController> before = list->FindInChildren<QuestController>();
  const auto record = before->GetPlayerQuest();
  DestroyNow(before->Object());
  for (const auto [state, kind] :
       {std::pair{State::COMPLETED, Kinds::QUEST_COMPLETED}, std::pair{State::FAILED, Kinds::QUEST_FAILED},
        std::pair{State::ABORTED, Kinds::QUEST_ABORTED}}) {
    SCOPED_TRACE(Kinds::NameOf(kind));
    Change([&] {
      server.Saved().Of<sandbox::Journal>(ada->oid).Find(record->oid)->SetState(state);
      const auto push = sandbox::Notification(kind, ada->oid);
      push->Body()->objectID = push->Body()->sendingObjectID = record->oid;
      push->Body()->objectID2 = record->questID;
      server.Push(ada->oid, push);
    });
    record->questState = static_cast<int>(state);
    const int closes = server.CallCount(ServiceClass::UserServer, PlxCloseQuestSvc::kType);
    int ends = 0;
    const auto again = Await(QuestController::Instantiate(SceneObject::Create("Again"), record, list, true, true)
                                 .Then(kNoOwner, [&](const Weak<QuestController>& made) {
                                   made->OnQuestCompleted.Add(kNoOwner, [&] { ++ends; });
                                   return made;
                                 }));
    driver.WaitUntil([&] { return again->IsClosed(); }, "the close");
    driver.Advance(0.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(server.CallCount(ServiceClass::UserServer, PlxCloseQuestSvc::kType), closes + 1);
    DestroyNow(again->Object());
  }
}

// What pushes of the instance's end or start do, in turn on one controller, by the state that the instance is in: a
// completion that it has is not told again, nor an end that the controller has told already, while another end, or
// one that the service wrote as abandoning does, is told; a start comes only before the end, late or kept.
TEST_F(Quests, PushesOfAnEndOrAStartChangeOnlyWhatTheyMay) {
  const auto list = Build("Picking");
  const Weak<QuestController> before = list->FindInChildren<QuestController>();
  const auto record = before->GetPlayerQuest();
  DestroyNow(before->Object());
  const auto quest = Await(QuestController::Instantiate(SceneObject::Create("Watched"), record, list, false, false));
  driver.Advance(0.1f);
  int ends = 0, starts = 0;
  quest->OnQuestCompleted.Add(kNoOwner, [&] { ++ends; });
  quest->OnQuestStarted.Add(kNoOwner, [&] { ++starts; });

  struct Case {
    State state;
    int kind;
    State after;
    int ends, starts;
  };
  for (const Case& each : {
           Case{State::ACCEPTED, Kinds::QUEST_STARTED, State::STARTED, 0, 1},
           Case{State::COMPLETED, Kinds::QUEST_COMPLETED, State::COMPLETED, 0, 0},
           Case{State::COMPLETED, Kinds::QUEST_STARTED, State::COMPLETED, 0, 0},
           Case{State::COMPLETED, Kinds::QUEST_FAILED, State::FAILED, 1, 0},
           Case{State::FAILED, Kinds::QUEST_FAILED, State::FAILED, 0, 0},
           Case{State::FAILED, Kinds::QUEST_ABORTED, State::ABORTED, 1, 0},
           Case{State::ABORTED, Kinds::QUEST_STARTED, State::ABORTED, 0, 0},
           Case{State::FAILED, Kinds::QUEST_FAILED, State::FAILED, 1, 0},
           Case{State::CLOSED, Kinds::QUEST_FAILED, State::CLOSED, 0, 0},
           Case{State::CLOSED_FAIL, Kinds::QUEST_STARTED, State::CLOSED_FAIL, 0, 0},
       }) {
    SCOPED_TRACE(fmt::format("{} in {}", Kinds::NameOf(each.kind), static_cast<int>(each.state)));
    record->questState = static_cast<int>(each.state);
    quest->UnSpawnItems();
    ends = starts = 0;
    const auto push = sandbox::Notification(each.kind, ada->oid);
    push->Body()->objectID = push->Body()->sendingObjectID = record->oid;
    NotificationService<Ref<PlxClientNotify>>::Notify(PlxNotificationNotify::ChannelOf(record->oid), push);
    driver.Advance(0.1f);
    EXPECT_EQ(quest->GetQuestStatus(), each.after);
    EXPECT_EQ(ends, each.ends);
    EXPECT_EQ(starts, each.starts);
  }
}

TEST_F(Quests, AFailedPaymentIsNotPaid) {
  const auto quest = Take("Picking");
  bool paid = false;
  quest->OnQuestPayed.Add(kNoOwner, [&](int) { paid = true; });
  quest->PayToComplete({}, 5, true);
  driver.WaitUntil([] { return SystemMessageManager::CurrentMessage() != nullptr; }, "the message");
  EXPECT_FALSE(paid);
  EXPECT_EQ(Await(quest->GetPlayerQuestRuleCount("Apple", false)), 0);
}

TEST_F(Quests, PayingCompletesWhatIsMissing) {
  const PlxOID ada = root->SessionMgr()->Player()->oid;
  const PlxOID diamonds = IdOf(server, "stats", "Diamonds");
  server.Transact([&] { sandbox::AddToStat(server, ada, diamonds, 10); });
  const auto quest = Take("Picking");
  Await(quest->AddQuestItem(Item("Apple"), 1));
  quest->PayToComplete({}, 4, true);
  AwaitClose(quest);
  EXPECT_EQ(sandbox::StatLevel(server, ada, diamonds), 6);
}

TEST_F(Quests, OnlyOwnQuestsAndItemsGiveAwards) {
  const auto services = Take("Gift")->GetServices();
  const PlxOID table = dock->GetInventoryByItemIdImmediate(Item("Table"))[0]->oid;
  Await(services->AddEvent({.name = "Do.Harvest", .targetId = table}));
  EXPECT_EQ(Owned(server, "ada", "Apple"), 7);

  for (const int type : {PlxZqObjectTypes::INVENTORY, PlxZqObjectTypes::PLAYER_QUEST})
    EXPECT_FALSE(Await(services->AddEvent({.name = "Do.Harvest", .targetId = PlxOID(4, type, 1, 999'999)}).Succeeds()));
}

// The item that a quest offers is on the server only, so the quest asks for it again when the server refuses it at
// first.
TEST_F(Quests, AnOfferedItemThatTheServerRefusesAtFirstStillReachesTheDockAndTheQuest) {
  constexpr int kFetch = PlxGetInventoryObjectsSvc::kType;
  const auto quest = Take("Gift");
  AwardList shown;
  quest->OnItemsAwarded.Add(kNoOwner, [&](const AwardList& awards) { shown = awards; });
  const auto& chair = *server.GetCatalogue().Find(sandbox::kItems, Item("Chair"));
  driver.SetPatience(30);
  const int fetchesBefore = server.CallCount(ServiceClass::UserServer, kFetch);
  server.Plan({.type = kFetch, .refusal = PlxAC::ERR});
  Change([&] {
    const auto given = sandbox::GiveItem(server, ada->oid, chair)[0];
    const auto push = sandbox::Notification(PlxNotificationTypes::AWARD_OFFERRED, ada->oid);
    push->Body()->objectID = given->oid;
    push->Body()->objectID2 = chair.oid;
    push->Body()->sendingObjectID = quest->GetInstanceId();
    push->Body()->quantity = 1;
    server.Push(ada->oid, push);
  });
  driver.WaitUntil([&] { return !dock->GetInventoryByItemIdImmediate(chair.oid).IsEmpty(); }, "the offered chair");
  EXPECT_EQ(server.CallCount(ServiceClass::UserServer, kFetch), fetchesBefore + 2);
  ASSERT_EQ(shown.Count(), 1);
  EXPECT_EQ(shown[0]->playerItem->itemID, chair.oid);
}

TEST_F(Quests, AnAbandonedQuestGivesNothingAndCanBeTakenAgain) {
  const auto quest = Take("Gift");
  EXPECT_TRUE(Await(quest->AbandonQuest(true)));
  EXPECT_TRUE(Await(quest->CloseQuest()).IsEmpty());
  quest->Reset();
  Await(quest->CreateQuest());
  EXPECT_TRUE(quest->IsStarted());
}

TEST_F(Quests, AQuestWhoseInstanceWasRefusedRefusesToBeAcceptedOrStarted) {
  const auto quest = Take("Gift");
  EXPECT_TRUE(Await(quest->AbandonQuest(true)));
  Await(quest->CloseQuest());
  quest->Reset();
  server.Plan({.type = PlxCreateQuestSvc::kType, .refusal = 1});
  EXPECT_FALSE(Await(quest->CreateQuest().Succeeds()));

  const auto failures = CaughtFailureCount();
  EXPECT_FALSE(Await(quest->AcceptQuest(false).Succeeds()));
  EXPECT_FALSE(Await(quest->StartQuest().Succeeds()));
  EXPECT_FALSE(quest->AbandonQuest(false));
  EXPECT_EQ(CaughtFailureCount(), failures);
}

TEST_F(Quests, StepsUnlockInTurnAndCompleteTheirParent) {
  const auto parent = Take("Errands").As<ParentQuestController>();
  int closed = 0;
  parent->OnChildClosed.Add(kNoOwner, [&](const auto&, const auto&) { ++closed; });
  for (const char* name : {"First", "Second"}) {
    const auto step = [&] { return parent->GetChildren()[0]->GetComponent<QuestController>(); };
    driver.WaitUntil([&] { return parent->GetChildren().Count() == 1 && step()->questName == name; }, name);
    Await(step()->SendCompletionEvent(true));
  }
  AwaitClose(parent);
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(Coins(server, "ada"), 127);
}

TEST_F(Quests, OnlyAListThatMadeSomethingIsBuilt) {
  const auto mixed = Build("Odd");
  EXPECT_EQ(mixed->built, true);
  EXPECT_EQ(mixed->Object()->ChildCount(), 1);
  EXPECT_EQ(Build("Strange")->built, false) << "An unknown kind is skipped";

  server.Plan({.type = PlxCreateQuestSvc::kType, .refusal = 1});
  const auto refused = Build("Gift");
  EXPECT_EQ(refused->built, false) << "A quest that cannot be taken leaves nothing to show";
  EXPECT_EQ(refused->GetObjectsCount(), 0);
}

TEST_F(Quests, SharedServicesOutliveTheListThatMadeThem) {
  const auto first = Build("Gift");
  const auto second = Build("Gift");
  const auto services = first->GetPlayerQuestServices();
  EXPECT_EQ(second->GetPlayerQuestServices(), services);

  DestroyNow(first->Object());
  Await(second->FindInChildren<QuestController>()->SendCompletionEvent(true));
  Await(second->Refresh(false));
  EXPECT_EQ(second->GetObjectsCount(), 0);

  DestroyNow(second->Object());
  Await(services->Refresh());
}

TEST_F(Quests, AGamePaysForItsPlaysThenForTokens) {
  const auto game = Take("Arcade");
  for (const int coins : {145, 170, 170}) {
    Await(game->AddQuestItem(Item("Game.Score"), 259));
    Await(game->SendCompletionEvent(false));
    EXPECT_EQ(Coins(server, "ada"), coins);
  }
  EXPECT_TRUE(game->IsStarted());
  EXPECT_TRUE(dock->GetInventoryByItemIdImmediate(Item("Game Token")).IsEmpty());

  const auto stats = Await(game->GetServices()->GetQuestItems(IdOf(server, "buildings", "Machine")));
  const auto stat = [&](const char* name) {
    return stats.Find([&](const auto& each) { return each->item->name == name; })->quantity;
  };
  EXPECT_EQ(stat("Game.Play"), 1);
  EXPECT_EQ(stat("Game.TopScore"), 259);
}

class SharedQuests : public Quests {
 protected:
  static constexpr PlxOID kBen{4, PlxZqObjectTypes::PLAYER, 1, 77};

  /// The sandbox plays every quest alone, so the test speaks for the server about the others.
  template <class Controller>
  Weak<Controller> Join(const char* hierarchy) {
    const Weak<QuestController> quest = Take(hierarchy);
    quest->GetQuest()->isMultiplayer = true;
    return quest.As<Controller>();
  }

  void Notify(const Weak<QuestController>& quest, int kind, PlxOID player, PlxOID event = {}, int quantity = 0) {
    const auto push = sandbox::Notification(kind, player);
    push->Body()->sendingObjectID = quest->GetInstanceId();
    push->Body()->objectID2 = event;
    push->Body()->quantity = quantity;
    Post(PlxNotificationNotify::ChannelOf(quest->GetInstanceId()), push);
  }

  void Post(std::string_view channel, const Ref<PlxClientNotify>& push) {
    NotificationService<Ref<PlxClientNotify>>::Notify(channel, push);
    driver.Advance(0.1f);
  }

  template <class Svc>
  int Calls() {
    return server.CallCount(ServiceClass::UserServer, Svc::kType);
  }
};

TEST_F(SharedQuests, FollowWhoComesAndGoesAndGiveUpWithTooFew) {
  const auto quest = Join<LFGGameQuestController>("Race");
  std::string heard;
  quest->OnPlayerJoined.Add(kNoOwner, [&] { heard += "joined "; });
  quest->OnPlayerLeft.Add(kNoOwner, [&] { heard += "left "; });
  quest->OnPlayerAdded.Add(kNoOwner, [&] { heard += "came "; });
  quest->OnPlayerRemoved.Add(kNoOwner, [&] { heard += "went "; });

  for (const int kind : {Kinds::PLAYER_CONFIRMED_QUEST, Kinds::NEW_PLAYER_JOINED, Kinds::PLAYER_LEFT_QUEST,
                         Kinds::PLAYER_LEFT_QUEST, Kinds::NEW_PLAYER_JOINED}) {
    Notify(quest, kind, kBen);
  }
  const auto list = New<PlxInterestListNotify>();
  list->Body()->adds = {New<PlxAddPlayerNotify::PlxRequest>()};
  // Only a player who leaves this location goes: not one filtered out of view, nor one who leaves another place.
  const PlxOID here = BaseController::GetSession()->CurrentLocation(), elsewhere{4, 10, 1, 99};
  ASSERT_NE(here, elsewhere);
  for (const auto [exit, place] : {std::pair{PlxRemovePlayerNotify::EXIT_TYPE_FILTER, here},
                                   {PlxRemovePlayerNotify::EXIT_TYPE_NORMAL, elsewhere},
                                   {PlxRemovePlayerNotify::EXIT_TYPE_NORMAL, here}}) {
    list->Body()->removes.Add(New<PlxRemovePlayerNotify::PlxRequest>(kBen, place, PlxOID(), false, exit));
  }
  Post(PlxInterestListNotify::kChannel, list);
  EXPECT_EQ(heard, "joined left joined came went ");

  Notify(quest, Kinds::MIN_PLAYERS_TO_START_NOT_REACHED, kBen);
  EXPECT_EQ(Calls<PlxAbandonQuestSvc>(), 1);
}

TEST_F(SharedQuests, EnoughPlayersAcceptAWaitingInstanceOnceBeforeTheyAreAnnounced) {
  const auto quest = Join<LFGGameQuestController>("Race");
  quest->playerQuest->questState = static_cast<int>(State::AVAILABLE);
  std::string heard;
  quest->OnQuestAccepted.Add(kNoOwner, [&] { heard += "accepted "; });
  quest->OnMinPlayersToStartReached.Add(kNoOwner, [&](bool enough) { heard += enough ? "enough " : "too-few "; });
  Notify(quest, Kinds::MIN_PLAYERS_TO_START_REACHED, kBen);
  EXPECT_TRUE(quest->IsAccepted() || quest->IsStarted());
  Notify(quest, Kinds::MIN_PLAYERS_TO_START_REACHED, kBen);
  EXPECT_EQ(heard, "accepted enough enough ");
}

TEST_F(SharedQuests, TooFewPlayersGiveUpAGameAndLeavingOneUnderWayFailsIt) {
  const PlxOID ada = root->SessionMgr()->Player()->oid;
  const auto stateOf = [&](PlxOID instance) {
    return server.Saved().Of<sandbox::Journal>(ada).Find(instance)->State();
  };
  const auto waiting = Join<LFGGameQuestController>("Race");
  const PlxOID given = waiting->GetInstanceId();
  Notify(waiting, Kinds::MIN_PLAYERS_TO_START_NOT_REACHED, kBen);
  driver.WaitUntil([&] { return stateOf(given) != sandbox::QuestState::STARTED; }, "the abandon");
  EXPECT_EQ(stateOf(given), sandbox::QuestState::ABORTED);

  const auto playing = Join<LFGTurnbaseGameQuestController>("Checkers");
  ASSERT_TRUE(playing->IsStarted());
  const PlxOID left = playing->GetInstanceId();
  Destroy(playing->Object());
  driver.WaitUntil([&] { return stateOf(left) != sandbox::QuestState::STARTED; }, "the abandon");
  EXPECT_EQ(stateOf(left), sandbox::QuestState::FAILED);
}

// The game may begin, as others join, while the player's own accept is on its way: its answer must not take the
// quest back to accepted and start it a second time, which would load the game twice.
TEST_F(SharedQuests, AGameThatBeganBeforeItsAcceptWasAnsweredBeginsOnce) {
  const auto quest = Join<LFGGameQuestController>("Race");
  ASSERT_TRUE(quest->IsStarted());
  int starts = 0;
  quest->OnQuestStarted.Add(kNoOwner, [&] { ++starts; });
  const int sent = Calls<PlxStartQuestSvc>();
  Await(quest->AcceptQuest(false));
  driver.Advance(0.1f);
  EXPECT_TRUE(quest->IsStarted());
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(Calls<PlxStartQuestSvc>(), sent);
}

// The game ends, and the push of it comes, while an accept of the player's is on its way: its answer, which still lets
// the game start, does not take the finished game back to accepted, nor start it.
TEST_F(SharedQuests, AnAcceptAnsweredAfterTheGameFinishedLeavesItFinished) {
  const auto quest = Join<LFGGameQuestController>("Race");
  quest->GetPlayerQuest()->questState = static_cast<int>(QuestController::State::COMPLETED);
  int accepts = 0;
  quest->OnQuestAccepted.Add(kNoOwner, [&] { ++accepts; });
  const int sent = Calls<PlxStartQuestSvc>();
  Await(quest->AcceptQuest(false));
  driver.Advance(0.1f);
  EXPECT_TRUE(quest->IsCompleted());
  EXPECT_EQ(accepts, 0);
  EXPECT_EQ(Calls<PlxStartQuestSvc>(), sent);
}

// A player who comes back in a new client, as after their device went, gets their game under way back begun from its
// creation, or finds it so in the list that the new client builds. This client has not seen it begin: it takes the
// start up, once, so that the game loads.
TEST_F(SharedQuests, AGameThatCameBackBegunBeginsOnceInTheClientThatAskedAgain) {
  const auto list = Build("Race");
  const Weak<QuestController> before = list->FindInChildren<QuestController>();
  before->GetQuest()->isMultiplayer = true;
  ASSERT_TRUE(before->IsStarted());

  for (const bool listed : {false, true}) {
    SCOPED_TRACE(listed ? "listed begun" : "created");
    const auto again = Await(
        listed
            ? QuestController::Instantiate(SceneObject::Create("Again"), before->GetPlayerQuest(), list, true, true)
            : QuestController::Instantiate(SceneObject::Create("Again"), before->GetQuest(), list, true, true, false));
    ASSERT_TRUE(again);
    driver.Advance(0.1f);
    std::string heard;
    again->OnQuestAccepted.Add(kNoOwner, [&] { heard += "accepted "; });
    again->OnQuestStarted.Add(kNoOwner, [&] { heard += "started "; });
    const int sent = Calls<PlxStartQuestSvc>();
    Await(again->CreateQuest(false, 0));
    ASSERT_EQ(again->GetInstanceId(), before->GetInstanceId());
    EXPECT_TRUE(again->IsStarted());
    EXPECT_EQ(heard, "accepted started ");
    EXPECT_EQ(Calls<PlxStartQuestSvc>(), sent + 1);

    // Asking once more, as a second tap does, begins nothing a second time.
    Await(again->AcceptQuest(false));
    driver.Advance(0.1f);
    EXPECT_EQ(heard, "accepted started ");
    EXPECT_EQ(Calls<PlxStartQuestSvc>(), sent + 1);
  }
}

// A player who leaves the place of a game she waits in and comes back finds her instance accepted in the list; no
// accept answer lists its players then, yet she is one of them, and the others' comings and goings count from there.
TEST_F(SharedQuests, AGameComeBackToWhileItWaitsCountsThePlayer) {
  const auto list = Build("Race");
  const Weak<QuestController> before = list->FindInChildren<QuestController>();
  const auto waiting = before->GetPlayerQuest();
  waiting->questState = static_cast<int>(QuestController::State::ACCEPTED);
  const PlxOID self = BaseController::GetSession()->Player()->oid;

  for (const bool shared : {true, false}) {
    SCOPED_TRACE(shared ? "shared" : "alone");
    before->GetQuest()->isMultiplayer = shared;
    const auto again = Await(QuestController::Instantiate(SceneObject::Create("Again"), waiting, list, true, true));
    ASSERT_TRUE(again);
    driver.Advance(0.1f);
    if (!shared) {
      EXPECT_TRUE(again->JoinedPlayers().IsNone());
      continue;
    }
    EXPECT_EQ(again->JoinedPlayers(), List<PlxOID>{self});
    Notify(again, Kinds::NEW_PLAYER_JOINED, kBen);
    EXPECT_EQ(again->JoinedPlayers(), (List<PlxOID>{self, kBen}));
    Notify(again, Kinds::PLAYER_LEFT_QUEST, kBen);
    EXPECT_EQ(again->JoinedPlayers(), List<PlxOID>{self});
  }
}

// Ben made the game first, so his is the first seat, and Ada joined him. A controller that takes her instance up again,
// as a list does that finds it waiting for a third player or begun, lists the two as the sandbox does, in that order.
TEST_F(Quests, ASharedGameTakenUpAgainListsItsPlayersInTheOrderOfTheirSeats) {
  sandbox::ScriptedPlayer ben(server);
  ben.SignIn("ben", sandbox::kTestPassword);
  for (const auto& [game, begun] : {std::pair{"Trio", false}, std::pair{"Two-Player Race", true}}) {
    SCOPED_TRACE(game);
    ben.Call<PlxCreateQuestSvc>(IdOf(server, "quests", game), PlxOID(), std::nullopt, ben.Pet(), false,
                                PlxCreateQuestSvc::DEFAULT_SORT_TYPE);
    const auto list = Build(game);
    const Weak<QuestController> joined = list->FindInChildren<QuestController>();
    driver.WaitUntil([&] { return begun ? joined->IsStarted() : joined->IsAccepted(); }, "Ada to join");
    const List<PlxOID> seats{ben.Id(), ada->oid};
    EXPECT_EQ(joined->JoinedPlayers(), seats);

    const auto again =
        Await(QuestController::Instantiate(SceneObject::Create("Again"), joined->GetPlayerQuest(), list, true, true));
    ASSERT_TRUE(again);
    driver.WaitUntil([&] { return again->JoinedPlayers().Count() == 2; }, "the players");
    EXPECT_EQ(again->JoinedPlayers(), seats);
    EXPECT_EQ(again->IsStarted(), begun);
  }
}

// Asking who plays a game taken up again accepts nothing anew: Ben hears of no new player, the sandbox keeps the
// instance and the seats as they were, and Ben is listed once. A refused answer leaves the instance as it was, with Ada
// alone among its players.
TEST_F(Quests, ASharedGameTakenUpAgainChangesNothingOnTheServerAndARefusalChangesNothingHere) {
  sandbox::ScriptedPlayer ben(server);
  ben.SignIn("ben", sandbox::kTestPassword);
  for (const auto& [game, begun] : {std::pair{"Trio", false}, std::pair{"Two-Player Race", true}}) {
    SCOPED_TRACE(game);
    ben.Call<PlxCreateQuestSvc>(IdOf(server, "quests", game), PlxOID(), std::nullopt, ben.Pet(), false,
                                PlxCreateQuestSvc::DEFAULT_SORT_TYPE);
    const auto list = Build(game);
    const Weak<QuestController> joined = list->FindInChildren<QuestController>();
    driver.WaitUntil([&] { return begun ? joined->IsStarted() : joined->IsAccepted(); }, "Ada to join");
    const PlxOID instance = joined->GetInstanceId();
    const auto attempt = server.Saved().Of<sandbox::Journal>(ada->oid).Find(instance);
    const auto state = attempt->State();
    const List<PlxOID> seats = sandbox::MatchOf(server, instance)->players.Clone();
    const auto newPlayers = [&] {
      ben.KeepAlive();
      return ben.TakePushes<PlxNotificationNotify>()
          .Where([](const auto& push) { return push->oid == sandbox::NotificationId(Kinds::NEW_PLAYER_JOINED); })
          .Count();
    };
    ASSERT_EQ(newPlayers(), 1) << "Ben hears Ada join";

    const int accepts = server.CallCount(ServiceClass::UserServer, PlxAcceptQuestSvc::kType);
    server.Plan({.type = PlxAcceptQuestSvc::kType, .refusal = PlxAC::ERR});
    const auto refused =
        Await(QuestController::Instantiate(SceneObject::Create("Refused"), joined->GetPlayerQuest(), list, true, true));
    ASSERT_TRUE(refused);
    driver.WaitUntil([&] { return server.CallCount(ServiceClass::UserServer, PlxAcceptQuestSvc::kType) > accepts; },
                     "the accept");
    driver.Advance(0.5f);
    EXPECT_EQ(refused->JoinedPlayers(), List<PlxOID>{ada->oid});
    EXPECT_EQ(refused->IsStarted(), begun);
    EXPECT_EQ(refused->IsAccepted(), !begun);

    const auto again =
        Await(QuestController::Instantiate(SceneObject::Create("Again"), joined->GetPlayerQuest(), list, true, true));
    ASSERT_TRUE(again);
    driver.WaitUntil([&] { return again->JoinedPlayers().Count() == 2; }, "the players");
    driver.Advance(0.5f);
    EXPECT_EQ(again->JoinedPlayers(), seats);
    EXPECT_EQ(newPlayers(), 0) << "Ben hears of a new player";
    EXPECT_EQ(attempt->State(), state);
    EXPECT_EQ(sandbox::MatchOf(server, instance)->players, seats);
  }
}

TEST_F(SharedQuests, LeavingWithoutAScoreQuits) {
  const auto quest = Join<LFGGameQuestController>("Race");
  Await(quest->GameFinished(nullptr));
  Await(quest->GameFinished(nullptr));
  EXPECT_EQ(Calls<PlxAddQuestItemSvc>(), 1);
  EXPECT_TRUE(quest->IsClosed());
}

TEST_F(SharedQuests, TurnsAreGatheredInOrder) {
  const auto quest = Join<LFGTurnbaseGameQuestController>("Checkers");
  Notify(quest, Kinds::QUEST_EVENT_COLLECTED, kBen, {4, 122, 0, 9521880}, 5);
  Notify(quest, Kinds::QUEST_EVENT_COLLECTED, kBen, {4, 122, 0, 1}, 6);
  Notify(quest, Kinds::QUEST_EVENT_COLLECTED, kBen, {4, 122, 0, 9521885}, 7);
  // The player's own turn counts as well: a turn begins once both have reached it.
  const PlxOID me = BaseController::GetSession()->Player()->oid;
  Notify(quest, Kinds::QUEST_EVENT_COLLECTED, me, {4, 122, 0, 9521885}, 7);
  ASSERT_EQ(quest->gameRuleData.Count(), 3);
  EXPECT_EQ(quest->gameRuleData[0]->hierarchy, "Do.Initialize");
  EXPECT_EQ(quest->gameRuleData[1]->count, 7);
  EXPECT_EQ(quest->gameRuleData[1]->groupPlayers, List<PlxOID>{kBen});
  EXPECT_EQ(quest->gameRuleData[2]->groupPlayers, List<PlxOID>{me});
}

TEST_F(SharedQuests, APartyNeedsNeitherSettingsNorAnOwner) {
  const auto party = Join<PartyQuestController>("Party");
  ASSERT_TRUE(party->IsStarted());
  Notify(party, Kinds::QUEST_OWNERSHIP_ACQUIRED, kBen);
  EXPECT_EQ(party->OwnerId(), kBen);

  Await(party->SendCompletionEvent(true));
  AwaitClose(party);
  EXPECT_EQ(Coins(server, "ada"), 125);
}

TEST_F(SharedQuests, AGroupGameSurvivesAnAwardWindowThatDoesNotExist) {
  struct Opened : QuestController {
    using QuestController::settings;
  };
  const auto party = Join<PartyQuestController>("Party");
  const auto settings = New<GroupGameSettings>();
  settings->awardUIType = "NoSuchWindow";
  party.Get()->*& Opened::settings = settings;

  const auto failures = CaughtFailureCount();
  Await(party->SendCompletionEvent(true));
  AwaitClose(party);
  EXPECT_EQ(CaughtFailureCount(), failures);
}

TEST_F(SharedQuests, ASearchThatCannotBeginIsCancelled) {
  const auto data = New<GameStartUpData>();
  data->questController = Join<LFGTurnbaseGameQuestController>("Checkers");
  server.Plan({.type = PlxCreateQuestSvc::kType, .refusal = 1});
  bool cancelled = false;
  const auto overlay = SceneObject::Create("Searching")->AddComponent<LFGOverlay>();
  overlay->SetData(data, {kNoOwner, [&] { cancelled = true; }});
  driver.WaitUntil([&] { return !overlay; }, "the overlay to close");
  EXPECT_TRUE(cancelled);
}

TEST_F(SharedQuests, OnlyWhatOthersShareInThisGameIsHeard) {
  const auto party = Join<PartyQuestController>("Party");
  List<PlxOID> owners;
  party->OnAddSyncedItem.Add(kNoOwner,
                             [&](const Ref<PlxSynchronizableObject>& shared) { owners.Add(shared->ownerID); });
  const auto share = [&](PlxOID game, PlxOID player) {
    const auto push = New<PlxAddObjectNotify>();
    push->Body()->parentInstanceID = game;
    push->Body()->pid = player;
    Post(PlxAddObjectNotify::kChannel, push);
  };
  share(party->GetInstanceId(), BaseController::GetSession()->Player()->oid);
  share(party->GetQuest()->oid, kBen);
  share(party->GetInstanceId(), kBen);
  EXPECT_EQ(owners, List<PlxOID>{kBen});
}

/// The waiting panel of a group game that needs `minimum` players and waits for them 90 s.
Weak<SceneObject> OpenWaitingPanel(const Weak<LFGGameQuestController>& quest, int minimum) {
  // The limits are unlock awards of ids that name no object.
  const auto limit = [](const char* expression, int amount) {
    const auto award = New<PlxRuleProperty>();
    award->properties = {{"c", std::to_string(amount)}, {"e", "[9]"}, {"g", expression}};
    return award;
  };
  const auto awards = New<PlxRuleProperty>();
  awards->childrenGroup.Set("5", {limit("Character.Player.Participant", 4), limit("Timeout.GroupReady", 90),
                                  limit("Min.Participant.Play", minimum)});
  const auto map = New<PlxRuleProperty>();
  map->childrenGroup.Set("3", {awards});
  Ref<PlxRuleProperty>& rules = quest->GetQuest()->ruleProperty;
  if (!rules) rules = New<PlxRuleProperty>();
  rules->childrenGroup.Set(PlxRuleProperty::UNLOCK_MAPS, {map});

  const auto panel = LoadControl::Instantiate("UI/Controls/Multiplayer/GroupGameTimeout", false);
  panel->GetComponent<Waiting>()->Initialize(quest, false);
  return panel;
}

TEST_F(SharedQuests, TheWaitingPanelShowsTheLimitsAndWhoHasJoined) {
  const auto quest = Join<LFGGameQuestController>("Race");
  const int alone = quest->JoinedPlayers().Count();
  const auto panel = OpenWaitingPanel(quest, alone + 1);
  driver.Advance(0.1f);
  ASSERT_TRUE(panel);
  const auto label = [&](const char* name) {
    return panel->FindChild(fmt::format("Card/{}", name))->GetComponent<Label>();
  };
  EXPECT_EQ(label("Time")->Text(), "01:30");
  EXPECT_EQ(label("Minimum")->Text(), fmt::format("Minimum {} to play", alone + 1));
  EXPECT_EQ(label("Total")->Text(), "/4");

  const auto shows = [&](int joined, Color color) {
    EXPECT_EQ(label("Joined")->Text(), std::to_string(joined));
    EXPECT_EQ(label("Joined")->GetColor(), color);
  };
  shows(alone, Color(1, 0, 0, 1));
  Notify(quest, Kinds::NEW_PLAYER_JOINED, kBen);
  shows(alone + 1, Color(0, 1, 0, 1));
  Notify(quest, Kinds::PLAYER_LEFT_QUEST, kBen);
  shows(alone, Color(1, 0, 0, 1));
}

// The panel hides the ride's button by a set of its own and takes only that set away as it goes. A screen that opened
// over it keeps hiding what it hides, the button too, and once that screen has gone as well, the button is back.
TEST_F(SharedQuests, TheWaitingPanelTakesAwayOnlyItsOwnHidingOfTheRideButton) {
  const auto stack = BaseController::GetSessionContext()->Object()->AddComponent<GUIStackController>();
  // Named before they register, which waits for their first activation.
  const auto piece = [](const char* name, GUIElement element) {
    const auto object = SceneObject::Create(name);
    object->SetActive(false);
    object->AddComponent<GUIStackElement>()->Name = element;
    object->SetActive(true);
    return object;
  };
  const auto button = piece("Ride", GUIElement::UsingVehicleButton);
  const auto dock = piece("Dock", GUIElement::ItemDock);
  const auto quest = Join<LFGGameQuestController>("Race");
  const auto panel = OpenWaitingPanel(quest, 2);
  driver.Advance(0.1f);
  ASSERT_TRUE(panel);
  EXPECT_FALSE(button->IsActive());
  EXPECT_TRUE(dock->IsActive());

  const auto screen = stack->AddPermissions({GUIElement::All});
  Destroy(panel);
  driver.Advance(0.1f);
  EXPECT_FALSE(button->IsActive());
  EXPECT_FALSE(dock->IsActive());
  stack->RemovePermissions(screen);
  EXPECT_TRUE(button->IsActive());
  EXPECT_TRUE(dock->IsActive());
}

}  // namespace
}  // namespace pelluna
