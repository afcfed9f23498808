#include <gtest/gtest.h>

#include "protocol/messages/commands/inventory/PlxManageSynchronizedObjectsSvc.h"
#include "protocol/messages/commands/mail/PlxSendMessageSvc.h"
#include "protocol/messages/commands/quests/PlxAbandonQuestSvc.h"
#include "protocol/messages/commands/quests/PlxAcceptQuestSvc.h"
#include "protocol/messages/commands/quests/PlxAddEventSvc.h"
#include "protocol/messages/commands/quests/PlxCloseQuestSvc.h"
#include "protocol/messages/commands/quests/PlxCreateQuestSvc.h"
#include "protocol/messages/commands/quests/PlxStartQuestSvc.h"
#include "protocol/messages/commands/session/PlxLogoutSvc.h"
#include "protocol/messages/world/pushes/PlxAddObjectNotify.h"
#include "protocol/messages/world/pushes/PlxChatNotify.h"
#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "protocol/messages/world/pushes/PlxRemoveObjectNotify.h"
#include "protocol/model/notifications/PlxNotificationTypes.h"
#include "protocol/model/world/PlxSynchronizableObject.h"
#include "sandbox/ScriptedPlayer.h"
#include "sandbox/domains/Notifications.h"
#include "sandbox/domains/quests/Journal.h"
#include "sandbox/domains/quests/Matches.h"
#include "tests/sandbox/support/SmallWorld.h"

namespace pelluna::sandbox {
namespace {

using Kinds = PlxNotificationTypes;
using Shared = PlxManageSynchronizedObjectsSvc;

struct PartyTest : testing::Test {
  PartyTest() {
    ada.SignIn("Ada", kTestPassword);
    ben.SignIn("ben", kTestPassword);
    cy.SignIn("cy", kTestPassword);
  }

  /// The instance that the player is given; one who asks to breed is given a place in line.
  Ref<PlxPlayerQuest> Ask(ScriptedPlayer& player, bool toBreed = false) {
    return player.Call<PlxCreateQuestSvc>(party, PlxOID(), std::nullopt, player.Pet(), toBreed, int16_t{0})
        ->playerQuest;
  }

  PlxOID Create(ScriptedPlayer& player) { return Ask(player)->oid; }

  List<PlxOID> Join(ScriptedPlayer& player, PlxOID instance, bool asOwner) {
    const auto joined = player.Call<PlxAcceptQuestSvc>(instance, party, PlxOID(), asOwner)->joinedPlayers;
    player.Call<PlxStartQuestSvc>(instance, party, PlxOID(), List<Ref<PlxSpawnedItem>>());
    return joined;
  }

  /// The owner and the guests take the party, in that order, and join it.
  PlxOID Gather(ScriptedPlayer& owner, std::initializer_list<ScriptedPlayer*> guests) {
    const PlxOID instance = Create(owner);
    for (ScriptedPlayer* guest : guests) Create(*guest);
    Join(owner, instance, true);
    for (ScriptedPlayer* guest : guests) Join(*guest, instance, false);
    return instance;
  }

  /// Told to everyone at the party.
  void Cheer(ScriptedPlayer& player, PlxOID instance) { Raise(player, instance, "Do.Cheer", true); }
  /// The owner's end of the breeding.
  void Finish(ScriptedPlayer& player, PlxOID instance) { Raise(player, instance, "Do.Finish", false); }

  void Raise(ScriptedPlayer& player, PlxOID instance, const char* event, bool broadcast) {
    player.Call<PlxAddEventSvc>(player.Encrypt(event), PlxOID(), instance, party, List<PlxOID>(), List<String>(), false,
                                player.Encrypt("1"), broadcast);
  }

  Ref<PlxSynchronizableObject> Pet(ScriptedPlayer& player, PlxOID instance, const char* attribute) {
    const auto shared = New<PlxSynchronizableObject>();
    shared->instanceID = player.Pet();
    shared->parentInstanceID = instance;
    shared->ownerID = player.Id();
    shared->state = {{"attribute", attribute}};
    return shared;
  }

  static int CountOf(ScriptedPlayer& player, int kind) {
    return player.TakePushes<PlxNotificationNotify>()
        .Where([&](const auto& push) { return push->oid == NotificationId(kind); })
        .Count();
  }

