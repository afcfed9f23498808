#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <thread>

#include "core/system/TemporaryFolder.h"
#include "core/text/Text.h"
#include "core/time/Clock.h"
#include "protocol/messages/commands/quests/PlxAbandonQuestSvc.h"
#include "protocol/messages/commands/quests/PlxAcceptQuestSvc.h"
#include "protocol/messages/commands/quests/PlxAddEventSvc.h"
#include "protocol/messages/commands/quests/PlxAddQuestItemSvc.h"
#include "protocol/messages/commands/quests/PlxCloseQuestSvc.h"
#include "protocol/messages/commands/quests/PlxCreateQuestSvc.h"
#include "protocol/messages/commands/quests/PlxStartQuestSvc.h"
#include "protocol/messages/commands/session/PlxLogoutSvc.h"
#include "protocol/messages/commands/session/PlxReLoginSvc.h"
#include "protocol/messages/queries/friends/PlxGetPlayerVotedListSvc.h"
#include "protocol/messages/queries/quests/PlxGetQuestItemsSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleInfoSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleInstanceDataSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleInstanceInfoSvc.h"
#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"
#include "protocol/model/notifications/PlxNotificationTypes.h"
#include "protocol/model/social/PlxPlayerVoted.h"
#include "protocol/model/templates/PlxRuleProperty.h"
#include "sandbox/ScriptedPlayer.h"
#include "sandbox/domains/Notifications.h"
#include "sandbox/domains/players/Accounts.h"
#include "sandbox/domains/quests/Journal.h"
#include "sandbox/domains/quests/Matches.h"
#include "sandbox/domains/social/Leaderboards.h"
#include "tests/sandbox/support/SmallWorld.h"

namespace pelluna::sandbox {
namespace {

using Kinds = PlxNotificationTypes;
using Notices = List<Ref<PlxNotificationNotify::PlxRequest>>;

struct MatchTest : testing::Test {
  MatchTest() {
    ada.SignIn("Ada", kTestPassword);
    ben.SignIn("ben", kTestPassword);
    cy.SignIn("cy", kTestPassword);
    for (ScriptedPlayer* player : {&ada, &ben, &cy}) player->TakePushes<PlxNotificationNotify>();
  }

  static Notices OfKind(const Notices& pushes, int kind) {
    return pushes.Where([&](const auto& push) { return push->oid == NotificationId(kind); });
  }

  PlxOID Create(ScriptedPlayer& player) {
    return player.Call<PlxCreateQuestSvc>(race, PlxOID(), std::nullopt, player.Pet(), false, int16_t{0})
        ->playerQuest->oid;
  }

  void Accept(ScriptedPlayer& player, PlxOID instance) {
    player.Call<PlxAcceptQuestSvc>(instance, race, PlxOID(), false);
  }

  /// As a client that accepts what it creates.
  PlxOID Join(ScriptedPlayer& player) {
    const PlxOID instance = Create(player);
    Accept(player, instance);
    return instance;
  }

  /// Gives the players whom the start confirms.
  List<PlxOID> Start(ScriptedPlayer& player, PlxOID instance) {
    return player.Call<PlxStartQuestSvc>(instance, race, PlxOID(), List<Ref<PlxSpawnedItem>>())->confirmedPlayers;
  }

  void Add(ScriptedPlayer& player, PlxOID instance, const char* item, int count) {
    player.Call<PlxAddQuestItemSvc>(instance, race, PlxOID(), IdOf(sandbox, "items", item),
                                    player.Encrypt(std::to_string(count)), "", nullptr, 0, PlxOID(), false);
  }

  void Event(ScriptedPlayer& player, PlxOID instance, const char* event, List<String> text = {}) {
    player.Call<PlxAddEventSvc>(player.Encrypt(event), kEventObject, instance, race, List<PlxOID>(), text, false,
                                player.Encrypt("1"), true);
  }

  // The plays of the race hall's games that the player has used, or -1 when the hall lists none.
  int PlaysUsed(ScriptedPlayer& player) {
    const auto stats = player
                           .Call<PlxGetQuestItemsSvc>(IdOf(sandbox, "buildings", "Race Hall"), List<PlxOID>(),
                                                      std::nullopt, std::nullopt, false)
                           ->playerQuestObjects;
    const auto played =
        stats.Find([&](const auto& stat) { return stat->objectId == IdOf(sandbox, "items", "Game.Play"); });
    return played ? played->quantity : -1;
  }

  /// Both have joined and started.
  PlxOID Pair() {
    const PlxOID instance = Join(ada);
    EXPECT_EQ(Join(ben), instance);
    Start(ada, instance);
    Start(ben, instance);
    for (ScriptedPlayer* player : {&ada, &ben}) player->TakePushes<PlxNotificationNotify>();
    return instance;
  }

  /// Ada and Dee start the game, and then Dee's client goes; `meanwhile` runs while it is still there.
  PlxOID StartWithOneWhoGoes(const std::function<void(ScriptedPlayer& dee, PlxOID instance)>& meanwhile = nullptr) {
    const PlxOID instance = Join(ada);
    ScriptedPlayer away(sandbox);
    away.SignIn("dee", kTestPassword);
    EXPECT_EQ(Join(away), instance);
    Start(ada, instance);
    Start(away, instance);
    if (meanwhile) meanwhile(away, instance);
    return instance;
  }

  /// The player and Ben play the race to its end, the player scoring, and neither closes it yet.
  PlxOID FinishARaceWithBen(ScriptedPlayer& player) {
    const PlxOID instance = Join(player);
    EXPECT_EQ(Join(ben), instance);
    Start(player, instance);
    Start(ben, instance);
    Add(player, instance, "Game.Group.Score", 150);
    Event(player, instance, "Do.Finish");
    Event(ben, instance, "Do.Finish");
    return instance;
  }

  /// Until the sandbox has seen a client's connection go, the time that the client has to come back does not run.
  void SeeTheClientGo(PlxOID player) {
    for (int polls = 0; polls < 1000 && sandbox.ConnectionOf(player, ServiceClass::UserServer); ++polls) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      sandbox.Poll();
    }
  }

  static constexpr PlxOID kEventObject{4, 122, 0, 9521875};

  static Settings MatchWorld(const std::string& dataFolder = {}) {
    Settings settings = SmallWorld(dataFolder);
    settings.worldFolders.push_back("tests/sandbox/matches");
    return settings;
  }

  // Ada joins a gathering of Pond Pops in a sandbox that keeps its world in `folder`; `meanwhile` runs with that
  // sandbox and the instance before it stops.
  PlxOID JoinPondPopsAndStop(const TemporaryFolder& folder,
                             const std::function<void(Sandbox&, PlxOID)>& meanwhile = nullptr) {
    race = IdOf(sandbox, "quests", "Pond Pops");
    Sandbox before(MatchWorld(folder.Path()));
    ScriptedPlayer early(before);
    early.SignIn("Ada", kTestPassword);
    const PlxOID pops = Join(early);
    if (meanwhile) meanwhile(before, pops);
    return pops;
  }

