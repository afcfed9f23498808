#include "sandbox/domains/quests/Matches.h"

#include <limits>
#include <vector>

#include "core/diagnostics/Failure.h"
#include "core/math/Random.h"
#include "core/time/Clock.h"
#include "protocol/codec/Wire.h"
#include "sandbox/domains/Notifications.h"
#include "sandbox/domains/players/Accounts.h"
#include "sandbox/domains/quests/QuestType.h"
#include "sandbox/server/Connection.h"
#include "sandbox/server/Handler.h"
#include "sandbox/server/Timetable.h"

namespace pelluna::sandbox {
namespace {

using Kinds = PlxNotificationTypes;

struct Matches : PlxTransportObject {
  static constexpr const char* kName = "matches";
  List<Ref<Match>> matches;

  void Fields(Wire& wire) override { wire(matches); }
};

/// Which client of each player of a match has its instance in hand, by instance: the login whose calls created,
/// accepted or started it last. Kept only while the sandbox runs, as logins are.
struct Holders {
  std::map<PlxOID, std::map<PlxOID, PlxOID>> byInstance;
};

/// When each gathering of a group game that tells its waiting time runs out, by instance. A match that has started
/// or gone by then is passed over, so an entry that outlived its match, as after a refused call, does no harm.
struct Gatherings {
  Timetable endsAt;
};

Ref<PlxNotificationNotify> AboutInstance(int kind, PlxOID player, const Match& match) {
  const auto push = Notification(kind, player);
  push->Body()->objectID = push->Body()->sendingObjectID = match.instance;
  push->Body()->objectID2 = match.quest;
  return push;
}

Ref<Attempt> AttemptOf(Sandbox& sandbox, PlxOID player, const Match& match) {
  return sandbox.Saved().Of<Journal>(player).Find(match.instance);
}

void Forget(Sandbox& sandbox, const Match& match) {
  const PlxOID instance = match.instance;
  sandbox.Live<Holders>().byInstance.erase(instance);
  sandbox.Saved().Of<Matches>().matches.RemoveAll([&](const auto& each) { return each->instance == instance; });
}

bool IsUnderWay(const Attempt& attempt) {
  const QuestState state = attempt.State();
  return state == QuestState::AVAILABLE || state == QuestState::ACCEPTED || state == QuestState::STARTED;
}

/// A player whose client has gone, and has not come back, is not waited for at the end of a play, so that the others'
/// game ends; one who comes back and finishes completes it then. Nor is one who has signed in anew until their new
/// client has asked for the game again: no client of theirs plays it meanwhile.
bool IsWaitedFor(Sandbox& sandbox, const Match& match, PlxOID player) {
  if (match.finished.Contains(player)) return false;
  const Ref<Connection> connection = sandbox.ConnectionOf(player, ServiceClass::UserServer);
  if (!connection) return false;
  const auto& holders = sandbox.Live<Holders>().byInstance;
  const auto ofMatch = holders.find(match.instance);
  if (ofMatch == holders.end()) return false;
  const auto holder = ofMatch->second.find(player);
  return holder != ofMatch->second.end() && holder->second == connection->login->id;
}

/// Nobody plays a game under way with a player whose client has gone for good, or who has signed out, until they
/// sign in again.
bool PlaysOn(Sandbox& sandbox, const Match& match, PlxOID player) {
  return !match.finished.Contains(player) && LoginOf(sandbox, player);
}

/// When nobody still in the match is waited for, the instance is completed for all who have ended their play. One who
/// has signed out since their end has no client to close it: it closes for them at once, so that the play is counted
/// and paid as for the others, and what they find on signing in again is so already.
void CompleteFinished(Sandbox& sandbox, const Match& match) {
  if (!match.started || match.finished.IsEmpty() ||
      match.players.Any([&](PlxOID each) { return IsWaitedFor(sandbox, match, each); }))
    return;
  for (const PlxOID each : match.players) {
    const auto attempt = AttemptOf(sandbox, each, match);
    if (!match.finished.Contains(each) || !attempt || attempt->State() != QuestState::STARTED) continue;
    attempt->SetState(QuestState::COMPLETED);
    attempt->record->completedDate = Clock::UtcNow();
    sandbox.Push(each, AboutInstance(Kinds::QUEST_COMPLETED, each, match));
    if (!LoginOf(sandbox, each)) Redeem(sandbox, each, *attempt);
  }
}

/// With `keep`, a match that nobody is left in stays, for one who is joining it.
void Leave(Sandbox& sandbox, Match& match, PlxOID player, bool keep = false) {
  if (!match.players.Remove(player)) return;
  // The one who leaves hears of it too, and gives back what the game had taken over.
  sandbox.Push(player, AboutInstance(Kinds::PLAYER_LEFT_QUEST, player, match));
  for (const PlxOID other : match.players) sandbox.Push(other, AboutInstance(Kinds::PLAYER_LEFT_QUEST, player, match));
  if (match.players.IsEmpty()) {
    if (!keep) Forget(sandbox, match);
    return;
  }
  if (!match.started) {
    // Those who wait for a game's time go on waiting: when it is up, they learn whether enough of them came.
    const auto quest = sandbox.GetCatalogue().Find(kQuests, match.quest);
    if (quest && quest->gatherTime > 0) return;
    for (const PlxOID other : match.players)
      sandbox.Push(other, AboutInstance(Kinds::MIN_PLAYERS_TO_START_NOT_REACHED, other, match));
    return;
  }
  // Those who stay may have nobody left to wait for.
  CompleteFinished(sandbox, match);
}

/// Takes a player who is not there out of a gathering, as though they had given it up and closed it: the others hear
/// that they have left, and their client, should it come back after all, that the instance is off.
void LeaveForGood(Sandbox& sandbox, Match& match, PlxOID player, bool keep = false) {
  Leave(sandbox, match, player, keep);
  const auto attempt = AttemptOf(sandbox, player, match);
  if (!attempt || !IsUnderWay(*attempt)) return;
  attempt->SetState(QuestState::CLOSED_ABORT);
  sandbox.Push(player, AboutInstance(Kinds::QUEST_ABORTED, player, match));
}

/// Nobody starts a game with a player whose client has gone.
void DropTheAway(Sandbox& sandbox, Match& match, bool keep = false) {
  for (const PlxOID player : match.players.Clone()) {
    if (!sandbox.ConnectionOf(player, ServiceClass::UserServer)) LeaveForGood(sandbox, match, player, keep);
  }
}

/// A player who has signed out, or whose client has gone for good, leaves every gathering that has not started. One
/// who has signed out also leaves every game under way that they have not finished, so that its others learn that
/// they play on alone, as when a player gives a game up; one who has finished stays, to complete it with the others.
/// A client that has gone may still sign in anew and finish, while somebody else plays on (`LeaveIfPlayedOut`); until
/// then the others' play does not wait for them.
void LeaveMatches(Sandbox& sandbox, PlxOID player, bool signedOut) {
  for (const Ref<Match>& match : sandbox.Saved().Of<Matches>().matches.Clone()) {
    if (!match->players.Contains(player)) continue;
    const bool leaves = match->started ? signedOut && !match->finished.Contains(player) : true;
    if (leaves) {
      LeaveForGood(sandbox, *match, player);
    } else {
      CompleteFinished(sandbox, *match);
    }
  }
  LeaveParties(sandbox, player);
}

/// Too few came: each who waited is told so, hears that they have left, as from any match, and has the instance
/// aborted, as a client does on hearing that; the abort tells the client to close it. The match is gone at once, so
/// that nobody more joins it and nothing of it stays in the saved world; an aborted attempt stays readable by a client
/// that comes back later.
void CallOff(Sandbox& sandbox, const Match& match) {
  for (const PlxOID player : match.players) {
    sandbox.Push(player, AboutInstance(Kinds::MIN_PLAYERS_TO_START_NOT_REACHED, player, match));
    sandbox.Push(player, AboutInstance(Kinds::PLAYER_LEFT_QUEST, player, match));
    const auto attempt = AttemptOf(sandbox, player, match);
    if (!attempt || !IsUnderWay(*attempt)) continue;
    attempt->SetState(QuestState::ABORTED);
    sandbox.Push(player, AboutInstance(Kinds::QUEST_ABORTED, player, match));
  }
  Forget(sandbox, match);
}

/// Every player learns of every other, in the match's order, so that all of them list the players alike. Each takes
/// the instance up as they start it.
void Gather(Sandbox& sandbox, Match& match) {
  for (const PlxOID told : match.players) {
    for (const PlxOID player : match.players)
      sandbox.Push(told, AboutInstance(Kinds::PLAYER_CONFIRMED_QUEST, player, match));
    sandbox.Push(told, AboutInstance(Kinds::MIN_PLAYERS_TO_START_REACHED, told, match));
  }
}

/// A game that tells how long it waits takes in players until it is full or its time is up, counted from the first
/// who came.
void AwaitGathering(Sandbox& sandbox, const QuestType& quest, const Match& match) {
  sandbox.Live<Gatherings>().endsAt.try_emplace(match.instance,
                                                Clock::Monotonic() + TimeSpan::FromSeconds(quest.gatherTime));
}

/// The time is up: with enough players the game starts with those who came, and otherwise the gathering is called
/// off, and a newcomer starts a gathering of their own.
void EndGathering(Sandbox& sandbox, PlxOID instance) {
  const auto match = MatchOf(sandbox, instance);
  if (!match || match->started) return;
  DropTheAway(sandbox, *match);
  if (match->players.IsEmpty()) return;
  const auto quest = sandbox.GetCatalogue().Find(kQuests, match->quest);
  if (quest && match->players.Count() >= quest->minPlayers) {
    match->started = true;
    Gather(sandbox, *match);
    return;
  }
  CallOff(sandbox, *match);
}

const OnDisconnect kStopWaitingForTheGone([](Sandbox& sandbox, Connection& connection) {
  const Ref<Login> login = connection.login;
  if (connection.kind != ServiceClass::UserServer || !login || sandbox.ConnectionOf(login->player, connection.kind))
    return;
  for (const Ref<Match>& match : sandbox.Saved().Of<Matches>().matches.Clone()) {
    if (match->players.Contains(login->player)) CompleteFinished(sandbox, *match);
  }
});

/// One who signs out, signs in anew or whose client has gone for good has no client left to close a play that has
/// completed for them: it closes for them as they go, as it does for one who was away when it completed, so that they
/// are paid and the play is counted once, and a later close of theirs gives nothing more.
void CloseCompleted(Sandbox& sandbox, PlxOID player) {
  for (const Ref<Match>& match : sandbox.Saved().Of<Matches>().matches.Clone()) {
    if (!match->everyone.Contains(player)) continue;
    const auto attempt = AttemptOf(sandbox, player, *match);
    // A quest that the world no longer has pays nothing, and must not hold up the sign-out.
    if (attempt && attempt->State() == QuestState::COMPLETED &&
        sandbox.GetCatalogue().Find(kQuests, attempt->record->questID))
      Redeem(sandbox, player, *attempt);
  }
}

/// A match that has been played is read by those who played it, for its results, as long as one of them may still
/// ask: while they hold it open, or are signed in. Once each has closed it and gone, nothing reads it any more, so
/// that the saved world does not keep every game that was ever played.
void ForgetIfPlayedOut(Sandbox& sandbox, const Match& match) {
  const bool readable = !match.started || match.everyone.Any([&](PlxOID player) {
    const auto attempt = AttemptOf(sandbox, player, match);
    return (attempt && !attempt->IsClosed()) || LoginOf(sandbox, player);
  });
  if (!readable) Forget(sandbox, match);
}

const OnSignOut kLeaveOnSignOut([](Sandbox& sandbox, PlxOID player, bool signsOut) {
  LeaveMatches(sandbox, player, signsOut);
  CloseCompleted(sandbox, player);
  for (const Ref<Match>& match : sandbox.Saved().Of<Matches>().matches.Clone()) {
    if (match->everyone.Contains(player)) ForgetIfPlayedOut(sandbox, *match);
  }
});

const OnTick kEndGatherings([](Sandbox& sandbox) {
  for (const PlxOID instance : TakeDue(sandbox.Live<Gatherings>().endsAt))
    Guarded("the end of a gathering", [&] { sandbox.Transact([&] { EndGathering(sandbox, instance); }); });
});

// Gatherings under way when the sandbox stopped get their whole time again. Nobody is signed in yet, so of the
// matches played, also in a world saved before they were let go of, those that everyone has closed go.
const OnStart kResumeGatherings([](Sandbox& sandbox) {
  for (const Ref<Match>& match : sandbox.Saved().Of<Matches>().matches.Clone()) ForgetIfPlayedOut(sandbox, *match);
  for (const Ref<Match>& match : sandbox.Saved().Of<Matches>().matches) {
    const auto quest = sandbox.GetCatalogue().Find(kQuests, match->quest);
    if (quest && quest->gatherTime > 0 && !match->started && !match->players.IsEmpty())
      AwaitGathering(sandbox, *quest, *match);
  }
});

}  // namespace

std::optional<int> FixedSeedOf(Sandbox& sandbox, PlxOID quest) {
  const auto& seeds = sandbox.Live<FixedSeeds>().byQuest;
  const auto seed = seeds.find(quest);
  return seed == seeds.end() ? std::nullopt : std::optional(seed->second);
}

Ref<Match> MatchOf(Sandbox& sandbox, PlxOID instance) {
  return sandbox.Saved().Of<Matches>().matches.Find([&](const auto& match) { return match->instance == instance; });
}

void ShareMatch(Call& call, const QuestType& quest, Attempt& attempt) {
  List<Ref<Match>>& matches = call.sandbox.Saved().Of<Matches>().matches;
  auto match = matches.Find([&](const auto& open) {
    return open->quest == quest.oid && !open->started && open->players.Count() < quest.maxPlayers &&
           !open->players.Contains(call.player);
  });
  if (!match) {
    match = New<Match>();
    match->instance = attempt.record->oid;
    match->quest = quest.oid;
    match->seed =
        FixedSeedOf(call.sandbox, quest.oid).value_or(Random::Shared().Range(1, std::numeric_limits<int>::max()));
    matches.Add(match);
  }
  attempt.record->oid = match->instance;
}

void JoinMatch(Call& call, const QuestType& quest, Match& match) {
  if (match.players.Contains(call.player)) return;
  if (!match.started) DropTheAway(call.sandbox, match, true);
  // One who comes to a gathering that only the gone were in is the first to come.
  if (match.players.IsEmpty()) call.sandbox.Live<Gatherings>().endsAt.erase(match.instance);
  Require(!match.started && match.players.Count() < quest.maxPlayers, PlxUserAC::QUEST_PLAYERS_OVER_UPPER_LIMIT);
  for (const PlxOID other : match.players)
    call.sandbox.Push(other, AboutInstance(Kinds::NEW_PLAYER_JOINED, call.player, match));
  match.players.Add(call.player);
  if (!match.everyone.Contains(call.player)) match.everyone.Add(call.player);
  if (quest.gatherTime > 0 && match.players.Count() < quest.maxPlayers)
    return AwaitGathering(call.sandbox, quest, match);
  if (match.players.Count() < quest.minPlayers) return;
  match.started = true;
  Gather(call.sandbox, match);
}

void LeaveMatch(Call& call, Match& match) { Leave(call.sandbox, match, call.player); }

bool LeaveIfPlayedOut(Sandbox& sandbox, Match& match, PlxOID player) {
  const auto attempt = AttemptOf(sandbox, player, match);
  const bool playedOut =
      match.started && match.players.Contains(player) && !match.finished.Contains(player) && attempt &&
      IsUnderWay(*attempt) &&
      match.players.All([&](PlxOID each) { return each == player || !PlaysOn(sandbox, match, each); });
  if (playedOut) LeaveForGood(sandbox, match, player);
  return playedOut;
}

void TakeUpMatch(Call& call, PlxOID instance) {
  const auto match = MatchOf(call.sandbox, instance);
  if (match && match->players.Contains(call.player) && call.connection.login)
    call.sandbox.Live<Holders>().byInstance[instance][call.player] = call.connection.login->id;
}

void LetGoOfMatch(Sandbox& sandbox, PlxOID instance) {
  const auto match = MatchOf(sandbox, instance);
  if (match && !match->everyone.Any([&](PlxOID player) { return AttemptOf(sandbox, player, *match); }))
    Forget(sandbox, *match);
  LetGoOfParty(sandbox, instance);
}

void PushToMatch(Sandbox& sandbox, const Match& match, const Ref<PlxNotificationNotify>& push) {
  for (const PlxOID player : match.players) sandbox.Push(player, push);
}

void FinishInMatch(Sandbox& sandbox, Match& match, PlxOID player) {
  if (!match.finished.Contains(player)) match.finished.Add(player);
  CompleteFinished(sandbox, match);
}

List<Ref<PlxPlayerQuestObject>> ItemsOfMatch(Sandbox& sandbox, const Match& match) {
  auto items = List<Ref<PlxPlayerQuestObject>>::Create();
  for (const PlxOID player : match.everyone) {
    if (const auto attempt = AttemptOf(sandbox, player, match)) items.AddRange(attempt->objects);
  }
  return items;
}

}  // namespace pelluna::sandbox
