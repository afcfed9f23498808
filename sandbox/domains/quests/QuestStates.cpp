// The life of an instance: created, accepted, started, and in the end closed.

#include "core/time/Clock.h"
#include "protocol/messages/commands/quests/PlxAbandonQuestSvc.h"
#include "protocol/messages/commands/quests/PlxAcceptQuestSvc.h"
#include "protocol/messages/commands/quests/PlxCloseQuestSvc.h"
#include "protocol/messages/commands/quests/PlxCreateQuestSvc.h"
#include "protocol/messages/commands/quests/PlxStartQuestSvc.h"
#include "protocol/messages/world/pushes/PlxRefreshQuestParentNotify.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "sandbox/domains/places/Zones.h"
#include "sandbox/domains/quests/Games.h"
#include "sandbox/domains/quests/Journal.h"
#include "sandbox/domains/quests/Mailbox.h"
#include "sandbox/domains/quests/Matches.h"
#include "sandbox/domains/quests/PetRequests.h"
#include "sandbox/domains/quests/Seasons.h"
#include "sandbox/domains/quests/Windows.h"

namespace pelluna::sandbox {
namespace {

bool IsOpen(QuestState state) {
  return state == QuestState::AVAILABLE || state == QuestState::ACCEPTED || state == QuestState::STARTED;
}

/// What the client's lists call the quest's parent instance. None for a step of a quest that has not been taken.
PlxOID ParentInstanceOf(Sandbox& sandbox, PlxOID player, const QuestType& quest) {
  if (const auto zone = InstanceOf(sandbox.GetCatalogue(), quest.parentId)) return zone->oid;
  if (!sandbox.GetCatalogue().Find(kQuests, quest.parentId)) return quest.parentId;
  const auto parent = sandbox.Saved().Of<Journal>(player).OfQuest(quest.parentId);
  return parent && !parent->IsClosed() ? parent->record->oid : PlxOID();
}

PlxOID ParentInstanceOf(Call& call, const QuestType& quest) {
  return ParentInstanceOf(call.sandbox, call.player, quest);
}

void ForgetWithSteps(Call& call, PlxOID quest) {
  Journal& journal = call.My<Journal>();
  const auto earlier = journal.OfQuest(quest);
  journal.attempts.Remove(earlier);
  if (earlier) LetGoOfMatch(call.sandbox, earlier->record->oid);
  for (const auto& step : ChildrenOf(call.GetCatalogue(), quest)) ForgetWithSteps(call, step->oid);
}

}  // namespace

Ref<Attempt> Begin(Call& call, const QuestType& quest) {
  Journal& journal = call.My<Journal>();
  const PlxOID parent = ParentInstanceOf(call, quest);
  Require(!journal.IsLocked(quest), PlxUserAC::QUESTS_LOCKED);
  Require(!journal.IsUsedUp(quest), PlxUserAC::QUEST_ALREADY_COMPLETED);
  Require(!HasEnded(quest), PlxUserAC::NO_AVAILABLE_QUEST);
  // Nor may a step begin anew under a quest that has failed or been given up, as one that ran out of time.
  const auto above = journal.Find(parent);
  Require(!above || (above->State() != QuestState::FAILED && above->State() != QuestState::ABORTED),
          PlxUserAC::NO_AVAILABLE_QUEST);
  Require(parent || !quest.parentId, PlxUserAC::NO_AVAILABLE_QUEST);
  ForgetWithSteps(call, quest.oid);

  const auto attempt = New<Attempt>();
  attempt->record = New<PlxPlayerQuest>();
  attempt->record->oid = call.sandbox.Saved().NewId(PlxZqObjectTypes::PLAYER_QUEST);
  attempt->record->createDate = Clock::UtcNow();
  attempt->record->playerId = attempt->record->ownerId = call.player;
  attempt->record->parentPlayerQuestID = parent;
  attempt->record->questID = quest.oid;
  journal.attempts.Add(attempt);
  FillMailbox(call, quest, *attempt);
  OpenSeason(call.sandbox, quest, *attempt);
  return attempt;
}

namespace {

void AnnounceUnlocked(Sandbox& sandbox, PlxOID player, PlxOID doneQuest) {
  const Journal& journal = sandbox.Saved().Of<Journal>(player);
  for (const auto& quest : sandbox.GetCatalogue().All(kQuests)) {
    if (!quest->after.Contains(doneQuest) || journal.IsLocked(*quest)) continue;
    const auto push = New<PlxRefreshQuestParentNotify>();
    push->Body()->instanceID = ParentInstanceOf(sandbox, player, *quest);
    push->Body()->templateID = quest->parentId;
    push->Body()->pid = player;
    sandbox.Push(player, push);
  }
}

}  // namespace

Granted Redeem(Sandbox& sandbox, PlxOID player, Attempt& attempt) {
  Journal& journal = sandbox.Saved().Of<Journal>(player);
  const auto quest = TypeOf(sandbox, attempt);
  attempt.SetState(QuestState::CLOSED);
  if (!journal.done.Contains(quest->oid)) {
    journal.done.Add(quest->oid);
    AnnounceUnlocked(sandbox, player, quest->oid);
  }
  if (const auto parent = journal.Find(attempt.record->parentPlayerQuestID)) CheckGoals(sandbox, *parent);
  CountGroupPlay(sandbox, player, *quest);
  // A game for several pays each player's play as they close it, which is where their client looks for what it won.
  if (quest->game && quest->isMultiplayer) return FinishPlay(sandbox, *quest, attempt);
  Granted granted = Grant(sandbox, player, quest->awards, attempt.record->oid);
  granted.AddRange(CloseSeason(sandbox, player, attempt));
  return granted;
}

namespace {

// Creating a quest that is under way gives that instance, unless it is a mini-game for several that nobody else plays
// any more. A group game and a party need nobody else to go on, and stay with the one who comes back.
const Handler<PlxCreateQuestSvc> kCreate([](Call& call, auto& request, auto& answer) {
  const auto quest = Require(call.GetCatalogue().Find(kQuests, request.questID), PlxUserAC::QUEST_INVALID);
  auto latest = call.My<Journal>().OfQuest(quest->oid);
  if (const auto on = quest->isParty ? AttemptAtPartyOn(call.sandbox, call.player, quest->oid) : nullptr) latest = on;
  const auto match = latest ? MatchOf(call.sandbox, latest->record->oid) : nullptr;
  if (match && quest->game && !quest->isParty) LeaveIfPlayedOut(call.sandbox, *match, call.player);
  const auto party = latest && quest->isParty ? PartyOf(call.sandbox, latest->record->oid) : nullptr;
  const bool isStillIn =
      !quest->isMultiplayer || (match && match->players.Contains(call.player)) || (party && !party->started);
  // Someone else breeds: the player takes a place in line.
  if (party && !party->started && request.asOwner && party->owner && party->owner != call.player) {
    answer.playerQuest = QueueForParty(call, *quest, *party)->record;
    return;
  }
  if (latest && !latest->IsClosed() && isStillIn) {
    answer.playerQuest = latest->record;
    TakeUpMatch(call, latest->record->oid);
    return;
  }
  const auto attempt = Begin(call, *quest);
  if (quest->isParty) {
    ShareParty(call, *quest, *attempt);
  } else if (quest->isMultiplayer) {
    ShareMatch(call, *quest, *attempt);
    if (!quest->asksToJoin) JoinMatch(call, *quest, *MatchOf(call.sandbox, attempt->record->oid));
  }
  answer.playerQuest = attempt->record;
  TakeUpMatch(call, attempt->record->oid);
});

const Handler<PlxAcceptQuestSvc> kAccept([](Call& call, auto& request, auto& answer) {
  const auto attempt = call.My<Journal>().Get(request.playerQuestID);
  const auto match = MatchOf(call.sandbox, attempt->record->oid);
  // One who gave up a character's game, as when too few came, comes back with a new instance.
  const auto type = call.GetCatalogue().Find(kQuests, attempt->record->questID);
  Require(!type || !type->isMultiplayer || !type->asksToJoin || IsOpen(attempt->State()),
          PlxUserAC::QUEST_STATE_INVALID);
  // Nor does one join a character's game whose match has gone, as one that was played out and forgotten before they
  // answered: alone, they would play a game for several that never ends.
  Require(match || !type || !type->asksToJoin || !type->isMultiplayer || type->isParty || !IsOpen(attempt->State()),
          PlxUserAC::QUEST_PLAYERS_OVER_UPPER_LIMIT);
  if (const auto quest = TypeOf(call.sandbox, *attempt); match && quest->asksToJoin && IsOpen(attempt->State()))
    JoinMatch(call, *quest, *match);
  // Accepting a game under way only asks who plays it, as a client does that finds it in a list: the client that asks
  // for it again creates and starts it.
  if (!match || !match->started) TakeUpMatch(call, attempt->record->oid);
  if (attempt->State() == QuestState::AVAILABLE) {
    attempt->SetState(QuestState::ACCEPTED);
    attempt->record->acceptedDate = Clock::UtcNow();
  }
  answer.isAccepted = answer.canStart = answer.canPlay = IsOpen(attempt->State());
  answer.joinedPlayers = {call.player};
  if (match) {
    answer.canStart = match->started;
    answer.joinedPlayers = match->players.Clone();
  }
  if (const auto party = PartyOf(call.sandbox, attempt->record->oid)) {
    JoinParty(call, *party, request.asOwner);
    answer.joinedPlayers = party->players.Clone();
  }
});

const Handler<PlxStartQuestSvc> kStart([](Call& call, auto& request, auto& answer) {
  const auto attempt = call.My<Journal>().Get(request.playerQuestId);
  const auto match = MatchOf(call.sandbox, attempt->record->oid);
  Require(!match || match->started, PlxUserAC::QUEST_STATE_INVALID);
  TakeUpMatch(call, attempt->record->oid);
  // A full match is accepted by all of its players at once.
  if (match && attempt->State() == QuestState::AVAILABLE) {
    attempt->SetState(QuestState::ACCEPTED);
    attempt->record->acceptedDate = Clock::UtcNow();
  }
  if (attempt->State() == QuestState::ACCEPTED) {
    attempt->SetState(QuestState::STARTED);
    attempt->record->startedDate = Clock::UtcNow();
  }
  Require(attempt->State() == QuestState::STARTED, PlxUserAC::QUEST_STATE_INVALID);
  CheckGoals(call.sandbox, *attempt);
  answer.isStarted = true;
  answer.spawnedItems = List<Ref<PlxSpawnedItem>>::Create();
  answer.confirmedPlayers = match ? match->players.Clone() : List<PlxOID>{call.player};
  answer.hostPlayerID = match ? match->players.First() : call.player;
});

const Handler<PlxAbandonQuestSvc> kAbandon([](Call& call, auto& request, auto& answer) {
  const auto attempt = call.My<Journal>().Get(request.playerQuestID);
  answer.isAbandoned = IsOpen(attempt->State());
  if (answer.isAbandoned) {
    attempt->SetState(request.isFailed ? QuestState::FAILED : QuestState::ABORTED);
    AnnounceAbandoned(call, *attempt);
  }
  if (const auto match = MatchOf(call.sandbox, attempt->record->oid)) LeaveMatch(call, *match);
  if (const auto party = PartyOf(call.sandbox, attempt->record->oid)) LeaveParty(call, *party);
});

// Closing again is harmless and gives nothing.
const Handler<PlxCloseQuestSvc> kClose([](Call& call, auto& request, auto& answer) {
  const auto attempt = call.My<Journal>().Get(request.playerQuestId);
  Require(!IsOpen(attempt->State()), PlxUserAC::QUEST_STATE_INVALID);
  answer.awardSet =
      attempt->State() == QuestState::COMPLETED ? Redeem(call.sandbox, call.player, *attempt) : Granted::Create();
  if (attempt->State() == QuestState::FAILED) attempt->SetState(QuestState::CLOSED_FAIL);
  if (attempt->State() == QuestState::ABORTED) attempt->SetState(QuestState::CLOSED_ABORT);
  answer.playerQuestState = attempt->record->questState;
  LetGoOfParty(call.sandbox, attempt->record->oid);
});

}  // namespace
}  // namespace pelluna::sandbox