  Sandbox sandbox{MatchWorld()};
  ScriptedPlayer ada{sandbox}, ben{sandbox}, cy{sandbox};
  PlxOID race = IdOf(sandbox, "quests", "Two-Player Race");
};

TEST_F(MatchTest, TheSecondPlayerJoinsTheFirstsInstanceAndBothLearnOfEachOtherInOneOrder) {
  const PlxOID instance = Join(ada);
  EXPECT_THROW(Start(ada, instance), Refusal);
  EXPECT_EQ(Join(ben), instance);

  const Notices toAda = ada.TakePushes<PlxNotificationNotify>();
  EXPECT_EQ(OfKind(toAda, Kinds::NEW_PLAYER_JOINED).Select([](const auto& push) { return push->pid; }),
            List<PlxOID>{ben.Id()});
  for (ScriptedPlayer* player : {&ada, &ben}) {
    const Notices pushes = player == &ada ? toAda : ben.TakePushes<PlxNotificationNotify>();
    EXPECT_EQ(OfKind(pushes, Kinds::PLAYER_CONFIRMED_QUEST).Select([](const auto& push) { return push->pid; }),
              (List<PlxOID>{ada.Id(), ben.Id()}));
    EXPECT_EQ(OfKind(pushes, Kinds::MIN_PLAYERS_TO_START_REACHED).Count(), 1);
    EXPECT_EQ(OfKind(pushes, Kinds::MIN_PLAYERS_TO_START_REACHED)[0]->objectID, instance);
  }
  const auto started = ben.Call<PlxStartQuestSvc>(instance, race, PlxOID(), List<Ref<PlxSpawnedItem>>());
  EXPECT_TRUE(started->isStarted);
  EXPECT_EQ(started->confirmedPlayers, (List<PlxOID>{ada.Id(), ben.Id()}));
  EXPECT_EQ(started->hostPlayerID, ada.Id());
  // A full match takes nobody more.
  EXPECT_NE(Join(cy), instance);
}

// A character asks first: being asked creates the instance, and only accepting joins it. One who declines keeps
// nobody waiting. A game of the arcade is joined as it is created.
TEST_F(MatchTest, AtACharactersGameOnlyThoseWhoAcceptAreInTheMatchAndAStartedOneRefusesLateAcceptance) {
  const PlxOID arcade = Create(cy);
  EXPECT_EQ(Create(ada), arcade);
  EXPECT_EQ(OfKind(cy.TakePushes<PlxNotificationNotify>(), Kinds::MIN_PLAYERS_TO_START_REACHED).Count(), 1);
  ada.TakePushes<PlxNotificationNotify>();

  race = IdOf(sandbox, "quests", "Daily Hops");
  const PlxOID instance = Create(cy);
  EXPECT_EQ(Join(ada), instance);
  EXPECT_TRUE(OfKind(ada.TakePushes<PlxNotificationNotify>(), Kinds::MIN_PLAYERS_TO_START_REACHED).IsEmpty());
  EXPECT_TRUE(cy.TakePushes<PlxNotificationNotify>().IsEmpty());
  EXPECT_EQ(Join(ben), instance);
  for (ScriptedPlayer* player : {&ada, &ben}) {
    const Notices pushes = player->TakePushes<PlxNotificationNotify>();
    EXPECT_EQ(OfKind(pushes, Kinds::PLAYER_CONFIRMED_QUEST).Select([](const auto& push) { return push->pid; }),
              (List<PlxOID>{ada.Id(), ben.Id()}));
  }
  EXPECT_TRUE(cy.TakePushes<PlxNotificationNotify>().IsEmpty());
  EXPECT_THROW(Accept(cy, instance), Refusal);
  // The one who declined and leaves tells nobody, and the game goes on.
  cy.Call<PlxAbandonQuestSvc>(instance, race, PlxOID(), false);
  EXPECT_TRUE(OfKind(ada.TakePushes<PlxNotificationNotify>(), Kinds::PLAYER_LEFT_QUEST).IsEmpty());
  Start(ada, instance);
  EXPECT_EQ(ben.Call<PlxStartQuestSvc>(instance, race, PlxOID(), List<Ref<PlxSpawnedItem>>())->confirmedPlayers,
            (List<PlxOID>{ada.Id(), ben.Id()}));
  // A new request finds a new match. One who gives it up, as when too few come, cannot take it up again.
  const PlxOID next = Join(cy);
  EXPECT_NE(next, instance);
  cy.Call<PlxAbandonQuestSvc>(next, race, PlxOID(), false);
  EXPECT_THROW(Accept(cy, next), Refusal);
  EXPECT_NE(Join(cy), next);
}

/// The texts of every node of the tree.
void Gather(const Ref<PlxRuleProperty>& node, List<String>& texts) {
  if (!node) return;
  for (const auto& [key, value] : node->properties) texts.Add(value);
  texts.Add(String(Text::Join(".", node->components)));
  for (const auto& [key, children] : node->childrenGroup) {
    for (const auto& child : children) Gather(child, texts);
  }
}

TEST_F(MatchTest, BothPlayersReadOneSeedAndNoStartOfEitherBeforeTheyHaveSentOne) {
  const PlxOID instance = Pair();
  List<List<String>> read;
  for (ScriptedPlayer* player : {&ada, &ben}) {
    List<String> texts = List<String>::Create();
    Gather(player
               ->Call<PlxGetRuleInstanceDataSvc>(instance, race, PlxOID(), List<String>{"Game.Seed", "Do.Initialize"},
                                                 true, player->Id(), 1)
               ->property,
           texts);
    read.Add(texts);
  }
  EXPECT_EQ(read[0], read[1]);
  EXPECT_TRUE(read[0].Contains("Game.Seed"));
  EXPECT_FALSE(read[0].Contains("Do.Initialize"));
}

/// The texts of the seed that the player reads of the instance, none when it has none.
List<String> SeedRead(ScriptedPlayer& player, PlxOID instance, PlxOID quest) {
  List<String> texts = List<String>::Create();
  Gather(
      player
          .Call<PlxGetRuleInstanceDataSvc>(instance, quest, PlxOID(), List<String>{"Game.Seed"}, true, player.Id(), 1)
          ->property,
      texts);
  return texts.Contains("Game.Seed") ? texts : List<String>::Create();
}

TEST_F(MatchTest, AFixedSeedReachesEveryPlayOfItsGameAndNoOther) {
  const PlxOID solo = IdOf(sandbox, "quests", "Solo Race");
  const auto play = [&](ScriptedPlayer& player) {
    const PlxOID instance =
        player.Call<PlxCreateQuestSvc>(solo, PlxOID(), std::nullopt, player.Pet(), false, int16_t{0})->playerQuest->oid;
    return SeedRead(player, instance, solo);
  };
  EXPECT_FALSE(play(ada).Contains("Game.Seed")) << "a play for one draws its own seed";

  sandbox.Live<FixedSeeds>().byQuest[solo] = 7;
  EXPECT_TRUE(play(ben).Contains("7"));
  EXPECT_TRUE(play(cy).Contains("7"));

  sandbox.Live<FixedSeeds>().byQuest[race] = 12;
  const PlxOID shared = Pair();
  EXPECT_TRUE(SeedRead(ada, shared, race).Contains("12"));
  EXPECT_TRUE(SeedRead(ben, shared, race).Contains("12"));
}

TEST_F(MatchTest, RunningCountsReachTheOtherPlayerAndTheReportReplaces) {
  const PlxOID instance = Pair();
  Add(ada, instance, "Game.Score", 1);
  Add(ada, instance, "Game.Score", 1);
  Add(ada, instance, "Game.Group.Score", 100);
  Add(ada, instance, "Game.Group.Score", 150);
  Add(ben, instance, "Game.Score", 1);

  EXPECT_TRUE(OfKind(ada.TakePushes<PlxNotificationNotify>(), Kinds::QUEST_ITEM_COLLECTED).Count() == 1);
  const Notices toBen = OfKind(ben.TakePushes<PlxNotificationNotify>(), Kinds::QUEST_ITEM_COLLECTED);
  ASSERT_EQ(toBen.Count(), 2);
  EXPECT_EQ(toBen[0]->pid, ada.Id());
  EXPECT_EQ(toBen[0]->objectID2, IdOf(sandbox, "items", "Game.Score"));
  EXPECT_EQ(toBen[0]->sendingObjectID, instance);

  const auto items =
      ben.Call<PlxGetQuestItemsSvc>(instance, List<PlxOID>(), std::nullopt, std::nullopt, false)->playerQuestObjects;
  const auto quantity = [&](const ScriptedPlayer& player, const char* item) {
    const auto found = items.Find([&](const auto& each) {
      return each->playerId == player.Id() && each->objectId == IdOf(sandbox, "items", item);
    });
    return found ? found->quantity : -1;
  };
  EXPECT_EQ(quantity(ada, "Game.Score"), 2);
  EXPECT_EQ(quantity(ada, "Game.Group.Score"), 150);
  EXPECT_EQ(quantity(ben, "Game.Score"), 1);
  EXPECT_THROW(cy.Call<PlxGetQuestItemsSvc>(instance, List<PlxOID>(), std::nullopt, std::nullopt, false), Refusal);
}

TEST_F(MatchTest, EventsAreRelayedToBothAndTheInstanceCompletesWhenEveryoneStillThereHasFinished) {
  const PlxOID instance = Pair();
  Event(ada, instance, "Do.Collect", {"state"});
  for (ScriptedPlayer* player : {&ada, &ben}) {
    const Notices events = OfKind(player->TakePushes<PlxNotificationNotify>(), Kinds::QUEST_EVENT_COLLECTED);
    ASSERT_EQ(events.Count(), 1);
    EXPECT_EQ(events[0]->pid, ada.Id());
    EXPECT_EQ(events[0]->objectID2, kEventObject);
    EXPECT_EQ(events[0]->source, "state");
  }

  Event(ada, instance, "Do.Finish");
  EXPECT_TRUE(OfKind(ada.TakePushes<PlxNotificationNotify>(), Kinds::QUEST_COMPLETED).IsEmpty());
  Event(ben, instance, "Do.Finish");
  for (ScriptedPlayer* player : {&ada, &ben})
    EXPECT_EQ(OfKind(player->TakePushes<PlxNotificationNotify>(), Kinds::QUEST_COMPLETED).Count(), 1);
}

TEST_F(MatchTest, OneWhoLeavesIsReportedToTheOtherWhoThenFinishesAlone) {
  for (const bool adaFinishedFirst : {true, false}) {
    const PlxOID instance = Pair();
    if (adaFinishedFirst) Event(ada, instance, "Do.Finish");
    // As a player quits: the exit, the finish, the leave and the close.
    Add(ben, instance, "Game.Group.ExitFlag", 2);
    Event(ben, instance, "Do.Finish");
    ben.Call<PlxAbandonQuestSvc>(instance, race, PlxOID(), false);
    ben.Call<PlxCloseQuestSvc>(instance, race, PlxOID());
    if (!adaFinishedFirst) Event(ada, instance, "Do.Finish");
    const Notices toAda = ada.TakePushes<PlxNotificationNotify>();
    EXPECT_EQ(OfKind(toAda, Kinds::PLAYER_LEFT_QUEST).Select([](const auto& push) { return push->pid; }),
              List<PlxOID>{ben.Id()});
    EXPECT_EQ(OfKind(toAda, Kinds::QUEST_COMPLETED).Count(), 1);
    ada.Call<PlxCloseQuestSvc>(instance, race, PlxOID());
  }
}

// A player whose client goes and does not come back holds nobody up at the end of a play, whether it goes before or
// after the other has finished; one who comes back and finishes then completes it too.
TEST_F(MatchTest, OneWhoseClientHasGoneIsNotWaitedForAtTheEndOfAPlay) {
  for (const bool goneFirst : {true, false}) {
    const PlxOID instance = StartWithOneWhoGoes([&](ScriptedPlayer&, PlxOID started) {
      if (!goneFirst) Event(ada, started, "Do.Finish");
      EXPECT_TRUE(OfKind(ada.TakePushes<PlxNotificationNotify>(), Kinds::QUEST_COMPLETED).IsEmpty())
          << "while both are there";
    });
    if (goneFirst) {
      Event(ada, instance, "Do.Finish");
    } else {
      // Any call lets the sandbox see that the other client has gone.
      ada.Call<PlxGetQuestItemsSvc>(instance, List<PlxOID>(), std::nullopt, std::nullopt, false);
    }
    EXPECT_EQ(OfKind(ada.TakePushes<PlxNotificationNotify>(), Kinds::QUEST_COMPLETED).Count(), 1);

    ScriptedPlayer back(sandbox);
    back.SignIn("dee", kTestPassword);
    back.TakePushes<PlxNotificationNotify>();
    Event(back, instance, "Do.Finish");
    EXPECT_EQ(OfKind(back.TakePushes<PlxNotificationNotify>(), Kinds::QUEST_COMPLETED).Count(), 1);
    EXPECT_TRUE(OfKind(ada.TakePushes<PlxNotificationNotify>(), Kinds::QUEST_COMPLETED).IsEmpty());
    for (ScriptedPlayer* player : {&ada, &back}) player->Call<PlxCloseQuestSvc>(instance, race, PlxOID());
  }
}

// One whose client went in the middle of a game for two and who asks for the game again gets their race back while the
// other still plays it. Once the other has ended it, by finishing or by leaving, nobody plays it with them any more:
// they leave it, hearing that it is off, and look for somebody new, whom the next one to come plays with.
TEST_F(MatchTest, OneWhoComesBackToAGameThatNobodyElsePlaysAnyMoreLooksForANewOne) {
  enum class Other { PlaysOn, Finished, FinishedAndClosed, Left };
  const std::pair<Other, const char*> ways[] = {{Other::PlaysOn, "plays on"},
                                                {Other::Finished, "finished"},
                                                {Other::FinishedAndClosed, "finished and closed"},
                                                {Other::Left, "left"}};
  for (const auto& [other, what] : ways) {
    SCOPED_TRACE(what);
    const PlxOID instance = StartWithOneWhoGoes();
    // Any call lets the sandbox see that the other client has gone.
    ada.Call<PlxGetQuestItemsSvc>(instance, List<PlxOID>(), std::nullopt, std::nullopt, false);
    if (other == Other::Finished || other == Other::FinishedAndClosed) Event(ada, instance, "Do.Finish");
    if (other == Other::Left) ada.Call<PlxAbandonQuestSvc>(instance, race, PlxOID(), false);
    if (other != Other::PlaysOn && other != Other::Finished) ada.Call<PlxCloseQuestSvc>(instance, race, PlxOID());
    ada.TakePushes<PlxNotificationNotify>();

    ScriptedPlayer back(sandbox);
    back.SignIn("dee", kTestPassword);
    back.TakePushes<PlxNotificationNotify>();
    const PlxOID again = Join(back);
    const Notices toBack = back.TakePushes<PlxNotificationNotify>();
    const auto aborted = OfKind(toBack, Kinds::QUEST_ABORTED);
    if (other == Other::PlaysOn) {
      EXPECT_EQ(again, instance);
      EXPECT_TRUE(aborted.IsEmpty());
      EXPECT_TRUE(OfKind(ada.TakePushes<PlxNotificationNotify>(), Kinds::PLAYER_LEFT_QUEST).IsEmpty());
      EXPECT_EQ(Start(back, instance), (List<PlxOID>{ada.Id(), back.Id()}));
      Event(ada, instance, "Do.Finish");
      Event(back, instance, "Do.Finish");
      EXPECT_EQ(OfKind(back.TakePushes<PlxNotificationNotify>(), Kinds::QUEST_COMPLETED).Count(), 1);
      for (ScriptedPlayer* player : {&ada, &back}) player->Call<PlxCloseQuestSvc>(instance, race, PlxOID());
      continue;
    }
    EXPECT_NE(again, instance);
    ASSERT_EQ(aborted.Count(), 1);
    EXPECT_EQ(aborted[0]->objectID, instance);
    if (other == Other::Finished) {
      EXPECT_EQ(OfKind(ada.TakePushes<PlxNotificationNotify>(), Kinds::PLAYER_LEFT_QUEST).Select([](const auto& push) {
        return push->pid;
      }),
                List<PlxOID>{back.Id()});
      ada.Call<PlxCloseQuestSvc>(instance, race, PlxOID());
    }
    // The new race waits for a player, and plays with the next one who comes.
    EXPECT_THROW(Start(back, again), Refusal);
    ASSERT_EQ(Join(cy), again);
    EXPECT_EQ(Start(back, again), (List<PlxOID>{back.Id(), cy.Id()}));
    for (ScriptedPlayer* player : {&back, &cy}) {
      player->Call<PlxAbandonQuestSvc>(again, race, PlxOID(), false);
      player->Call<PlxCloseQuestSvc>(again, race, PlxOID());
    }
  }
}

// One who has signed in anew is waited for at the end of a play only once their new client has asked for the game
// again and so taken it up: until then no client of theirs plays it, and the other's end completes it at once. Asking
// for it after that leaves it, and completes nothing a second time.
TEST_F(MatchTest, OneWhoSignedInAnewIsWaitedForOnlyOnceTheirNewClientHasTakenTheGameUp) {
  for (const bool takesItUp : {false, true}) {
    SCOPED_TRACE(takesItUp ? "taken up" : "not asked for");
    const PlxOID instance = StartWithOneWhoGoes();
    ada.Call<PlxGetQuestItemsSvc>(instance, List<PlxOID>(), std::nullopt, std::nullopt, false);
    ScriptedPlayer back(sandbox);
    back.SignIn("dee", kTestPassword);
    if (takesItUp) {
      ASSERT_EQ(Join(back), instance);
      Start(back, instance);
    }
    ada.TakePushes<PlxNotificationNotify>();
    back.TakePushes<PlxNotificationNotify>();
    Event(ada, instance, "Do.Finish");
    const auto completed = OfKind(ada.TakePushes<PlxNotificationNotify>(), Kinds::QUEST_COMPLETED);
    if (takesItUp) {
      EXPECT_TRUE(completed.IsEmpty()) << "her new client plays on";
      Event(back, instance, "Do.Finish");
      EXPECT_EQ(OfKind(ada.TakePushes<PlxNotificationNotify>(), Kinds::QUEST_COMPLETED).Count(), 1);
      EXPECT_EQ(OfKind(back.TakePushes<PlxNotificationNotify>(), Kinds::QUEST_COMPLETED).Count(), 1);
      for (ScriptedPlayer* player : {&ada, &back}) player->Call<PlxCloseQuestSvc>(instance, race, PlxOID());
      continue;
    }
    ASSERT_EQ(completed.Count(), 1);
    EXPECT_EQ(completed[0]->objectID, instance);

    const PlxOID again = Join(back);
    EXPECT_NE(again, instance);
    const auto aborted = OfKind(back.TakePushes<PlxNotificationNotify>(), Kinds::QUEST_ABORTED);
    ASSERT_EQ(aborted.Count(), 1);
    EXPECT_EQ(aborted[0]->objectID, instance);
    EXPECT_TRUE(OfKind(ada.TakePushes<PlxNotificationNotify>(), Kinds::QUEST_COMPLETED).IsEmpty());
    ada.Call<PlxCloseQuestSvc>(instance, race, PlxOID());
    back.Call<PlxAbandonQuestSvc>(again, race, PlxOID(), false);
    back.Call<PlxCloseQuestSvc>(again, race, PlxOID());
  }
}

// A client that comes back within its time, as the same login, still has the game in hand: the other's end waits
// for it, and its own end completes the play for both, once.
TEST_F(MatchTest, AClientThatComesBackInTimeInTheMiddleOfAGameIsWaitedForAtItsEnd) {
  ManualClock clock;
  PlxOID player, session;
  const PlxOID instance = StartWithOneWhoGoes([&](ScriptedPlayer& dee, PlxOID) {
    player = dee.Id();
    session = LoginOf(sandbox, player)->id;
  });
  SeeTheClientGo(player);
  clock.AdvanceSeconds(20);
  sandbox.Poll();
  ScriptedPlayer back(sandbox);
  back.Call<PlxReLoginSvc>(session, int64_t{0}, back.Encrypt("dee"), nullptr);
  ada.TakePushes<PlxNotificationNotify>();

  Event(ada, instance, "Do.Finish");
  EXPECT_TRUE(OfKind(ada.TakePushes<PlxNotificationNotify>(), Kinds::QUEST_COMPLETED).IsEmpty())
      << "her client plays on";
  Event(back, instance, "Do.Finish");
  EXPECT_EQ(OfKind(ada.TakePushes<PlxNotificationNotify>(), Kinds::QUEST_COMPLETED).Count(), 1);
  EXPECT_EQ(OfKind(back.TakePushes<PlxNotificationNotify>(), Kinds::QUEST_COMPLETED).Count(), 1);
  for (ScriptedPlayer* each : {&ada, &back}) each->Call<PlxCloseQuestSvc>(instance, race, PlxOID());
}

// One who signs in anew elsewhere while the client that plays the game is still there is waited for no more: the
// other, who has ended their play already, has it completed as they sign in, is paid once on closing it, and the new
// client's asking for the game afterwards completes nothing again.
TEST_F(MatchTest, SigningInAnewElsewhereCompletesThePlayOfTheOtherWhoHasFinished) {
  race = IdOf(sandbox, "quests", "Paid Race");
  const int before = Coins(sandbox, "ada");
  ScriptedPlayer playing(sandbox), elsewhere(sandbox);
  playing.SignIn("dee", kTestPassword);
  const PlxOID instance = Join(ada);
  ASSERT_EQ(Join(playing), instance);
  Start(ada, instance);
  Start(playing, instance);
  Add(ada, instance, "Game.Group.Score", 150);
  Event(ada, instance, "Do.Finish");
  ASSERT_TRUE(OfKind(ada.TakePushes<PlxNotificationNotify>(), Kinds::QUEST_COMPLETED).IsEmpty())
      << "Dee's client still plays";

  elsewhere.SignIn("dee", kTestPassword);
  const auto completed = OfKind(ada.TakePushes<PlxNotificationNotify>(), Kinds::QUEST_COMPLETED);
  ASSERT_EQ(completed.Count(), 1);
  EXPECT_EQ(completed[0]->objectID, instance);
  EXPECT_FALSE(ada.Call<PlxCloseQuestSvc>(instance, race, PlxOID())->awardSet.IsEmpty());
  EXPECT_EQ(Coins(sandbox, "ada"), before + 15);

  elsewhere.TakePushes<PlxNotificationNotify>();
  const PlxOID again = Join(elsewhere);
  EXPECT_NE(again, instance);
  EXPECT_EQ(OfKind(elsewhere.TakePushes<PlxNotificationNotify>(), Kinds::QUEST_ABORTED).Count(), 1);
  EXPECT_TRUE(OfKind(ada.TakePushes<PlxNotificationNotify>(), Kinds::QUEST_COMPLETED).IsEmpty());
  EXPECT_TRUE(ada.Call<PlxCloseQuestSvc>(instance, race, PlxOID())->awardSet.IsEmpty());
  EXPECT_EQ(Coins(sandbox, "ada"), before + 15);
  elsewhere.Call<PlxAbandonQuestSvc>(again, race, PlxOID(), false);
}

// When both clients of a race go in the middle of it, one who comes back while the other's client may still come back
// too gets the race back. Once the other's client has had its time and gone for good, nobody plays it with them any
// more: asking for the game leaves it and looks for somebody new, and so does the other, should she sign in later.
TEST_F(MatchTest, OneWhoComesBackToARaceWhoseOtherHasGoneForGoodLooksForANewOne) {
  ManualClock clock;
  for (const bool otherGoneForGood : {false, true}) {
    SCOPED_TRACE(otherGoneForGood ? "gone for good" : "may come back");
    PlxOID instance;
    List<PlxOID> gone;
    {
      ScriptedPlayer first(sandbox), second(sandbox);
      first.SignIn("cy", kTestPassword);
      second.SignIn("dee", kTestPassword);
      instance = Join(first);
      ASSERT_EQ(Join(second), instance);
      Start(first, instance);
      Start(second, instance);
      gone = {first.Id(), second.Id()};
    }
    for (const PlxOID player : gone) SeeTheClientGo(player);
    clock.AdvanceSeconds(otherGoneForGood ? 46 : 20);
    sandbox.Poll();

    ScriptedPlayer back(sandbox);
    back.SignIn("dee", kTestPassword);
    back.TakePushes<PlxNotificationNotify>();
    const PlxOID again = Join(back);
    const auto aborted = OfKind(back.TakePushes<PlxNotificationNotify>(), Kinds::QUEST_ABORTED);
    if (!otherGoneForGood) {
      EXPECT_EQ(again, instance);
      EXPECT_TRUE(aborted.IsEmpty());
      back.Call<PlxAbandonQuestSvc>(instance, race, PlxOID(), false);
      back.Call<PlxCloseQuestSvc>(instance, race, PlxOID());
      ScriptedPlayer other(sandbox);
      other.SignIn("cy", kTestPassword);
      other.Call<PlxAbandonQuestSvc>(instance, race, PlxOID(), false);
      other.Call<PlxCloseQuestSvc>(instance, race, PlxOID());
      continue;
    }
    EXPECT_NE(again, instance);
    ASSERT_EQ(aborted.Count(), 1);
    EXPECT_EQ(aborted[0]->objectID, instance);
    back.Call<PlxAbandonQuestSvc>(again, race, PlxOID(), false);
    back.Call<PlxCloseQuestSvc>(again, race, PlxOID());

    ScriptedPlayer other(sandbox);
    other.SignIn("cy", kTestPassword);
    other.TakePushes<PlxNotificationNotify>();
    const PlxOID hers = Join(other);
    EXPECT_NE(hers, instance);
    EXPECT_EQ(OfKind(other.TakePushes<PlxNotificationNotify>(), Kinds::QUEST_ABORTED).Count(), 1);
    EXPECT_FALSE(MatchOf(sandbox, instance)) << "nobody holds the dead race any more";
    other.Call<PlxAbandonQuestSvc>(hers, race, PlxOID(), false);
  }
}

// A player who signs out in the middle of a game has left it: the other hears so at once, as when a player gives the
// game up, and finishes alone. One who has already finished is still waited for, and the game completes for both.
TEST_F(MatchTest, APlayerWhoSignsOutInTheMiddleOfAGameLeavesItUnlessFinished) {
  const auto leftOf = [](ScriptedPlayer& player) {
    return OfKind(player.TakePushes<PlxNotificationNotify>(), Kinds::PLAYER_LEFT_QUEST).Select([](const auto& push) {
      return push->pid;
    });
  };
  const auto stateOf = [&](PlxOID player, PlxOID instance) {
    return sandbox.Saved().Of<Journal>(player).Find(instance)->State();
  };

  PlxOID instance = Pair();
  ben.Call<PlxLogoutSvc>();
  EXPECT_EQ(leftOf(ada), List<PlxOID>{ben.Id()});
  EXPECT_EQ(stateOf(ben.Id(), instance), QuestState::CLOSED_ABORT);
  Event(ada, instance, "Do.Finish");
  EXPECT_EQ(stateOf(ada.Id(), instance), QuestState::COMPLETED);
  ada.Call<PlxCloseQuestSvc>(instance, race, PlxOID());

  ScriptedPlayer benAgain(sandbox);
  benAgain.SignIn("ben", kTestPassword);
  ada.TakePushes<PlxNotificationNotify>();
  instance = Join(ada);
  ASSERT_EQ(Join(benAgain), instance);
  Start(ada, instance);
  Start(benAgain, instance);
  ada.TakePushes<PlxNotificationNotify>();
  Event(benAgain, instance, "Do.Finish");
  benAgain.Call<PlxLogoutSvc>();
  EXPECT_TRUE(leftOf(ada).IsEmpty()) << "he has played his part";
  Event(ada, instance, "Do.Finish");
  EXPECT_EQ(stateOf(ada.Id(), instance), QuestState::COMPLETED);
  EXPECT_EQ(stateOf(ben.Id(), instance), QuestState::CLOSED) << "he has no client to close it";
}

TEST_F(MatchTest, LeavingBeforeTheStartLeavesTooFewAndTheNextPlayerMayTakeThePlace) {
  const PlxOID instance = Join(ada);
  ada.Call<PlxAbandonQuestSvc>(instance, race, PlxOID(), false);
  const PlxOID bens = Join(ben);
  EXPECT_NE(bens, instance);
  EXPECT_EQ(Join(cy), bens);
  cy.Call<PlxAbandonQuestSvc>(bens, race, PlxOID(), false);
  EXPECT_EQ(OfKind(ben.TakePushes<PlxNotificationNotify>(), Kinds::PLAYER_LEFT_QUEST).Count(), 1);
}

TEST_F(MatchTest, TheLeaderboardListsEachPlayersBestScoreBestFirstWithRanksAndNames) {
  for (const auto& [player, score] : {std::pair{&ada, 300}, {&ben, 500}, {&ada, 200}}) {
    const PlxOID instance = Pair();
    Add(*player, instance, "Game.Group.Score", score);
    Event(ada, instance, "Do.Finish");
    Event(ben, instance, "Do.Finish");
    for (ScriptedPlayer* each : {&ada, &ben}) each->Call<PlxCloseQuestSvc>(instance, race, PlxOID());
  }
  const PlxOID voteType(4, 194, 0, 7);
  const auto list = cy.Call<PlxGetPlayerVotedListSvc>(race, race, voteType, 20, false, 0)->playervoteList;
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list[0]->ownerID, ben.Id());
  EXPECT_EQ(list[0]->name, "Ben");
  EXPECT_EQ(list[0]->currentVotes, 500);
  EXPECT_EQ(list[0]->currentRank, 1);
  EXPECT_EQ(list[1]->ownerID, ada.Id());
  EXPECT_EQ(list[1]->currentVotes, 300);
  EXPECT_EQ(list[1]->currentRank, 2);
  EXPECT_EQ(cy.Call<PlxGetPlayerVotedListSvc>(race, race, voteType, 1, false, 0)->playervoteList.Count(), 1);
}

