/*
 * Sends a player who enters a zone the walking scripts of its visiting characters, ends each stay
 * on time and gives out the awards for events on them. The section reader turns catalogue entries
 * into Visit records. SendVisits builds a script from each record and notes in the live
 * VisitsEnding when the stay ends for that player; the tick handler later takes the due entries
 * and pushes the stop. OnVisitorEvent works apart from this, on the saved VisitorAwards of the
 * player.
 */
#include "sandbox/domains/places/Visits.h"

#include "core/diagnostics/Failure.h"
#include "core/time/Clock.h"
#include "protocol/messages/world/pushes/PlxStopNpcNotify.h"
#include "protocol/messages/world/pushes/PlxSyncNPC.h"
#include "protocol/messages/world/pushes/PlxUpdateNpcsNotify.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/world/PlxNPC.h"
#include "protocol/model/world/PlxScript.h"
#include "protocol/model/world/PlxScriptAction.h"
#include "sandbox/domains/places/Zones.h"
#include "sandbox/domains/players/Accounts.h"
#include "sandbox/server/Timetable.h"

namespace pelluna::sandbox {
namespace {

/// The first step comes a moment after the script reaches the client, so that the character is placed and not
/// skipped as already past.
constexpr int64_t kFirstStepMs = 500;

/// When each visiting character's stay ends for each player who saw it come, by the character.
struct VisitsEnding {
  std::map<PlxOID, Timetable> ends;
};

// Whole days since 1 January of year 1 in UTC, so a new award day starts at midnight UTC, wherever
// the player is.
int Today() { return (Clock::UtcNow() - DateTime(1, 1, 1)).Days(); }

Ref<PlxScript> ScriptOf(const Visit& visit) {
  const auto script = New<PlxScript>();
  script->startTime = Clock::UtcNow();
  script->actions = List<Ref<PlxScriptAction>>::Create();
  // An empty route would make the remainder below divide by zero, and a step under 1 would keep
  // the loop from ending. Such a visit gets a script without actions.
  if (visit.route.IsEmpty() || visit.step < 1) return script;
  // The route repeats until the stay is used up, both ends included. With a step of 6 and a stay
  // of 120, `at` runs from 0 to 120000 in 21 actions; on a route of 4 points the fifth action
  // returns to the first point, and the last completes at 120500.
  for (int64_t at = 0, n = 0; at <= int64_t{visit.stay} * 1000; at += int64_t{visit.step} * 1000, ++n) {
    const auto action = New<PlxScriptAction>();
    action->point = visit.route[static_cast<int>(n % visit.route.Count())];
    action->durationInMs = visit.step * 1000;
    action->completionTime = at + kFirstStepMs;
    script->actions.Add(action);
  }
  return script;
}

}  // namespace

const Section<Visit> kVisits("visits", PlxZqObjectTypes::NPC_SCRIPT, [](const Entry& entry, Visit& visit) {
  visit.npc = entry.GetCatalogue().IdOf(kNpcs, entry.Name());
  for (const Entry& stop : entry["route"].Items()) {
    const std::vector<Entry> indexes = stop.Items();
    if (indexes.size() != 2) throw FormatError("a stop of a route is [group, point]");
    const auto point = New<PlxPoint>();
    point->x = indexes[0].Int();
    point->z = indexes[1].Int();
    visit.route.Add(point);
  }
  visit.step = entry["step"].Int(6);
  visit.stay = entry["stay"].Int(120);
  if (const Entry events = entry["events"]) visit.events = ReadEventAwards(events);
});

void SendVisits(Call& call, PlxOID zone) {
  auto updates = List<Ref<PlxSyncNPC>>::Create();
  auto& ends = call.sandbox.Live<VisitsEnding>().ends;
  for (const auto& visit : call.GetCatalogue().All(kVisits)) {
    const auto npc = call.GetCatalogue().Find(kNpcs, visit->npc);
    // A player who has gone on to another zone is not told that its visitors leave.
    if (!npc || npc->zoneId != zone) {
      // Dropping the entry here keeps the tick from pushing a stop for a zone that the player has
      // left.
      if (npc) ends[npc->oid].erase(call.player);
      continue;
    }
    // The extra 500 ms match the delay of the first step, so a stay of 120 s ends after 120.5 s,
    // when its last action completes. Asking for the zone again starts the stay anew.
    ends[npc->oid].insert_or_assign(
        call.player, Clock::Monotonic() + TimeSpan::FromMilliseconds(int64_t{visit->stay} * 1000 + kFirstStepMs));
    const auto update = New<PlxSyncNPC>();
    update->oid = npc->oid;
    update->script = ScriptOf(*visit);
    updates.Add(update);
  }
  if (!updates.IsEmpty()) call.sandbox.Push(call.player, New<PlxUpdateNpcsNotify>(zone, updates));
}

// When its stay is over, a visitor leaves the zone of each player who saw it come.
const OnTick kLeaveWhenTheStayIsOver([](Sandbox& sandbox) {
  for (auto& [npc, timetable] : sandbox.Live<VisitsEnding>().ends) {
    for (const PlxOID player : TakeDue(timetable)) {
      const auto character = sandbox.GetCatalogue().Find(kNpcs, npc);
      // The character may be gone from the catalogue or the player signed out by now.
      if (!character || !LoginOf(sandbox, player)) continue;
      Guarded("a visitor leaving", [&] {
        const auto instance = InstanceOf(sandbox.GetCatalogue(), character->zoneId);
        sandbox.Transact(
            [&] { sandbox.Push(player, New<PlxStopNpcNotify>(npc, instance ? instance->oid : PlxOID())); });
      });
    }
  }
});

Granted OnVisitorEvent(Call& call, PlxOID npc, const String& event) {
  const auto visit = call.GetCatalogue().All(kVisits).Find([&](const auto& each) { return each->npc == npc; });
  const auto awards = visit ? visit->events.Get(event) : nullptr;
  // Returning before the day is written means that an event without awards does not use up the
  // day's awards.
  if (!awards || awards.IsEmpty()) return Granted::Create();
  auto& days = call.My<VisitorAwards>().days;
  // There is one pair for each character, not for each event: once one event has given its awards,
  // the character's other events give nothing until the next day. The pair is updated in place, so
  // the list does not grow by the day.
  const auto last = days.Find([&](const auto& pair) { return pair->a == npc; });
  if (last && last->b == Today()) return Granted::Create();
  if (last) {
    last->b = Today();
  } else {
    days.Add(New<PlxOIDLongPair>(npc, Today()));
  }
  return Grant(call.sandbox, call.player, awards, npc);
}

}  // namespace pelluna::sandbox
