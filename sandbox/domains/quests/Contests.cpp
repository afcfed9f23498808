// Contests: a player enters competition food, whose size each entry keeps, up to three entries a contest.

#include "core/time/Clock.h"
#include "protocol/messages/commands/inventory/PlxContributeCompetitionItemSvc.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "sandbox/domains/quests/Journal.h"
#include "sandbox/domains/things/Inventory.h"

namespace pelluna::sandbox {
namespace {

constexpr int kMostEntries = 3;

bool IsCompetitionFood(Catalogue& catalogue, const PlxPlayerItem& item) {
  const auto type = catalogue.Find(kItems, item.itemID);
  return type && type->IsCompetitionFood();
}

const Handler<PlxContributeCompetitionItemSvc> kEnter([](Call& call, auto& request, auto& answer) {
  const auto attempt = call.My<Journal>().Started(request.playerQuestID);
  answer.playerItemsMap = List<Ref<PlxOIDBooleanPair>>::Create();
  for (const auto& entry : request.playerItemsMap) {
    const PlxOID id = Require(entry, PlxAC::INPUT)->a;
    const Ref<PlxPlayerItem> item = call.My<Inventory>().LooseItem(id);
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
}  // namespace pelluna::sandbox
