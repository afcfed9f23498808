// Contests: a player enters competition food, whose size each entry keeps, up to three entries a contest.

#include "sandbox/domains/quests/Contests.h"
#include "core/time/Clock.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/inventory/PlxContributeCompetitionItemSvc.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "sandbox/domains/players/Accounts.h"
#include "sandbox/domains/quests/Journal.h"
#include "sandbox/domains/things/Inventory.h"

namespace pelluna::sandbox {
namespace {

// Counted for each player within one attempt at the contest; standing entries don't use it up.
constexpr int kMostEntries = 3;

/// The entries that contests hold from the start, made once for each contest.
struct StandingEntries : PlxTransportObject {
  static constexpr const char* kName = "contests";
  // Contests whose standing entries were already made. A contest is listed even when none of its
  // entries found a player, so it isn't tried again.
  List<PlxOID> contests;
  List<Ref<PlxPlayerQuestObject>> entries;

  void Fields(Wire& wire) override { wire(contests, entries); }
};

// Makes a contest's standing entries the first time they are asked for and reads the saved ones
// from then on, so their ids and dates stay the same. Later changes to the contest's list in the
// catalogue don't reach a world that already holds them.
List<Ref<PlxPlayerQuestObject>> Standing(Sandbox& sandbox, const QuestType& contest) {
  StandingEntries& standing = sandbox.Saved().Of<StandingEntries>();
  if (!standing.contests.Contains(contest.oid)) {
    standing.contests.Add(contest.oid);
    for (const ContestEntry& made : contest.contestEntries) {
      const PlxOID player = FindPlayer(sandbox, made.player.View());
      // An entry whose player isn't found is left out for good, since the contest is already
      // marked as made.
      if (!player) continue;
      const auto object = New<PlxPlayerQuestObject>();
      object->oid = sandbox.Saved().NewId(PlxZqObjectTypes::QUEST_INVENTORY);
      object->objectId = made.item;
      object->quantity = made.size;
      object->createDate = Clock::UtcNow();
      object->playerId = player;
      object->questId = contest.oid;
      standing.entries.Add(object);
    }
  }
  return standing.entries.Where([&](const auto& entry) { return entry->questId == contest.oid; });
}

bool IsCompetitionFood(Catalogue& catalogue, const PlxPlayerItem& item) {
  const auto type = catalogue.Find(kItems, item.itemID);
  return type && type->IsCompetitionFood();
}

// Answers for each item whether it was accepted. A refused item stays in the inventory and doesn't
// stop the ones after it.
const Handler<PlxContributeCompetitionItemSvc> kEnter([](Call& call, auto& request, auto& answer) {
  const auto attempt = call.My<Journal>().Started(request.playerQuestID);
  answer.playerItemsMap = List<Ref<PlxOIDBooleanPair>>::Create();
  for (const auto& entry : request.playerItemsMap) {
    const PlxOID id = Require(entry, PlxAC::INPUT)->a;
    const Ref<PlxPlayerItem> item = call.My<Inventory>().LooseItem(id);
    // Counted anew for each item, because the loop itself adds objects. With two entries held and
    // two foods sent, the first sees 2 and is accepted, the second sees 3 and is refused.
    const int entered =
        attempt->objects.Where([&](const auto& object) { return object->playerId == call.player; }).Count();
    const bool accepted = entered < kMostEntries && IsCompetitionFood(call.GetCatalogue(), *item);
    answer.playerItemsMap.Add(New<PlxOIDBooleanPair>(id, accepted));
    if (!accepted) continue;
    // Each entry is an object of its own, which keeps the item's size.
    const auto object = New<PlxPlayerQuestObject>();
    object->oid = call.sandbox.Saved().NewId(PlxZqObjectTypes::QUEST_INVENTORY);
    object->objectId = item->itemID;
    object->sourceId = item->oid;
    // The ranking in ContestEntries compares this quantity, so the size has to be copied before
    // the item is taken.
    object->quantity = item->itemState;
    object->createDate = Clock::UtcNow();
    object->playerId = call.player;
    object->questId = attempt->record->questID;
    object->playerQuestId = attempt->record->oid;
    attempt->objects.Add(object);
    call.My<Inventory>().Take(id, 1);
  }
});

}  // namespace

// Places are given over all entries before the request's filters apply, so asking for one player
// still gives that player's place among everybody.
List<Ref<PlxPlayerQuestObject>> ContestEntries(Sandbox& sandbox, const QuestType& contest,
                                               const PlxGetQuestItemsSvc::PlxRequest& request) {
  List<Ref<PlxPlayerQuestObject>> entries = Standing(sandbox, contest);
  for (const PlxOID player : AllPlayers(sandbox)) {
    if (const auto attempt = sandbox.Saved().Of<Journal>(player).OfQuest(contest.oid))
      entries.AddRange(attempt->objects);
  }
  // Only the copy is sorted; the entries are shared, so the places written through it show in the
  // gathered list too. Sizes 5, 9 and a later 5 get places 2, 1 and 3, and are returned in that
  // gathered order.
  List<Ref<PlxPlayerQuestObject>> ranked = entries.Clone();
  ranked.Sort([](const auto& a, const auto& b) {
    if (a->quantity != b->quantity) return a->quantity > b->quantity;
    return a->createDate.value_or(DateTime()) < b->createDate.value_or(DateTime());
  });
  for (int place = 0; place < ranked.Count(); ++place) ranked[place]->ordinal = place + 1;
  const int first = request.ordinalStart.value_or(0);
  const int last = request.ordinalEnd.value_or(0);
  // A start of 2 with an end of 0 returns every place from the second on.
  return entries.Where([&](const auto& entry) {
    return (request.playerIDs.IsEmpty() || request.playerIDs.Contains(entry->playerId)) &&
           (first == 0 || entry->ordinal >= first) && (last == 0 || entry->ordinal <= last);
  });
}

}  // namespace pelluna::sandbox