// Ada's first result came before Ben's, but Ben reached 300 before she did: among equals he ranks first.
TEST_F(MatchTest, AmongEqualBestsTheLeaderboardRanksFirstWhoReachedThatScoreFirst) {
  for (const auto& [player, score] : {std::pair{&ada, 200}, {&ben, 100}, {&ben, 300}, {&ada, 300}, {&ben, 250}})
    RecordBest(sandbox, race, player->Id(), score);
  const auto list = cy.Call<PlxGetPlayerVotedListSvc>(race, race, PlxOID(4, 194, 0, 7), 20, false, 0)->playervoteList;
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list[0]->ownerID, ben.Id());
  EXPECT_EQ(list[0]->currentRank, 1);
  EXPECT_EQ(list[1]->ownerID, ada.Id());
  EXPECT_EQ(list[1]->currentVotes, 300);
  EXPECT_EQ(list[1]->currentRank, 2);
}

// The client of a game for two reads what its play won from the close, which comes once both have finished: each
// player is paid their own score there, once, and the play is counted.
TEST_F(MatchTest, AGameForTwoPaysEachPlayerTheirOwnScoreAsTheyCloseTheCompletedPlay) {
  race = IdOf(sandbox, "quests", "Paid Race");
  const PlxOID coins = IdOf(sandbox, "stats", "Coins");
  const auto coinsIn = [&](const List<Ref<PlxQuestAwardElement>>& awards) {
    int sum = 0;
    for (const auto& award : awards) sum += award->oid == coins ? award->delta : 0;
    return sum;
  };
  const auto finish = [&](ScriptedPlayer& player, PlxOID instance) {
    return coinsIn(player
                       .Call<PlxAddEventSvc>(player.Encrypt("Do.Finish"), kEventObject, instance, race, List<PlxOID>(),
                                             List<String>(), false, player.Encrypt("1"), true)
                       ->questAwardElements);
  };

  const PlxOID first = Pair();
  Add(ada, first, "Game.Group.Score", 150);
  Add(ben, first, "Game.Group.Score", 250);
  EXPECT_EQ(finish(ada, first), 0);
  EXPECT_EQ(finish(ben, first), 0);
  EXPECT_EQ(Coins(sandbox, "ada"), 120);
  EXPECT_EQ(coinsIn(ada.Call<PlxCloseQuestSvc>(first, race, PlxOID())->awardSet), 15);
  EXPECT_EQ(coinsIn(ben.Call<PlxCloseQuestSvc>(first, race, PlxOID())->awardSet), 25);
  EXPECT_EQ(coinsIn(ada.Call<PlxCloseQuestSvc>(first, race, PlxOID())->awardSet), 0);
  EXPECT_EQ(Coins(sandbox, "ada"), 135);
  EXPECT_EQ(Coins(sandbox, "ben"), 25);
  EXPECT_EQ(PlaysUsed(ada), 1);
  EXPECT_EQ(PlaysUsed(ben), 1);

  // The day's one play is had: a second race, with no token, pays nothing.
  const PlxOID second = Pair();
  Add(ada, second, "Game.Group.Score", 100);
  finish(ada, second);
  finish(ben, second);
  EXPECT_EQ(coinsIn(ada.Call<PlxCloseQuestSvc>(second, race, PlxOID())->awardSet), 0);
  EXPECT_EQ(Coins(sandbox, "ada"), 135);
}

