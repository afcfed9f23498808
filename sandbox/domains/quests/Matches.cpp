#include "sandbox/domains/quests/Matches.h"

#include <limits>
#include <set>

#include "core/diagnostics/Failure.h"
#include "core/math/Random.h"
#include "core/time/Clock.h"
#include "protocol/codec/Wire.h"
#include "sandbox/domains/Notifications.h"
#include "sandbox/domains/quests/QuestType.h"
#include "sandbox/server/Handler.h"

namespace pelluna::sandbox {
namespace {

using Kinds = PlxNotificationTypes;

struct Matches : PlxTransportObject {
  static constexpr const char* kName = "matches";
  List<Ref<Match>> matches;

  void Fields(Wire& wire) override { wire(matches); }
};

/// When each gathering of a group game that tells its waiting time runs out, by instance. A match that has started
/// or gone by then is passed over, so an entry that outlived its match, as after a refused call, does no harm.
struct Gatherings {
  std::map<PlxOID, TimeSpan> endsAt;
  /// Those whose time ran out with too few. Nobody more joins them, and their players leave them as they give up, so
  /// that each hears of it as from any match that they leave.
  std::set<PlxOID> calledOff;
};

bool IsCalledOff(Sandbox& sandbox, const Match& match) {
  return sandbox.Live<Gatherings>().calledOff.contains(match.instance);
}

Ref<PlxNotificationNotify> AboutInstance(int kind, PlxOID player, const Match& match) {
  const auto push = Notification(kind, player);
  push->Body()->objectID = push->Body()->sendingObjectID = match.instance;
  push->Body()->objectID2 = match.quest;
  return push;
}

Ref<Attempt> AttemptOf(Sandbox& sandbox, PlxOID player, const Match& match) {
  return sandbox.Saved().Of<Journal>(player).Find(match.instance);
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
/// off. Each who waited is told that too few came, and a newcomer starts a gathering of their own.
void EndGathering(Sandbox& sandbox, PlxOID instance) {
  const auto match = MatchOf(sandbox, instance);
  if (!match || match->started) return;
  const auto quest = sandbox.GetCatalogue().Find(kQuests, match->quest);
  if (quest && match->players.Count() >= quest->minPlayers) {
    match->started = true;
    Gather(sandbox, *match);
    return;
  }
  for (const PlxOID player : match->players)
    sandbox.Push(player, AboutInstance(Kinds::MIN_PLAYERS_TO_START_NOT_REACHED, player, *match));
  sandbox.Live<Gatherings>().calledOff.insert(instance);
}

const OnTick kEndGatherings([](Sandbox& sandbox) {
  auto& endsAt = sandbox.Live<Gatherings>().endsAt;
  const TimeSpan now = Clock::Monotonic();
  for (auto due = endsAt.begin(); due != endsAt.end();) {
    if (due->second > now) {
      ++due;
      continue;
    }
    const PlxOID instance = due->first;
    due = endsAt.erase(due);
    Guarded("the end of a gathering", [&] { sandbox.Transact([&] { EndGathering(sandbox, instance); }); });
  }
});

// Gatherings under way when the sandbox stopped get their whole time again.
const OnStart kResumeGatherings([](Sandbox& sandbox) {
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
           !open->players.Contains(call.player) && !IsCalledOff(call.sandbox, *open);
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
  Require(!match.started && !IsCalledOff(call.sandbox, match) && match.players.Count() < quest.maxPlayers,
          PlxUserAC::QUEST_PLAYERS_OVER_UPPER_LIMIT);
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

void LeaveMatch(Call& call, Match& match) {
  if (!match.players.Remove(call.player)) return;
  // The one who leaves hears of it too, and gives back what the game had taken over.
  call.sandbox.Push(call.player, AboutInstance(Kinds::PLAYER_LEFT_QUEST, call.player, match));
  for (const PlxOID other : match.players)
    call.sandbox.Push(other, AboutInstance(Kinds::PLAYER_LEFT_QUEST, call.player, match));
  if (match.players.IsEmpty()) {
    call.sandbox.Live<Gatherings>().calledOff.erase(match.instance);
    call.sandbox.Saved().Of<Matches>().matches.RemoveAll(
        [&](const auto& each) { return each->instance == match.instance; });
    return;
  }
  if (!match.started) {
    // Those who wait for a game's time go on waiting: when it is up, they learn whether enough of them came.
    const auto quest = call.GetCatalogue().Find(kQuests, match.quest);
    if (quest && quest->gatherTime > 0) return;
    for (const PlxOID other : match.players)
      call.sandbox.Push(other, AboutInstance(Kinds::MIN_PLAYERS_TO_START_NOT_REACHED, other, match));
    return;
  }
  // Those who stay may have nobody left to wait for.
  if (!match.finished.IsEmpty()) FinishInMatch(call.sandbox, match, match.finished.First());
}

void PushToMatch(Sandbox& sandbox, const Match& match, const Ref<PlxNotificationNotify>& push) {
  for (const PlxOID player : match.players) sandbox.Push(player, push);
}

void FinishInMatch(Sandbox& sandbox, Match& match, PlxOID player) {
  if (!match.finished.Contains(player)) match.finished.Add(player);
  if (!match.started || !match.players.All([&](PlxOID each) { return match.finished.Contains(each); })) return;
  for (const PlxOID each : match.players) {
    const auto attempt = AttemptOf(sandbox, each, match);
    if (!attempt || attempt->State() != QuestState::STARTED) continue;
    attempt->SetState(QuestState::COMPLETED);
    attempt->record->completedDate = Clock::UtcNow();
    sandbox.Push(each, AboutInstance(Kinds::QUEST_COMPLETED, each, match));
  }
}

List<Ref<PlxPlayerQuestObject>> ItemsOfMatch(Sandbox& sandbox, const Match& match) {
  auto items = List<Ref<PlxPlayerQuestObject>>::Create();
  for (const PlxOID player : match.everyone) {
    if (const auto attempt = AttemptOf(sandbox, player, match)) items.AddRange(attempt->objects);
  }
  return items;
}

}  // namespace pelluna::sandbox
