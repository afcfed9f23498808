// A party: players share one instance, in which its owner plays and the others watch what the owner shows them.

#include "core/time/Clock.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/inventory/PlxManageSynchronizedObjectsSvc.h"
#include "protocol/messages/world/pushes/PlxAddObjectNotify.h"
#include "protocol/messages/world/pushes/PlxRemoveObjectNotify.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "sandbox/domains/Notifications.h"
#include "sandbox/domains/quests/Matches.h"

namespace pelluna::sandbox {
namespace {

using Kinds = PlxNotificationTypes;
using Shared = PlxManageSynchronizedObjectsSvc;

struct Parties : PlxTransportObject {
  static constexpr const char* kName = "parties";
  List<Ref<Match>> parties;

  void Fields(Wire& wire) override { wire(parties); }
};

/// The rule event of a cheer, which the client knows by its number.
constexpr PlxOID kCheer{4, 122, 0, 9521918};

Ref<PlxNotificationNotify> AboutParty(int kind, PlxOID player, const Match& party) {
  const auto push = Notification(kind, player);
  push->Body()->objectID = push->Body()->sendingObjectID = party.instance;
  push->Body()->objectID2 = party.quest;
  return push;
}

void PushToOthers(Sandbox& sandbox, PlxOID player, const Match& party, const Ref<PlxClientNotify>& push) {
  for (const PlxOID other : party.players) {
    if (other != player) sandbox.Push(other, push);
  }
}

void PushToOthers(Call& call, const Match& party, const Ref<PlxClientNotify>& push) {
  PushToOthers(call.sandbox, call.player, party, push);
}

bool SameObject(const PlxSynchronizableObject& a, const PlxSynchronizableObject& b) {
  return a.instanceID == b.instanceID && a.state.Get("attribute") == b.state.Get("attribute");
}

/// A copy of a queued instance for a player of the party, so that their client lists it and can watch it in turn.
/// The queued party keeps who was given one, so that the copies can be taken back.
Ref<Attempt> CopyFor(Sandbox& sandbox, PlxOID player, const Attempt& queued) {
  if (const auto party = PartyOf(sandbox, queued.record->oid); party && !party->everyone.Contains(player))
    party->everyone.Add(player);
  Journal& journal = sandbox.Saved().Of<Journal>(player);
  if (const auto known = journal.Find(queued.record->oid)) return known;
  const auto copy = New<Attempt>();
  copy->record = Clone<PlxPlayerQuest>(queued.record);
  copy->record->playerId = player;
  copy->record->questState = static_cast<int>(QuestState::AVAILABLE);
  journal.attempts.Add(copy);
  return copy;
}

List<Ref<Match>> QueuedAfter(Sandbox& sandbox, const Match& current) {
  return sandbox.Saved().Of<Parties>().parties.Where([&](const auto& party) {
    return party->quest == current.quest && !party->started && party->instance != current.instance;
  });
}

}  // namespace

Ref<Match> PartyOf(Sandbox& sandbox, PlxOID instance) {
  return sandbox.Saved().Of<Parties>().parties.Find([&](const auto& party) { return party->instance == instance; });
}

Ref<Attempt> AttemptAtPartyOn(Sandbox& sandbox, PlxOID player, PlxOID quest) {
  const auto on = sandbox.Saved().Of<Parties>().parties.Find(
      [&](const auto& party) { return party->quest == quest && !party->started; });
  return on ? sandbox.Saved().Of<Journal>(player).Find(on->instance) : nullptr;
}

void ShareParty(Call& call, const QuestType& quest, Attempt& attempt) {
  List<Ref<Match>>& parties = call.sandbox.Saved().Of<Parties>().parties;
  auto party = parties.Find([&](const auto& open) { return open->quest == quest.oid && !open->started; });
  if (!party) {
    party = New<Match>();
    party->instance = attempt.record->oid;
    party->quest = quest.oid;
    parties.Add(party);
  }
  // One who left it, and comes back while it is on, holds it once: the new attempt takes the place of the one they
  // left.
  call.My<Journal>().attempts.RemoveAll(
      [&](const auto& earlier) { return earlier.Get() != &attempt && earlier->record->oid == party->instance; });
  attempt.record->oid = party->instance;
  attempt.record->ownerId = party->owner;
  // A newcomer watches the queue too.
  for (const auto& queued : QueuedAfter(call.sandbox, *party)) {
    if (const auto owned = call.sandbox.Saved().Of<Journal>(queued->owner).Find(queued->instance))
      CopyFor(call.sandbox, call.player, *owned);
  }
}

Ref<Attempt> QueueForParty(Call& call, const QuestType& quest, Match& current) {
  Journal& journal = call.My<Journal>();
  for (const auto& queued : QueuedAfter(call.sandbox, current)) {
    if (queued->owner == call.player) return journal.Get(queued->instance);
  }
  const auto attempt = New<Attempt>();
  attempt->record = New<PlxPlayerQuest>();
  attempt->record->oid = call.sandbox.Saved().NewId(PlxZqObjectTypes::PLAYER_QUEST);
  attempt->record->createDate = Clock::UtcNow();
  attempt->record->playerId = attempt->record->ownerId = call.player;
  attempt->record->questID = quest.oid;
  if (const auto mine = journal.Find(current.instance))
    attempt->record->parentPlayerQuestID = mine->record->parentPlayerQuestID;
  journal.attempts.Add(attempt);
  const auto queued = New<Match>();
  queued->instance = attempt->record->oid;
  queued->quest = quest.oid;
  queued->owner = call.player;
  call.sandbox.Saved().Of<Parties>().parties.Add(queued);
  for (const PlxOID other : current.players) {
    if (other == call.player) continue;
    CopyFor(call.sandbox, other, *attempt);
    call.sandbox.Push(
        other, New<PlxAddObjectNotify>(attempt->record->parentPlayerQuestID, attempt->record->oid, quest.oid,
                                       call.player, PlxOID(), PlxOID(), 0, nullptr, nullptr, Map<String, String>()));
  }
  return attempt;
}

namespace {

/// When nobody waits in line, those at a party that is over find the next party in their lists, as they find an
/// instance that waits in line, so that any of them may breed or watch next without leaving.
void OpenNextParty(Sandbox& sandbox, const Match& over) {
  auto& parties = sandbox.Saved().Of<Parties>().parties;
  if (parties.Any([&](const auto& party) { return party->quest == over.quest && !party->started; })) return;
  const auto next = New<Match>();
  next->instance = sandbox.Saved().NewId(PlxZqObjectTypes::PLAYER_QUEST);
  next->quest = over.quest;
  parties.Add(next);
  for (const PlxOID player : over.players) {
    Journal& journal = sandbox.Saved().Of<Journal>(player);
    const auto there = journal.Find(over.instance);
    if (!there) continue;
    const auto copy = New<Attempt>();
    copy->record = New<PlxPlayerQuest>();
    copy->record->oid = next->instance;
    copy->record->createDate = Clock::UtcNow();
    copy->record->playerId = player;
    copy->record->questID = over.quest;
    copy->record->parentPlayerQuestID = there->record->parentPlayerQuestID;
    journal.attempts.Add(copy);
    next->everyone.Add(player);
    sandbox.Push(player,
                 New<PlxAddObjectNotify>(copy->record->parentPlayerQuestID, next->instance, over.quest, PlxOID(),
                                         PlxOID(), PlxOID(), 0, nullptr, nullptr, Map<String, String>()));
  }
}

}  // namespace

void HandOverParty(Sandbox& sandbox, Match& party) {
  party.started = true;
  for (const PlxOID player : party.players) {
    if (player == party.owner) continue;
    const auto attempt = sandbox.Saved().Of<Journal>(player).Find(party.instance);
    if (!attempt || attempt->State() == QuestState::COMPLETED || attempt->IsClosed()) continue;
    attempt->SetState(QuestState::COMPLETED);
    attempt->record->completedDate = Clock::UtcNow();
    const auto push = Notification(Kinds::QUEST_COMPLETED, player);
    push->Body()->objectID = push->Body()->sendingObjectID = party.instance;
    push->Body()->objectID2 = party.quest;
    sandbox.Push(player, push);
  }
  // Those who were given the party in their lists and never came to it, such as one who signed out meanwhile, have
  // nothing to watch any more: their lists let it go, and it is not held open for them.
  for (const PlxOID player : party.everyone) {
    if (player == party.owner || party.players.Contains(player)) continue;
    const auto attempt = sandbox.Saved().Of<Journal>(player).Find(party.instance);
    if (!attempt || attempt->State() != QuestState::AVAILABLE) continue;
    attempt->SetState(QuestState::CLOSED_ABORT);
    sandbox.Push(player, New<PlxRemoveObjectNotify>(attempt->record->parentPlayerQuestID, party.instance, party.quest,
                                                    party.owner, PlxOID(), PlxOID(), 0));
  }
  OpenNextParty(sandbox, party);
}

void JoinParty(Call& call, Match& party, bool asOwner) {
  if (!party.players.Contains(call.player)) {
    PushToOthers(call, party, AboutParty(Kinds::NEW_PLAYER_JOINED, call.player, party));
    party.players.Add(call.player);
    if (!party.everyone.Contains(call.player)) party.everyone.Add(call.player);
  }
  if (!asOwner || party.owner) return;
  party.owner = call.player;
  for (const PlxOID player : party.everyone) {
    if (const auto attempt = call.sandbox.Saved().Of<Journal>(player).Find(party.instance))
      attempt->record->ownerId = party.owner;
  }
  PushToOthers(call, party, AboutParty(Kinds::QUEST_OWNERSHIP_ACQUIRED, call.player, party));
}

/// A player who leaves the line before their turn takes back the copies of their instance: nobody is to wait for it.
/// Every list that holds it, the owner's too, lets it go.
void WithdrawFromLine(Sandbox& sandbox, Match& queued) {
  queued.started = true;
  const auto removed = [&](const Attempt& attempt) {
    return New<PlxRemoveObjectNotify>(attempt.record->parentPlayerQuestID, queued.instance, queued.quest, queued.owner,
                                      PlxOID(), PlxOID(), 0);
  };
  if (const auto own = sandbox.Saved().Of<Journal>(queued.owner).Find(queued.instance))
    sandbox.Push(queued.owner, removed(*own));
  for (const PlxOID player : queued.everyone) {
    if (player == queued.owner) continue;
    const auto copy = sandbox.Saved().Of<Journal>(player).Find(queued.instance);
    if (!copy || copy->IsClosed()) continue;
    copy->SetState(QuestState::CLOSED_ABORT);
    sandbox.Push(player, removed(*copy));
  }
}

bool IsInLine(Sandbox& sandbox, const Match& party) {
  const auto current = sandbox.Saved().Of<Parties>().parties.Find(
      [&](const auto& open) { return open->quest == party.quest && !open->started; });
  return current && current->instance != party.instance;
}

void LeaveParty(Sandbox& sandbox, Match& party, PlxOID player) {
  if (party.owner == player && !party.started) {
    if (IsInLine(sandbox, party)) {
      WithdrawFromLine(sandbox, party);
    } else {
      HandOverParty(sandbox, party);
    }
  }
  if (!party.players.Remove(player)) return;
  PushToOthers(sandbox, player, party, AboutParty(Kinds::PLAYER_LEFT_QUEST, player, party));
}

void LeaveParty(Call& call, Match& party) { LeaveParty(call.sandbox, party, call.player); }

void LeaveParties(Sandbox& sandbox, PlxOID player) {
  for (const Ref<Match>& party : sandbox.Saved().Of<Parties>().parties.Clone()) {
    if (party->started || (party->owner != player && !party->players.Contains(player))) continue;
    LeaveParty(sandbox, *party, player);
    const auto attempt = sandbox.Saved().Of<Journal>(player).Find(party->instance);
    if (attempt && !attempt->IsClosed()) attempt->SetState(QuestState::CLOSED_ABORT);
    LetGoOfParty(sandbox, party->instance);
  }
  // A party that is over, and that the player has no client left to close, closes for them as they go, as a game for
  // two does: they are paid as the others are, and it is not held open for ever. What they gave up, or were given and
  // never came to, closes as given up.
  for (const Ref<Match>& party : sandbox.Saved().Of<Parties>().parties.Clone()) {
    const auto attempt = sandbox.Saved().Of<Journal>(player).Find(party->instance);
    if (!party->started || !attempt) continue;
    const QuestState state = attempt->State();
    if (state == QuestState::COMPLETED && sandbox.GetCatalogue().Find(kQuests, attempt->record->questID)) {
      Redeem(sandbox, player, *attempt);
    } else if (state == QuestState::ABORTED || state == QuestState::AVAILABLE || state == QuestState::ACCEPTED) {
      attempt->SetState(QuestState::CLOSED_ABORT);
    } else if (state == QuestState::FAILED) {
      attempt->SetState(QuestState::CLOSED_FAIL);
    } else {
      continue;
    }
    LetGoOfParty(sandbox, party->instance);
  }
}

void LetGoOfParty(Sandbox& sandbox, PlxOID instance) {
  const auto party = PartyOf(sandbox, instance);
  const auto holds = [&](PlxOID player) {
    const auto attempt = sandbox.Saved().Of<Journal>(player).Find(instance);
    return attempt && !attempt->IsClosed();
  };
  if (!party || !party->started || holds(party->owner) || party->everyone.Any(holds)) return;
  auto& parties = sandbox.Saved().Of<Parties>().parties;
  parties.RemoveAll([&](const auto& each) { return each->instance == instance; });
  // Every round of a party gives each player at it an instance of its own, so their journals would grow with every
  // party. Each keeps the closed instance of this one, which their client may still ask about, and lets go of the
  // closed ones of parties that are gone.
  const auto isGone = [&](const Ref<Attempt>& attempt) {
    const PlxOID oid = attempt->record->oid;
    return attempt->record->questID == party->quest && oid != instance && attempt->IsClosed() &&
           !parties.Any([&](const auto& each) { return each->instance == oid; });
  };
  List<PlxOID> players = party->everyone.Clone();
  if (party->owner && !players.Contains(party->owner)) players.Add(party->owner);
  for (const PlxOID player : players) sandbox.Saved().Of<Journal>(player).attempts.RemoveAll(isGone);
}

void BroadcastToParty(Call& call, const Match& party, const String& event, PlxOID eventObject, int count) {
  if (event == "Do.Finish" && party.owner == call.player)
    HandOverParty(call.sandbox, *PartyOf(call.sandbox, party.instance));
  const auto push = AboutParty(Kinds::QUEST_EVENT_COLLECTED, call.player, party);
  push->Body()->objectID2 = BroadcastObjectOf(event, eventObject);
  push->Body()->quantity = count;
  for (const PlxOID player : party.players) call.sandbox.Push(player, push);
}

PlxOID BroadcastObjectOf(const String& event, PlxOID eventObject) {
  return event == "Do.Cheer" && !eventObject ? kCheer : eventObject;
}

namespace {

// Only the owner shows things, and the others are told of each thing that comes and goes.
const Handler<Shared> kShare([](Call& call, auto& request, auto& answer) {
  const auto party = Require(PartyOf(call.sandbox, request.playerQuestID), PlxUserAC::PLAYER_QUEST_INVALID);
  Require(party->players.Contains(call.player), PlxUserAC::PLAYER_QUEST_INVALID);
  answer.synchObjects = List<Ref<PlxSynchronizableObject>>::Create();
  if (request.action == Shared::ACTION_GET_OBJECTS) {
    for (const auto& shown : party->shared) {
      if (request.synchObjects.Any(
              [&](const auto& asked) { return asked->state.Get("attribute") == shown->state.Get("attribute"); }))
        answer.synchObjects.Add(shown);
    }
    return;
  }
  Require(party->owner == call.player, PlxUserAC::PLAYER_QUEST_INVALID);
  for (const auto& object : request.synchObjects) {
    Require(object->parentInstanceID == party->instance && object->ownerID == call.player, PlxAC::INPUT);
    party->shared.RemoveAll([&](const auto& shown) { return SameObject(*shown, *object); });
    if (request.action == Shared::ACTION_REGISTER_OBJECTS) {
      party->shared.Add(object);
      PushToOthers(call, *party,
                   New<PlxAddObjectNotify>(party->instance, object->instanceID, object->templateID, call.player,
                                           PlxOID(), PlxOID(), 0, nullptr, nullptr, object->state));
    } else if (request.action == Shared::ACTION_REMOVE_OBJECTS) {
      PushToOthers(call, *party,
                   New<PlxRemoveObjectNotify>(party->instance, object->instanceID, object->templateID, call.player,
                                              PlxOID(), PlxOID(), 0));
    } else {
      throw Refusal(PlxAC::INPUT);
    }
    answer.synchObjects.Add(object);
  }
});

}  // namespace
}  // namespace pelluna::sandbox