// One who has ended their play and signs out before the other has is paid as the play completes, not when they next
// come back: their plays and coins are right whenever they are read, and closing it again gives nothing more.
TEST_F(MatchTest, AGameForTwoPaysOneWhoSignedOutAfterTheirEndAsThePlayCompletes) {
  race = IdOf(sandbox, "quests", "Paid Race");
  const PlxOID instance = Pair();
  Add(ada, instance, "Game.Group.Score", 150);
  Add(ben, instance, "Game.Group.Score", 250);
  Event(ada, instance, "Do.Finish");
  ada.Call<PlxLogoutSvc>();
  EXPECT_EQ(Coins(sandbox, "ada"), 120) << "nothing is paid before the play completes";
  Event(ben, instance, "Do.Finish");
  EXPECT_EQ(Coins(sandbox, "ada"), 135);
  EXPECT_EQ(sandbox.Saved().Of<Journal>(ada.Id()).Find(instance)->State(), QuestState::CLOSED);

  ScriptedPlayer adaAgain(sandbox);
  adaAgain.SignIn("ada", kTestPassword);
  EXPECT_EQ(PlaysUsed(adaAgain), 1);
  EXPECT_TRUE(adaAgain.Call<PlxCloseQuestSvc>(instance, race, PlxOID())->awardSet.IsEmpty());
  EXPECT_EQ(Coins(sandbox, "ada"), 135);
  EXPECT_EQ(Coins(sandbox, "ben"), 0) << "he pays as he closes it";
  EXPECT_FALSE(ben.Call<PlxCloseQuestSvc>(instance, race, PlxOID())->awardSet.IsEmpty());
  EXPECT_EQ(Coins(sandbox, "ben"), 25);
}

