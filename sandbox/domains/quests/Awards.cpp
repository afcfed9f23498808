#include "sandbox/domains/quests/Awards.h"

#include <algorithm>

#include "protocol/model/PlxZqObjectTypes.h"
#include "sandbox/domains/Notifications.h"
#include "sandbox/domains/players/Pets.h"
#include "sandbox/domains/players/Stats.h"
#include "sandbox/domains/quests/Journal.h"
#include "sandbox/domains/quests/QuestType.h"
#include "sandbox/domains/quests/Seasons.h"
#include "sandbox/domains/things/Inventory.h"

namespace pelluna::sandbox {
namespace {

Ref<PlxQuestAwardElement> ElementOf(const Award& award, int objectType, PlxOID sender) {
  const auto element = New<PlxQuestAwardElement>();
  element->oid = award.what;
  element->delta = award.count;
  element->objectType = objectType;
  element->sendingObjectID = sender;
  element->ruleAttributes = award.attributes;
  return element;
}

bool HasAssets(const Ref<PlxAssetContainer>& container) {
  return container && container->assetMap && container->assetMap.Count() > 0;
}

/// A statistic's element carries the assets of its currency, or else its own, among them the text that names it in
/// the award window, since a statistic has no item whose name could stand there. The currency is the first that keeps
/// the statistic, as the client finds it; one without assets leaves the statistic's own.
Ref<PlxQuestAwardElement> StatElementOf(Sandbox& sandbox, const StatType& stat, const Award& award, PlxOID sender) {
  const auto element = ElementOf(award, PlxZqObjectTypes::STATS_TYPE, sender);
  Ref<PlxAssetContainer> assets = sandbox.GetCatalogue().All(kCurrencies).Find([&](const Ref<PlxCurrency>& currency) {
    return currency->statsTypeId == stat.oid;
  });
  if (!HasAssets(assets)) assets = sandbox.GetCatalogue().Find(stat.oid).As<PlxAssetContainer>();
  if (!HasAssets(assets)) return element;
  element->asset = New<PlxAssetContainer>();
  element->asset->Copy(assets);
  element->asset->oid = stat.oid;
  return element;
}

bool IsCollection(const QuestType& quest) {
  return quest.questType == "Collection" || quest.questType == "ContributedCollection";
}

/// A collection under way gathers what is awarded of an item that it waits for, in place of the dock, so that what a
/// player finds in the world fills it, up to what it still waits for. Returns how many it gathered; the rest goes to
/// the dock, as does all once it has all it waits for.
int GatherIntoCollection(Sandbox& sandbox, PlxOID player, const Award& award) {
  for (const auto& attempt : sandbox.Saved().Of<Journal>(player).attempts) {
    if (attempt->State() != QuestState::STARTED) continue;
    const auto quest = sandbox.GetCatalogue().Find(kQuests, attempt->record->questID);
    if (!quest || !IsCollection(*quest)) continue;
    const auto goal = quest->goals.Find([&](const Goal& each) {
      return each.kind == Goal::Kind::Item && each.object == award.what && attempt->Quantity(award.what) < each.count;
    });
    if (!goal.object) continue;
    const int gathered = std::min(award.count, goal.count - attempt->Quantity(award.what));
    CollectInto(sandbox, player, *attempt, award.what, gathered);
    return gathered;
  }
  return 0;
}

}  // namespace

List<Award> ReadAwards(const Entry& entry) {
  List<Award> awards;
  for (const Entry& line : entry.Items()) {
    const PlxOID item = kItems.Id(line["item"]);
    const PlxOID stat = kStats.Id(line["stat"]);
    const int count = line["count"].Int(1);
    if (!item == !stat || count < 1) throw FormatError("an award is a count above 0 of either an item or a stat");
    awards.Add({item ? item : stat, count, line["attributes"].Texts()});
  }
  return awards;
}

EventAwards ReadEventAwards(const Entry& entry) {
  EventAwards awards;
  for (const Entry& event : entry.Items()) awards[event.Name()] = ReadAwards(event);
  return awards;
}

Granted Grant(Sandbox& sandbox, PlxOID player, const List<Award>& awards, PlxOID sender) {
  auto granted = Granted::Create();
  for (Award award : awards) {
    if (GrantSeasonPoints(sandbox, player, award, sender)) continue;
    award.count -= GatherIntoCollection(sandbox, player, award);
    if (award.count == 0) continue;
    if (const auto stat = sandbox.GetCatalogue().Find(kStats, award.what)) {
      const PlxOID pet = stat->isAvatar ? sandbox.Saved().Of<Pets>(player).current : PlxOID();
      AddToStat(sandbox, player, stat->oid, award.count, pet);
      granted.Add(StatElementOf(sandbox, *stat, award, sender));
      continue;
    }
    const auto type = sandbox.GetCatalogue().Find(kItems, award.what);
    for (const auto& item : GiveItem(sandbox, player, *type, award.count)) {
      // The element names the item's template, whose kind it carries.
      const auto element = ElementOf(award, PlxZqObjectTypes::ITEM, sender);
      element->delta = type->stacks ? award.count : 1;
      element->playerItem = Clone(item);
      granted.Add(element);
    }
  }
  return granted;
}

}  // namespace pelluna::sandbox
