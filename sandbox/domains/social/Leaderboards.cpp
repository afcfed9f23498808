// The best results at each template, and the leaderboard that lists them.

#include "sandbox/domains/social/Leaderboards.h"

#include "protocol/codec/Wire.h"
#include "protocol/messages/queries/friends/PlxGetPlayerVotedListSvc.h"
#include "protocol/model/social/PlxPlayerVoted.h"
#include "sandbox/domains/players/Accounts.h"

namespace pelluna::sandbox {
namespace {

struct Result : PlxTransportObject {
  PlxOID templateId;
  PlxOID player;
  int best = 0;

  void Fields(Wire& wire) override { wire(templateId, player, best); }
};

struct Standings : PlxTransportObject {
  static constexpr const char* kName = "standings";
  List<Ref<Result>> results;

  void Fields(Wire& wire) override { wire(results); }
};

constexpr int kMostEntries = 20;

// The best first; among equals, who got there first.
const Handler<PlxGetPlayerVotedListSvc> kList([](Call& call, auto& request, auto& answer) {
  List<Ref<Result>> ranked = call.sandbox.Saved().Of<Standings>().results.Where(
      [&](const auto& result) { return result->templateId == request.instanceTypeID; });
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a->best > b->best; });
  const int limit = std::clamp(request.limit, 0, kMostEntries);
  answer.playervoteList = List<Ref<PlxPlayerVoted>>::Create();
  for (int index = 0; index < std::min(limit, ranked.Count()); ++index) {
    const auto entry = New<PlxPlayerVoted>();
    entry->ownerID = ranked[index]->player;
    entry->instanceID = request.instanceID;
    entry->instanceTypeID = request.instanceTypeID;
    entry->voteTypeID = request.voteTypeID;
    entry->name = AccountOf(call.sandbox, ranked[index]->player).worldName;
    entry->currentVotes = entry->totalVotes = ranked[index]->best;
    entry->currentRank = entry->totalRank = index + 1;
    answer.playervoteList.Add(entry);
  }
});

}  // namespace

void RecordBest(Sandbox& sandbox, PlxOID templateId, PlxOID player, int result) {
  List<Ref<Result>>& results = sandbox.Saved().Of<Standings>().results;
  auto known = results.Find([&](const auto& each) { return each->templateId == templateId && each->player == player; });
  if (known && known->best >= result) return;
  // The list keeps results in the order they were reached, which the ranking falls back on among equals: a better one
  // goes to the end, as the newest.
  if (known) {
    results.Remove(known);
  } else {
    known = New<Result>();
    known->templateId = templateId;
    known->player = player;
  }
  known->best = result;
  results.Add(known);
}

}  // namespace pelluna::sandbox