// A play for two that has completed, but that the player's client has not closed yet, closes for her as she goes: as
// she signs out, once her client has had its time to come back, or as she signs in anew. She is paid and the play is
// counted then, not at a close that may never come, and closing it after that gives nothing more.
TEST_F(MatchTest, AGameForTwoThatHasCompletedClosesForOneWhoGoesBeforeHerClientHasClosedIt) {
  ManualClock clock;
  race = IdOf(sandbox, "quests", "Paid Race");
  enum class Goes { SignsOut, ClientGoesForGood, SignsInAnew };
  const std::pair<Goes, const char*> ways[] = {
      {Goes::SignsOut, "dee"}, {Goes::ClientGoesForGood, "cy"}, {Goes::SignsInAnew, "ada"}};
  for (const auto& [goes, name] : ways) {
    SCOPED_TRACE(name);
    const int before = Coins(sandbox, name);
    auto going = std::make_unique<ScriptedPlayer>(sandbox);
    going->SignIn(name, kTestPassword);
    const PlxOID player = going->Id();
    const PlxOID instance = FinishARaceWithBen(*going);
    // A call that is undone, as a sign-in is while its hash is worked out, reads the saved world anew.
    const auto state = [&] { return sandbox.Saved().Of<Journal>(player).Find(instance)->State(); };
    ASSERT_EQ(state(), QuestState::COMPLETED);

    auto back = std::make_unique<ScriptedPlayer>(sandbox);
    if (goes == Goes::SignsOut) going->Call<PlxLogoutSvc>();
    if (goes == Goes::SignsInAnew) back->SignIn(name, kTestPassword);
    going.reset();
    if (goes == Goes::ClientGoesForGood) {
      SeeTheClientGo(player);
      clock.AdvanceSeconds(44);
      sandbox.Poll();
      EXPECT_EQ(state(), QuestState::COMPLETED) << "her client may still come back and close it";
      clock.AdvanceSeconds(2);
      sandbox.Poll();
    }
    EXPECT_EQ(state(), QuestState::CLOSED);
    EXPECT_EQ(Coins(sandbox, name), before + 15);

    if (goes != Goes::SignsInAnew) back->SignIn(name, kTestPassword);
    EXPECT_EQ(PlaysUsed(*back), 1);
    EXPECT_TRUE(back->Call<PlxCloseQuestSvc>(instance, race, PlxOID())->awardSet.IsEmpty());
    EXPECT_EQ(Coins(sandbox, name), before + 15);
    ben.Call<PlxCloseQuestSvc>(instance, race, PlxOID());
  }
}