  Sandbox sandbox{SmallWorld()};
  ScriptedPlayer ada{sandbox}, ben{sandbox}, cy{sandbox};
  PlxOID party = IdOf(sandbox, "quests", "Gala Party");
};

TEST_F(PartyTest, WhoeverJoinsSharesTheInstanceAndOnlyTheFirstToTakeItOwnsIt) {
  const PlxOID instance = Create(ada);
  EXPECT_EQ(Create(ben), instance);
  ben.TakePushes<PlxNotificationNotify>();
  EXPECT_EQ(Join(ada, instance, true), (List<PlxOID>{ada.Id()}));
  EXPECT_EQ(Join(ben, instance, true), (List<PlxOID>{ada.Id(), ben.Id()}));
  EXPECT_EQ(CountOf(ada, Kinds::NEW_PLAYER_JOINED), 1);
  EXPECT_EQ(CountOf(ben, Kinds::QUEST_OWNERSHIP_ACQUIRED), 0);

  // Those who come later are told the owner with the instance.
  const auto late = Ask(cy);
  EXPECT_EQ(late->oid, instance);
  EXPECT_EQ(late->ownerId, ada.Id());
}

TEST_F(PartyTest, ALineToTheGroupReachesOnlyThePlayersOfTheParty) {
  const PlxOID instance = Gather(ada, {&ben});
  const auto say = [&](ScriptedPlayer& writer, PlxOID group, List<PlxOID> to) {
    for (ScriptedPlayer* player : {&ada, &ben, &cy}) player->TakePushes<PlxChatNotify>();
    writer.Call<PlxSendMessageSvc>("hello", PlxOID(), to, group, PlxSendMessageSvc::PIBBCHAT_PLUS);
  };
  const auto heard = [](ScriptedPlayer& player) { return player.TakePushes<PlxChatNotify>().Count(); };

  say(ada, instance, {ben.Id(), cy.Id()});
  EXPECT_EQ(heard(ben), 1);
  EXPECT_EQ(heard(cy), 0) << "Cy is not in the party";
  // Nobody writes to a party that they are not in, nor to a group that is none.
  for (const auto& [writer, group] : {std::pair{&cy, instance}, std::pair{&ada, PlxOID(4, 52, 0, 99)}}) {
    const auto refused = [&] {
      try {
        say(*writer, group, {ada.Id(), ben.Id()});
      } catch (const Refusal& refusal) {
        return refusal.code;
      }
      return 0;
    }();
    EXPECT_EQ(refused, PlxUserAC::PLAYER_CHAT_GROUP_INVALID);
    EXPECT_EQ(heard(ada) + heard(ben), 0);
  }
}

TEST_F(PartyTest, TheOwnerShowsPetsToTheOthersAndEveryoneHearsACheer) {
  const PlxOID instance = Gather(ada, {&ben});

  ada.Call<Shared>(instance, party, PlxOID(), List{Pet(ada, instance, "parent1")}, Shared::ACTION_REGISTER_OBJECTS);
  const auto shown = ben.TakePushes<PlxAddObjectNotify>();
  ASSERT_EQ(shown.Count(), 1);
  EXPECT_EQ(shown[0]->instanceID, ada.Pet());
  EXPECT_EQ(shown[0]->parentInstanceID, instance);
  EXPECT_EQ(shown[0]->pid, ada.Id());
  EXPECT_EQ(shown[0]->state.Get("attribute"), "parent1");
  EXPECT_TRUE(ada.TakePushes<PlxAddObjectNotify>().IsEmpty());

  // A guest that comes in late asks for what is shown; it may not show anything itself.
  const auto found =
      ben.Call<Shared>(instance, party, PlxOID(), List{Pet(ada, instance, "parent1")}, Shared::ACTION_GET_OBJECTS)
          ->synchObjects;
  ASSERT_EQ(found.Count(), 1);
  EXPECT_EQ(found[0]->instanceID, ada.Pet());
  EXPECT_THROW(
      ben.Call<Shared>(instance, party, PlxOID(), List{Pet(ben, instance, "parent2")}, Shared::ACTION_REGISTER_OBJECTS),
      Refusal);
  EXPECT_THROW(
      cy.Call<Shared>(instance, party, PlxOID(), List{Pet(ada, instance, "parent1")}, Shared::ACTION_GET_OBJECTS),
      Refusal);

  ada.Call<Shared>(instance, party, PlxOID(), List{Pet(ada, instance, "parent1")}, Shared::ACTION_REMOVE_OBJECTS);
  EXPECT_EQ(ben.TakePushes<PlxRemoveObjectNotify>().Count(), 1);

  ada.TakePushes<PlxNotificationNotify>();
  ben.TakePushes<PlxNotificationNotify>();
  Cheer(ben, instance);
  for (ScriptedPlayer* player : {&ada, &ben}) {
    const auto heard = player->TakePushes<PlxNotificationNotify>().Where(
        [](const auto& push) { return push->oid == NotificationId(Kinds::QUEST_EVENT_COLLECTED); });
    ASSERT_EQ(heard.Count(), 1);
    EXPECT_EQ(heard[0]->objectID2, PlxOID(4, 122, 0, 9521918));
    EXPECT_EQ(heard[0]->pid, ben.Id());
  }
}

TEST_F(PartyTest, OnceTheOwnerHasLeftNewcomersGetAPartyOfTheirOwn) {
  const PlxOID instance = Gather(ada, {&ben});
  ada.Call<PlxAbandonQuestSvc>(instance, party, PlxOID(), false);
  EXPECT_EQ(CountOf(ben, Kinds::PLAYER_LEFT_QUEST), 1);
  EXPECT_NE(Create(cy), instance);
}

TEST_F(PartyTest, AGuestWhoWantsToBreedWaitsInLineAndTakesOverWhenTheOwnerFinishes) {
  const PlxOID current = Gather(ada, {&ben, &cy});
  for (ScriptedPlayer* player : {&ada, &ben, &cy}) player->TakePushes<PlxAddObjectNotify>();

  const auto queue = [&] { return Ask(ben, true); };
  const auto queued = queue();
  EXPECT_NE(queued->oid, current);
  EXPECT_EQ(queued->ownerId, ben.Id());
  EXPECT_GT(queued->oid.ObjectNumber(), current.ObjectNumber());
  EXPECT_EQ(queue()->oid, queued->oid);
  // The others hear of it, and each may take it up from their own journal.
  for (ScriptedPlayer* player : {&ada, &cy}) {
    const auto told = player->TakePushes<PlxAddObjectNotify>();
    ASSERT_EQ(told.Count(), 1);
    EXPECT_EQ(told[0]->instanceID, queued->oid);
    EXPECT_EQ(told[0]->pid, ben.Id());
  }
  EXPECT_TRUE(ben.TakePushes<PlxAddObjectNotify>().IsEmpty());
  // Ben still watches Ada's breeding while he waits.
  Cheer(ben, current);

  for (ScriptedPlayer* player : {&ada, &ben, &cy}) player->TakePushes<PlxNotificationNotify>();
  Finish(ada, current);
  for (ScriptedPlayer* player : {&ben, &cy}) EXPECT_EQ(CountOf(*player, Kinds::QUEST_COMPLETED), 1);

  // Ben breeds next and Cy watches him; a newcomer joins Ben's party.
  EXPECT_EQ(Join(ben, queued->oid, true), (List<PlxOID>{ben.Id()}));
  EXPECT_EQ(Join(cy, queued->oid, false), (List<PlxOID>{ben.Id(), cy.Id()}));
  ScriptedPlayer dee{sandbox};
  dee.SignIn("dee", kTestPassword);
  const auto late = Ask(dee);
  EXPECT_EQ(late->oid, queued->oid);
  EXPECT_EQ(late->ownerId, ben.Id());
}

TEST_F(PartyTest, ABreederWhoComesBackQueuesAfterTheOneWhoTookOver) {
  const PlxOID first = Gather(ada, {&ben});
  const PlxOID second = Ask(ben, true)->oid;
  Finish(ada, first);
  Join(ben, second, true);

  // Ada holds her own finished breeding and the copy of Ben's: asking to breed puts her in line, and she watches his.
  const auto queued = Ask(ada, true);
  EXPECT_NE(queued->oid, second);
  EXPECT_NE(queued->oid, first);
  EXPECT_EQ(queued->ownerId, ada.Id());
  EXPECT_EQ(Create(ada), second);
  EXPECT_EQ(sandbox.Saved()
                .Of<Journal>(ada.Id())
                .attempts.Where([&](const auto& attempt) { return attempt->record->oid == second; })
                .Count(),
            1);
}

TEST_F(PartyTest, AnOwnerWhoLeavesHandsThePartyToTheNextInLine) {
  const PlxOID current = Gather(ada, {&ben});
  const PlxOID queued = Ask(ben, true)->oid;
  ben.TakePushes<PlxNotificationNotify>();
  ada.Call<PlxAbandonQuestSvc>(current, party, PlxOID(), false);
  EXPECT_EQ(CountOf(ben, Kinds::QUEST_COMPLETED), 1);
  EXPECT_EQ(Create(cy), queued);
}

TEST_F(PartyTest, AGuestWhoLeavesTheLineTakesBackTheCopiesOfTheirPlace) {
  const PlxOID current = Gather(ada, {&ben, &cy});
  const PlxOID queued = Ask(ben, true)->oid;
  ScriptedPlayer dee{sandbox};
  dee.SignIn("dee", kTestPassword);
  EXPECT_EQ(Ask(dee)->oid, current);
  for (ScriptedPlayer* player : {&ada, &ben, &cy, &dee}) player->TakePushes<PlxRemoveObjectNotify>();

  ben.Call<PlxAbandonQuestSvc>(queued, party, PlxOID(), false);
  for (ScriptedPlayer* player : {&ada, &ben, &cy, &dee}) {
    const auto taken = player->TakePushes<PlxRemoveObjectNotify>();
    ASSERT_EQ(taken.Count(), 1);
    EXPECT_EQ(taken[0]->instanceID, queued);
    if (player == &ben) continue;
    const auto copy = sandbox.Saved().Of<Journal>(player->Id()).Find(queued);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->IsClosed());
  }
  // Ada still breeds, and when she is done the party does not wait for Ben.
  for (ScriptedPlayer* player : {&ben, &cy}) player->TakePushes<PlxNotificationNotify>();
  EXPECT_EQ(CountOf(ada, Kinds::QUEST_COMPLETED), 0);
  Finish(ada, current);
  EXPECT_EQ(CountOf(cy, Kinds::QUEST_COMPLETED), 1);
  const PlxOID next = Create(cy);
  EXPECT_NE(next, current);
  EXPECT_NE(next, queued);
}

// With nobody in line, those at a party that is over, its owner too, find the next party in their lists, since a
// list that holds an instance of the party makes none of its own: any of them may breed next, and a newcomer joins it.
TEST_F(PartyTest, WithNobodyInLineThoseAtAPartyThatIsOverFindTheNextOne) {
  for (const bool ownerFinishes : {true, false}) {
    const PlxOID over = Gather(ada, {&ben});
    for (ScriptedPlayer* player : {&ada, &ben}) player->TakePushes<PlxAddObjectNotify>();
    if (ownerFinishes) {
      Finish(ada, over);
    } else {
      ada.Call<PlxAbandonQuestSvc>(over, party, PlxOID(), false);
    }
    PlxOID next;
    for (ScriptedPlayer* player : {&ada, &ben}) {
      const auto told = player->TakePushes<PlxAddObjectNotify>();
      ASSERT_EQ(told.Count(), 1);
      next = told[0]->instanceID;
      EXPECT_NE(next, over);
      const auto copy = sandbox.Saved().Of<Journal>(player->Id()).Find(next);
      ASSERT_TRUE(copy);
      EXPECT_EQ(copy->State(), QuestState::AVAILABLE);
      EXPECT_FALSE(copy->record->ownerId);
    }
    EXPECT_EQ(Join(ben, next, true), List<PlxOID>{ben.Id()}) << "the one who watched breeds next";
    EXPECT_EQ(Create(cy), next);
    // Ben's turn ends too, for the next round.
    ben.Call<PlxAbandonQuestSvc>(next, party, PlxOID(), false);
  }
}

// A guest who signs out and comes back while the party is still on joins it again, also when they hold the finished
// instance of an earlier party and the one that they left.
TEST_F(PartyTest, AGuestWhoSignsOutAndComesBackJoinsThePartyThatIsStillOn) {
  const PlxOID first = Gather(ada, {&ben});
  Finish(ada, first);
  const PlxOID next = Create(ben);
  ASSERT_NE(next, first);
  EXPECT_EQ(Join(ada, next, true), List<PlxOID>{ada.Id()});
  Join(ben, next, false);
  ben.Call<PlxLogoutSvc>();

  ScriptedPlayer back{sandbox};
  back.SignIn("ben", kTestPassword);
  EXPECT_EQ(Create(back), next);
  EXPECT_EQ(Join(back, next, false), (List<PlxOID>{ada.Id(), ben.Id()}));
  const auto attempt = sandbox.Saved().Of<Journal>(ben.Id()).Find(next);
  ASSERT_TRUE(attempt);
  EXPECT_FALSE(attempt->IsClosed());
}

// One who signs out leaves the party as though they had given it up: a guest is gone from it, one in line gives up
// their place, and an owner hands the party over. A party that is over is forgotten once nobody holds it open, and
// the next party starts afresh.
TEST_F(PartyTest, AMemberWhoSignsOutLeavesThePartyAndAPartyThatIsOverLeavesNothingBehind) {
  ScriptedPlayer dee{sandbox};
  dee.SignIn("dee", kTestPassword);
  const PlxOID current = Gather(ada, {&ben, &cy, &dee});
  const PlxOID queued = Ask(ben, true)->oid;
  for (ScriptedPlayer* player : {&ada, &cy, &dee}) {
    player->TakePushes<PlxNotificationNotify>();
    player->TakePushes<PlxRemoveObjectNotify>();
  }
  const auto isClosedFor = [&](const ScriptedPlayer& player, PlxOID instance) {
    const auto attempt = sandbox.Saved().Of<Journal>(player.Id()).Find(instance);
    return attempt && attempt->IsClosed();
  };

  ben.Call<PlxLogoutSvc>();
  for (ScriptedPlayer* player : {&ada, &cy, &dee}) {
    EXPECT_EQ(player->TakePushes<PlxRemoveObjectNotify>().Count(), 1) << "his place in line is taken back";
    EXPECT_EQ(CountOf(*player, Kinds::PLAYER_LEFT_QUEST), 1);
    EXPECT_TRUE(isClosedFor(*player, queued));
  }
  EXPECT_TRUE(isClosedFor(ben, current));
  EXPECT_FALSE(PartyOf(sandbox, queued));

  cy.Call<PlxLogoutSvc>();
  for (ScriptedPlayer* player : {&ada, &dee}) EXPECT_EQ(CountOf(*player, Kinds::PLAYER_LEFT_QUEST), 1);
  ada.Call<PlxLogoutSvc>();
  EXPECT_EQ(CountOf(dee, Kinds::QUEST_COMPLETED), 1) << "the party is over for the one still watching";
  EXPECT_TRUE(PartyOf(sandbox, current)) << "Dee still holds it";
  dee.Call<PlxCloseQuestSvc>(current, party, PlxOID());
  EXPECT_FALSE(PartyOf(sandbox, current));

  const PlxOID next = Create(dee);
  EXPECT_NE(next, current);
  EXPECT_EQ(Join(dee, next, true), List<PlxOID>{dee.Id()});
  ScriptedPlayer back{sandbox};
  back.SignIn("Ada", kTestPassword);
  const auto late = Ask(back);
  EXPECT_EQ(late->oid, next);
  EXPECT_EQ(late->ownerId, dee.Id());
}

// Each round of a party gives everyone at it an instance of their own. What a player's journal keeps of the rounds
// that are over is the closed instance of the latest, which closes again harmlessly, so it does not grow with every
// party.
TEST_F(PartyTest, AJournalKeepsOnlyTheLatestPartyThatIsOverHoweverManyRoundsArePlayed) {
  const auto partiesIn = [&](const ScriptedPlayer& player) {
    return sandbox.Saved()
        .Of<Journal>(player.Id())
        .attempts.Where([&](const auto& attempt) { return attempt->record->questID == party; })
        .Select([](const auto& attempt) { return attempt->record->oid; });
  };
  PlxOID instance = Gather(ada, {&ben});
  for (int round = 0; round < 4; ++round) {
    Finish(ada, instance);
    for (ScriptedPlayer* player : {&ada, &ben}) player->Call<PlxCloseQuestSvc>(instance, party, PlxOID());
    EXPECT_FALSE(PartyOf(sandbox, instance));
    const PlxOID next = Create(ada);
    ASSERT_EQ(Create(ben), next);
    for (ScriptedPlayer* player : {&ada, &ben}) {
      EXPECT_EQ(partiesIn(*player), (List<PlxOID>{instance, next})) << "round " << round;
      EXPECT_EQ(player->Call<PlxCloseQuestSvc>(instance, party, PlxOID())->playerQuestState,
                static_cast<int>(QuestState::CLOSED));
    }
    Join(ada, next, true);
    Join(ben, next, false);
    instance = next;
  }
}

// One who goes before closing a party that is over, its owner or a guest, has it closed for them as they go: they are
// paid as those who close it are, once, and the party does not stay open for them.
TEST_F(PartyTest, APartyThatIsOverClosesForOneWhoGoesBeforeClosingIt) {
  for (const bool ownerGoes : {false, true}) {
    // Cy goes and Ada stays, each as owner or guest.
    ScriptedPlayer& goes = cy;
    ScriptedPlayer& stays = ada;
    ScriptedPlayer& owner = ownerGoes ? goes : stays;
    ScriptedPlayer& guest = ownerGoes ? stays : goes;
    const std::string name = "cy";
    const PlxOID over = Gather(owner, {&guest});
    Finish(owner, over);
    const int before = Coins(sandbox, name);
    goes.Call<PlxLogoutSvc>();
    EXPECT_EQ(Coins(sandbox, name), before + 10) << (ownerGoes ? "the owner" : "a guest");
    stays.Call<PlxCloseQuestSvc>(over, party, PlxOID());
    EXPECT_FALSE(PartyOf(sandbox, over)) << (ownerGoes ? "the owner" : "a guest") << " holds it no more";

    cy.SignIn("cy", kTestPassword);
    EXPECT_NE(Create(cy), over);
    EXPECT_TRUE(cy.Call<PlxCloseQuestSvc>(over, party, PlxOID())->awardSet.IsEmpty());
    EXPECT_EQ(Coins(sandbox, name), before + 10);
  }
}

// One who finds the next party in their list and does not come to it, whether still about or signed out, has it
// taken back once it is over, so that it is not held open for them, and on coming back takes the party that is on.
TEST_F(PartyTest, ThePartyOfOneWhoNeverCameIsTakenBackOnceItIsOver) {
  for (const bool signsOut : {false, true}) {
    ScriptedPlayer owner{sandbox}, guest{sandbox}, away{sandbox};
    owner.SignIn("Ada", kTestPassword);
    guest.SignIn("cy", kTestPassword);
    away.SignIn("ben", kTestPassword);
    const PlxOID first = Gather(owner, {&away});
    Finish(owner, first);
    for (ScriptedPlayer* player : {&owner, &away}) player->Call<PlxCloseQuestSvc>(first, party, PlxOID());
    const PlxOID next = Create(owner);
    ASSERT_TRUE(sandbox.Saved().Of<Journal>(away.Id()).Find(next)) << "Ben finds it in his list";
    if (signsOut) away.Call<PlxLogoutSvc>();
    away.TakePushes<PlxRemoveObjectNotify>();
    EXPECT_EQ(Create(guest), next);
    Join(owner, next, true);
    Join(guest, next, false);
    Finish(owner, next);
    if (!signsOut) {
      const auto taken = away.TakePushes<PlxRemoveObjectNotify>();
      ASSERT_EQ(taken.Count(), 1);
      EXPECT_EQ(taken[0]->instanceID, next);
    }
    EXPECT_TRUE(sandbox.Saved().Of<Journal>(away.Id()).Find(next)->IsClosed());
    for (ScriptedPlayer* player : {&owner, &guest}) player->Call<PlxCloseQuestSvc>(next, party, PlxOID());
    EXPECT_FALSE(PartyOf(sandbox, next)) << (signsOut ? "signed out" : "still about");

    ScriptedPlayer back{sandbox};
    back.SignIn("ben", kTestPassword);
    const PlxOID on = Create(back);
    EXPECT_NE(on, next);
    EXPECT_EQ(Create(guest), on);
    for (ScriptedPlayer* player : {&owner, &guest, &back}) player->Call<PlxLogoutSvc>();
  }
}

// A party that is over is not held open for ever by one who went without closing what they still had of it: a guest
// who gave it up while it was on, or a copy that a world saved earlier left in the list of one who never came.
TEST_F(PartyTest, APartyThatIsOverIsNotHeldOpenByOneWhoWentWithoutClosingIt) {
  for (const bool gaveUp : {true, false}) {
    const PlxOID over = Gather(ada, {&ben, &cy});
    if (gaveUp) ben.Call<PlxAbandonQuestSvc>(over, party, PlxOID(), false);
    Finish(ada, over);
    const auto held = sandbox.Saved().Of<Journal>(ben.Id()).Find(over);
    if (!gaveUp) held->SetState(QuestState::AVAILABLE);
    const int before = Coins(sandbox, "ben");
    ben.Call<PlxLogoutSvc>();
    EXPECT_TRUE(held->IsClosed()) << (gaveUp ? "gave up" : "never came");
    EXPECT_EQ(Coins(sandbox, "ben"), before) << "nothing is owed";
    for (ScriptedPlayer* player : {&ada, &cy}) player->Call<PlxCloseQuestSvc>(over, party, PlxOID());
    EXPECT_FALSE(PartyOf(sandbox, over)) << (gaveUp ? "gave up" : "never came");
    ben.SignIn("ben", kTestPassword);
  }
}

}  // namespace
}  // namespace pelluna::sandbox