// A client that comes back within its time closes the play itself and is paid by that close; the end of the time it
// had, and its going for good later, pay nothing more.
TEST_F(MatchTest, AClientThatComesBackInTimeClosesAGameForTwoItselfAndIsPaidOnce) {
  ManualClock clock;
  race = IdOf(sandbox, "quests", "Paid Race");
  const int before = Coins(sandbox, "dee");
  auto going = std::make_unique<ScriptedPlayer>(sandbox);
  going->SignIn("dee", kTestPassword);
  const PlxOID player = going->Id();
  const PlxOID instance = FinishARaceWithBen(*going);
  const PlxOID session = LoginOf(sandbox, player)->id;
  going.reset();
  SeeTheClientGo(player);
  clock.AdvanceSeconds(44);
  sandbox.Poll();

  auto back = std::make_unique<ScriptedPlayer>(sandbox);
  back->Call<PlxReLoginSvc>(session, int64_t{0}, back->Encrypt("dee"), nullptr);
  EXPECT_FALSE(back->Call<PlxCloseQuestSvc>(instance, race, PlxOID())->awardSet.IsEmpty());
  EXPECT_EQ(Coins(sandbox, "dee"), before + 15);
  clock.AdvanceSeconds(2);
  sandbox.Poll();
  EXPECT_TRUE(LoginOf(sandbox, player)) << "her client came back in time";

  back.reset();
  SeeTheClientGo(player);
  clock.AdvanceSeconds(46);
  sandbox.Poll();
  EXPECT_FALSE(LoginOf(sandbox, player));
  EXPECT_EQ(sandbox.Saved().Of<Journal>(player).Find(instance)->State(), QuestState::CLOSED);
  EXPECT_EQ(Coins(sandbox, "dee"), before + 15);
  ScriptedPlayer again(sandbox);
  again.SignIn("dee", kTestPassword);
  EXPECT_EQ(PlaysUsed(again), 1);
}

// A group game needs nobody else to be met: one whose client went, and whose other has left, gets it back on asking
// for it again, with what both did, and completes it alone.
TEST_F(MatchTest, OneWhoComesBackToAGroupGameThatTheOtherLeftMeetsItAlone) {
  race = IdOf(sandbox, "quests", "Pond Pops");
  const PlxOID instance = StartWithOneWhoGoes([&](ScriptedPlayer& dee, PlxOID started) {
    for (int pop = 0; pop < 2; ++pop) Event(dee, started, "Do.Pop");
  });
  Event(ada, instance, "Do.Pop");
  ada.Call<PlxAbandonQuestSvc>(instance, race, PlxOID(), false);

  ScriptedPlayer back(sandbox);
  back.SignIn("dee", kTestPassword);
  back.TakePushes<PlxNotificationNotify>();
  ASSERT_EQ(Join(back), instance);
  EXPECT_TRUE(OfKind(back.TakePushes<PlxNotificationNotify>(), Kinds::QUEST_ABORTED).IsEmpty());
  for (int pop = 0; pop < 2; ++pop) Event(back, instance, "Do.Pop");
  EXPECT_EQ(OfKind(back.TakePushes<PlxNotificationNotify>(), Kinds::QUEST_COMPLETED).Count(), 1);
}

/// The progress that the player reads of the instance's goal of that expression, -1 when it has none.
int64_t ProgressRead(ScriptedPlayer& player, PlxOID instance, PlxOID quest, const char* expression) {
  const std::function<int64_t(const Ref<PlxRuleProperty>&)> find = [&](const Ref<PlxRuleProperty>& node) -> int64_t {
    if (!node) return -1;
    if (node->properties.Get(PlxRuleProperty::EXPRESSION) == expression)
      return std::stoll(std::string(node->properties.Get(PlxRuleProperty::CURRENT_COUNT).View()));
    for (const auto& [key, children] : node->childrenGroup) {
      for (const auto& child : children) {
        if (const int64_t found = find(child); found >= 0) return found;
      }
    }
    return -1;
  };
  return find(
      player
          .Call<PlxGetRuleInstanceInfoSvc>(instance, quest, PlxOID(), true, player.Id(), List<String>{expression}, 999)
          ->property);
}

// A shared quest without a game is met together: what each has done counts for all, the one who left too, and each
// reads that sum as the instance's progress.
TEST_F(MatchTest, AGroupQuestCompletesForThoseStillInWhenTheirEventsTogetherMeetItsGoal) {
  race = IdOf(sandbox, "quests", "Pond Pops");
  const PlxOID instance = Join(ada);
  EXPECT_EQ(Join(ben), instance);
  EXPECT_NE(Join(cy), instance);  // It was full.
  Start(ada, instance);
  Start(ben, instance);
  for (ScriptedPlayer* player : {&ada, &ben}) player->TakePushes<PlxNotificationNotify>();

  for (int pop = 0; pop < 2; ++pop) Event(ben, instance, "Do.Pop");
  EXPECT_EQ(ProgressRead(ada, instance, race, "Do.Pop"), 2);
  EXPECT_EQ(ProgressRead(ben, instance, race, "Do.Pop"), 2);
  ben.Call<PlxAbandonQuestSvc>(instance, race, PlxOID(), false);
  for (int pop = 0; pop < 2; ++pop) Event(ada, instance, "Do.Pop");
  EXPECT_EQ(ProgressRead(ada, instance, race, "Do.Pop"), 4);
  EXPECT_TRUE(OfKind(ada.TakePushes<PlxNotificationNotify>(), Kinds::QUEST_COMPLETED).IsEmpty());
  Event(ada, instance, "Do.Pop");
  EXPECT_EQ(OfKind(ada.TakePushes<PlxNotificationNotify>(), Kinds::QUEST_COMPLETED).Count(), 1);
  EXPECT_TRUE(OfKind(ben.TakePushes<PlxNotificationNotify>(), Kinds::QUEST_COMPLETED).IsEmpty());
  EXPECT_FALSE(ada.Call<PlxCloseQuestSvc>(instance, race, PlxOID())->awardSet.IsEmpty());
  EXPECT_THROW(Event(ada, instance, "Do.Pop"), Refusal);

  // The one who stayed is ranked by their own share.
  const auto list = cy.Call<PlxGetPlayerVotedListSvc>(race, race, PlxOID(4, 194, 0, 7), 20, false, 0)->playervoteList;
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list[0]->ownerID, ada.Id());
  EXPECT_EQ(list[0]->currentVotes, 3);
}

/// What the player reads of "Game.Play" of a quest or an instance, -1 when nothing is said.
int64_t PlaysRead(ScriptedPlayer& player, PlxOID instance, PlxOID quest) {
  const auto data = player.Call<PlxGetRuleInstanceDataSvc>(
      instance, quest, PlxOID(), List<String>{"Game.Play@ContributionGroup:Player@Stateful:Parent"}, true, player.Id(),
      1);
  for (const auto& node : data->property->childrenGroup.Get(PlxRuleProperty::COMMITTED)) {
    if (Text::Join(".", node->components) == "Game.Play")
      return std::stoll(std::string(node->properties.Get(PlxRuleProperty::COUNT).View()));
  }
  return -1;
}

// A group game that allows one play a day: the play counts once it is closed after success, for those who closed
// it, and is read from the quest itself as well as from a new instance.
TEST_F(MatchTest, AGroupGameOfOnePlayADayTellsThoseWhoHaveClosedAPlayThatTheirPlaysAreUsed) {
  race = IdOf(sandbox, "quests", "Daily Hops");
  EXPECT_EQ(PlaysRead(ada, race, race), 0);
  EXPECT_EQ(PlaysRead(ada, IdOf(sandbox, "quests", "Pond Pops"), IdOf(sandbox, "quests", "Pond Pops")), -1)
      << "a quest without a limit says nothing";
  const PlxOID instance = Pair();
  EXPECT_EQ(PlaysRead(ada, instance, race), 0);
  Event(ada, instance, "Do.Hop");
  Event(ben, instance, "Do.Hop");
  EXPECT_EQ(PlaysRead(ada, instance, race), 0) << "completed but not closed";
  ada.Call<PlxCloseQuestSvc>(instance, race, PlxOID());
  EXPECT_EQ(PlaysRead(ada, instance, race), 1);
  EXPECT_EQ(PlaysRead(ada, race, race), 1);
  EXPECT_EQ(PlaysRead(ben, instance, race), 0);
  EXPECT_EQ(PlaysRead(cy, Create(cy), race), 0);
}

// The waiting panel of a group game reads how many may play, how long the game waits and how many it needs among the
// quest's unlock rules, as counts of ids that name no object; a quest that tells no waiting time has none of them.
TEST_F(MatchTest, AGroupGameTellsHowManyMayJoinHowLongItWaitsAndHowManyItNeeds) {
  const auto limitsOf = [&](const char* quest, List<String> asked) {
    // -1 asks for the unlock rules.
    const auto tree = ada.Call<PlxGetRuleInfoSvc>(IdOf(sandbox, "quests", quest), true, PlxOID(), asked, -1)->property;
    std::map<std::string, std::string> limits;
    for (const auto& map : tree->childrenGroup.Get(PlxRuleProperty::UNLOCK_MAPS)) {
      for (const auto& set : map->childrenGroup.Get(PlxRuleProperty::AWARD_SETS)) {
        for (const auto& award : set->childrenGroup.Get(PlxRuleProperty::AWARDS)) {
          EXPECT_EQ(award->properties.Get(PlxRuleProperty::TEMPLATE_IDS), "[0]");
          limits[std::string(award->properties.Get(PlxRuleProperty::TEMPLATE_EXRESSION).View())] =
              award->properties.Get(PlxRuleProperty::COUNT).View();
        }
      }
    }
    return limits;
  };
  const List<String> asked = {"Character.Player.Participant", "Timeout.GroupReady", "Min.Participant.Play"};
  EXPECT_EQ(limitsOf("Pond Pops", asked),
            (std::map<std::string, std::string>{
                {"Character.Player.Participant", "2"}, {"Timeout.GroupReady", "90"}, {"Min.Participant.Play", "2"}}));
  EXPECT_EQ(limitsOf("Pond Pops", {"Timeout.GroupReady"}),
            (std::map<std::string, std::string>{{"Timeout.GroupReady", "90"}}));
  EXPECT_TRUE(limitsOf("Daily Hops", asked).empty());
}

// Nobody starts a game with a player who is not there. One who signs out leaves the gathering at once; one whose
// client goes leaves it once a client would have given up coming back, or when the game would start without them
// before that. The others hear that they have left, their instance is closed for them, and a new sign-in joins
// afresh.
TEST_F(MatchTest, APlayerWhoSignsOutOrWhoseClientGoesForGoodLeavesTheGatheringAndCountsNoMore) {
  ManualClock clock;
  const auto passes = [&](double seconds) {
    clock.AdvanceSeconds(seconds);
    sandbox.Poll();
  };
  const auto told = [&](ScriptedPlayer& player, int kind) {
    return OfKind(player.TakePushes<PlxNotificationNotify>(), kind).Select([](const auto& push) { return push->pid; });
  };
  const auto isClosedFor = [&](const ScriptedPlayer& player, PlxOID instance) {
    const auto attempt = sandbox.Saved().Of<Journal>(player.Id()).Find(instance);
    return attempt && attempt->IsClosed();
  };

  race = IdOf(sandbox, "quests", "Lily Leaps");
  const PlxOID leaps = Join(ada);
  EXPECT_EQ(Join(ben), leaps);
  ada.TakePushes<PlxNotificationNotify>();
  ben.Call<PlxLogoutSvc>();
  EXPECT_EQ(told(ada, Kinds::PLAYER_LEFT_QUEST), List<PlxOID>{ben.Id()});
  EXPECT_TRUE(isClosedFor(ben, leaps));
  passes(61);
  const Notices alone = ada.TakePushes<PlxNotificationNotify>();
  EXPECT_TRUE(OfKind(alone, Kinds::MIN_PLAYERS_TO_START_REACHED).IsEmpty()) << "Ben is not there to play";
  EXPECT_EQ(OfKind(alone, Kinds::MIN_PLAYERS_TO_START_NOT_REACHED).Count(), 1);

  const PlxOID next = Join(ada);
  {
    ScriptedPlayer gone(sandbox);
    gone.SignIn("dee", kTestPassword);
    ASSERT_EQ(Join(gone), next);
  }
  ada.TakePushes<PlxNotificationNotify>();
  passes(44);
  EXPECT_TRUE(told(ada, Kinds::PLAYER_LEFT_QUEST).IsEmpty()) << "her client may still come back";
  passes(2);
  ScriptedPlayer dee(sandbox);
  dee.SignIn("dee", kTestPassword);
  EXPECT_EQ(told(ada, Kinds::PLAYER_LEFT_QUEST), List<PlxOID>{dee.Id()});
  EXPECT_TRUE(isClosedFor(dee, next));
  // Back with a new client, she joins the same gathering anew, and it plays with both once its time is up.
  EXPECT_EQ(Join(dee), next);
  passes(30);
  EXPECT_EQ(told(ada, Kinds::MIN_PLAYERS_TO_START_REACHED), List<PlxOID>{ada.Id()});
  EXPECT_EQ(Start(dee, next), (List<PlxOID>{ada.Id(), dee.Id()}));

  // Cy's client has lost its connection when Ada would fill the pond game: Ada waits instead, for one who is there.
  race = IdOf(sandbox, "quests", "Pond Pops");
  const PlxOID pops = Join(cy);
  sandbox.Cut(cy.Id());
  sandbox.Poll();
  EXPECT_EQ(Join(ada), pops);
  EXPECT_TRUE(told(ada, Kinds::MIN_PLAYERS_TO_START_REACHED).IsEmpty());
  EXPECT_TRUE(isClosedFor(cy, pops));
  ScriptedPlayer benAgain(sandbox);
  benAgain.SignIn("ben", kTestPassword);
  EXPECT_EQ(Join(benAgain), pops);
  EXPECT_EQ(Start(ada, pops), (List<PlxOID>{ada.Id(), ben.Id()}));
}

// A group game that tells its waiting time waits for a full house or for the time to be up. Then it plays with those
// who came when they are enough; with too few, each who waited is told so and the next one to come starts anew.
TEST_F(MatchTest, WhenAGatheringsTimeIsUpTheGameStartsWithThoseWhoCameOrEndsWithTooFew) {
  ManualClock clock;
  const auto passes = [&](double seconds) {
    clock.AdvanceSeconds(seconds);
    sandbox.Poll();
  };
  const auto told = [&](ScriptedPlayer& player, int kind) {
    return OfKind(player.TakePushes<PlxNotificationNotify>(), kind).Count();
  };

  race = IdOf(sandbox, "quests", "Lily Leaps");
  const PlxOID leaps = Join(ada);
  EXPECT_EQ(Join(cy), leaps);
  passes(30);
  cy.Call<PlxAbandonQuestSvc>(leaps, race, PlxOID(), false);
  EXPECT_EQ(Join(ben), leaps);
  passes(29);
  const Notices waited = ada.TakePushes<PlxNotificationNotify>();
  EXPECT_EQ(OfKind(waited, Kinds::PLAYER_LEFT_QUEST).Count(), 1);
  EXPECT_TRUE(OfKind(waited, Kinds::MIN_PLAYERS_TO_START_NOT_REACHED).IsEmpty()) << "one who left ends no wait";
  EXPECT_TRUE(OfKind(waited, Kinds::MIN_PLAYERS_TO_START_REACHED).IsEmpty()) << "two are enough, but three may come";
  EXPECT_THROW(Start(ada, leaps), Refusal);
  passes(2);
  for (ScriptedPlayer* player : {&ada, &ben}) EXPECT_EQ(told(*player, Kinds::MIN_PLAYERS_TO_START_REACHED), 1);
  const auto started = ben.Call<PlxStartQuestSvc>(leaps, race, PlxOID(), List<Ref<PlxSpawnedItem>>());
  EXPECT_EQ(started->confirmedPlayers, (List<PlxOID>{ada.Id(), ben.Id()}));
  EXPECT_NE(Join(cy), leaps) << "the game went on without a third";
  passes(61);
  EXPECT_EQ(told(cy, Kinds::MIN_PLAYERS_TO_START_NOT_REACHED), 1) << "nobody joined her";

  race = IdOf(sandbox, "quests", "Pond Pops");
  const PlxOID pops = Join(ada);
  passes(89);
  EXPECT_EQ(told(ada, Kinds::MIN_PLAYERS_TO_START_NOT_REACHED), 0);
  passes(2);
  const Notices toAda = ada.TakePushes<PlxNotificationNotify>();
  ASSERT_EQ(OfKind(toAda, Kinds::MIN_PLAYERS_TO_START_NOT_REACHED).Count(), 1);
  EXPECT_EQ(OfKind(toAda, Kinds::MIN_PLAYERS_TO_START_NOT_REACHED)[0]->objectID, pops);
  // She hears that she has left, and her instance is aborted for her, which tells her client to close it; the match is
  // gone.
  const Notices left = OfKind(toAda, Kinds::PLAYER_LEFT_QUEST);
  ASSERT_EQ(left.Count(), 1);
  EXPECT_EQ(left[0]->objectID, pops);
  EXPECT_EQ(left[0]->pid, ada.Id());
  const Notices aborted = OfKind(toAda, Kinds::QUEST_ABORTED);
  ASSERT_EQ(aborted.Count(), 1);
  EXPECT_EQ(aborted[0]->objectID, pops);
  EXPECT_EQ(aborted[0]->pid, ada.Id());
  EXPECT_FALSE(MatchOf(sandbox, pops));
  EXPECT_THROW(Start(ada, pops), Refusal) << "the game is off";
  const PlxOID again = Join(ben);
  EXPECT_NE(again, pops) << "a newcomer gathers afresh";
  // As her client does on those notices: giving up what is already off changes nothing, and she can join anew.
  EXPECT_FALSE(ada.Call<PlxAbandonQuestSvc>(pops, race, PlxOID(), false)->isAbandoned);
  EXPECT_EQ(ada.Call<PlxCloseQuestSvc>(pops, race, PlxOID())->playerQuestState,
            static_cast<int>(QuestState::CLOSED_ABORT));
  EXPECT_EQ(Join(ada), again);
  EXPECT_EQ(told(ben, Kinds::MIN_PLAYERS_TO_START_REACHED), 1) << "a full house starts at once";
  passes(91);
  EXPECT_EQ(told(ben, Kinds::MIN_PLAYERS_TO_START_NOT_REACHED), 0) << "its time passing later changes nothing";
}

// What a gathering with too few leaves behind is each player's aborted attempt, also for one who was away then; the
// match itself is not saved, so a sandbox that starts again does not take it up as a gathering.
TEST_F(MatchTest, AGatheringCalledOffLeavesNoMatchInTheSavedWorldAndEachWhoWaitedFindsTheirInstanceAborted) {
  const TemporaryFolder folder;
  ManualClock clock;
  const PlxOID pops = JoinPondPopsAndStop(folder, [&clock](Sandbox& before, PlxOID joined) {
    clock.AdvanceSeconds(91);
    before.Poll();
    EXPECT_FALSE(MatchOf(before, joined));
  });
  Sandbox after(MatchWorld(folder.Path()));
  EXPECT_FALSE(MatchOf(after, pops));
  ScriptedPlayer back(after);
  back.SignIn("Ada", kTestPassword);
  back.TakePushes<PlxNotificationNotify>();
  clock.AdvanceSeconds(91);
  after.Poll();
  EXPECT_TRUE(OfKind(back.TakePushes<PlxNotificationNotify>(), Kinds::MIN_PLAYERS_TO_START_NOT_REACHED).IsEmpty());
  const auto closed = back.Call<PlxCloseQuestSvc>(pops, race, PlxOID());
  EXPECT_EQ(closed->playerQuestState, static_cast<int>(QuestState::CLOSED_ABORT));
  EXPECT_TRUE(closed->awardSet.IsEmpty());
}

// A match that has been played stays readable by each who played it as long as they hold their attempt of it, also
// once they have closed it, as the end of a game reads the results of all; once each has gone on to a new attempt of
// the quest, nothing of it is left, whether or not someone left it on the way.
TEST_F(MatchTest, APlayedMatchIsForgottenOnceNobodyWhoPlayedItHoldsItAnyMore) {
  for (const bool benLeaves : {false, true}) {
    const PlxOID instance = Pair();
    Add(ada, instance, "Game.Score", 3);
    if (benLeaves) ben.Call<PlxAbandonQuestSvc>(instance, race, PlxOID(), false);
    Event(ada, instance, "Do.Finish");
    if (!benLeaves) Event(ben, instance, "Do.Finish");
    for (ScriptedPlayer* player : {&ada, &ben}) player->Call<PlxCloseQuestSvc>(instance, race, PlxOID());
    for (ScriptedPlayer* player : {&ada, &ben}) {
      const auto items = player->Call<PlxGetQuestItemsSvc>(instance, List<PlxOID>(), std::nullopt, std::nullopt, false)
                             ->playerQuestObjects;
      EXPECT_TRUE(items.Any([&](const auto& item) { return item->playerId == ada.Id() && item->quantity == 3; }))
          << "after closing, " << (benLeaves ? "with Ben gone" : "with both there");
    }
    const PlxOID adasNext = Join(ada);
    EXPECT_TRUE(MatchOf(sandbox, instance)) << "Ben still holds it";
    const PlxOID bensNext = Join(ben);
    EXPECT_FALSE(MatchOf(sandbox, instance)) << (benLeaves ? "with Ben gone" : "with both there");
    // Out of the new match too, for the next round.
    ada.Call<PlxAbandonQuestSvc>(adasNext, race, PlxOID(), false);
    ben.Call<PlxAbandonQuestSvc>(bensNext, race, PlxOID(), false);
  }
}

// Nor does the saved world keep a match once everyone who played it has closed it and gone: while one of them is
// signed in, they may still read its results. A sandbox that starts again, with nobody signed in, lets go of those
// that everyone has closed, and keeps one that somebody still has to close.
TEST_F(MatchTest, APlayedMatchIsForgottenOnceEveryoneWhoPlayedItHasClosedItAndGone) {
  const auto readsBoth = [&](ScriptedPlayer& player, PlxOID instance) {
    const auto items = player.Call<PlxGetQuestItemsSvc>(instance, List<PlxOID>(), std::nullopt, std::nullopt, false)
                           ->playerQuestObjects;
    return items.Any([&](const auto& item) { return item->playerId == ada.Id(); }) &&
           items.Any([&](const auto& item) { return item->playerId == ben.Id(); });
  };
  const auto play = [&](ScriptedPlayer& first, ScriptedPlayer& second) {
    const PlxOID instance = Join(first);
    EXPECT_EQ(Join(second), instance);
    Start(first, instance);
    Start(second, instance);
    Add(first, instance, "Game.Score", 3);
    Add(second, instance, "Game.Score", 4);
    Event(first, instance, "Do.Finish");
    Event(second, instance, "Do.Finish");
    return instance;
  };

  const PlxOID instance = play(ada, ben);
  ada.Call<PlxCloseQuestSvc>(instance, race, PlxOID());
  ada.Call<PlxLogoutSvc>();
  EXPECT_TRUE(MatchOf(sandbox, instance)) << "Ben has not closed it";
  ben.Call<PlxCloseQuestSvc>(instance, race, PlxOID());
  EXPECT_TRUE(readsBoth(ben, instance)) << "he is still signed in";
  ben.Call<PlxLogoutSvc>();
  EXPECT_FALSE(MatchOf(sandbox, instance));

  const TemporaryFolder folder;
  PlxOID closed, open;
  {
    Sandbox before(MatchWorld(folder.Path()));
    ScriptedPlayer adaBefore(before), benBefore(before);
    adaBefore.SignIn("Ada", kTestPassword);
    benBefore.SignIn("ben", kTestPassword);
    closed = play(adaBefore, benBefore);
    for (ScriptedPlayer* player : {&adaBefore, &benBefore}) player->Call<PlxCloseQuestSvc>(closed, race, PlxOID());
    ASSERT_TRUE(MatchOf(before, closed));
    race = IdOf(before, "quests", "Pond Pops");
    open = Join(adaBefore);
    EXPECT_EQ(Join(benBefore), open);
    Start(adaBefore, open);
    Start(benBefore, open);
  }
  Sandbox after(MatchWorld(folder.Path()));
  EXPECT_FALSE(MatchOf(after, closed));
  EXPECT_TRUE(MatchOf(after, open)) << "the pond game is still under way";
  ScriptedPlayer back(after);
  back.SignIn("Ada", kTestPassword);
  race = IdOf(after, "quests", "Two-Player Race");
  const auto again = back.Call<PlxCloseQuestSvc>(closed, race, PlxOID());
  EXPECT_EQ(again->playerQuestState, static_cast<int>(QuestState::CLOSED));
  EXPECT_TRUE(again->awardSet.IsEmpty());
}

// One who was asked to a character's game and has not answered when it fills without them still finds it too late
// to join after those who played it have closed it and gone: they do not play a game for several on their own.
TEST_F(MatchTest, OneAskedToAGameThatWasPlayedOutAndForgottenCannotTakeItUpAlone) {
  race = IdOf(sandbox, "quests", "Daily Hops");
  const PlxOID instance = Create(cy);
  EXPECT_EQ(Join(ada), instance);
  EXPECT_EQ(Join(ben), instance);
  for (ScriptedPlayer* player : {&ada, &ben}) {
    Start(*player, instance);
    Event(*player, instance, "Do.Hop");
  }
  for (ScriptedPlayer* player : {&ada, &ben}) {
    ASSERT_EQ(player->Call<PlxCloseQuestSvc>(instance, race, PlxOID())->playerQuestState,
              static_cast<int>(QuestState::CLOSED));
    player->Call<PlxLogoutSvc>();
  }
  ASSERT_FALSE(MatchOf(sandbox, instance));
  EXPECT_THROW(Accept(cy, instance), Refusal);
  EXPECT_NE(Join(cy), instance);
}

// The time of a gathering lives only as long as the sandbox does; one that was under way when it stopped is not left
// waiting for a full house.
TEST_F(MatchTest, AGatheringUnderWayWhenTheSandboxStopsGetsItsWholeTimeAgain) {
  const TemporaryFolder folder;
  ManualClock clock;
  const PlxOID pops = JoinPondPopsAndStop(folder);
  clock.AdvanceSeconds(60);
  Sandbox after(MatchWorld(folder.Path()));
  ScriptedPlayer back(after);
  back.SignIn("Ada", kTestPassword);
  back.TakePushes<PlxNotificationNotify>();
  clock.AdvanceSeconds(89);
  after.Poll();
  EXPECT_TRUE(OfKind(back.TakePushes<PlxNotificationNotify>(), Kinds::MIN_PLAYERS_TO_START_NOT_REACHED).IsEmpty());
  clock.AdvanceSeconds(2);
  after.Poll();
  const Notices told = OfKind(back.TakePushes<PlxNotificationNotify>(), Kinds::MIN_PLAYERS_TO_START_NOT_REACHED);
  ASSERT_EQ(told.Count(), 1);
  EXPECT_EQ(told[0]->objectID, pops);
}

}  // namespace
}  // namespace pelluna::sandbox
