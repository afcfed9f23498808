/*
 * Fills the template fields of records from one in-memory cache per template kind, and queries the
 * server for what is lacking. The usual path has two passes: the first attaches what is cached and
 * yields the missing ids, a query fills the cache, and the second attaches the newcomers. With
 * nothing missing, that path ends without a request. Offers, ruled assets and awards are gathered
 * or sorted first and then go through the shared getters or the other overloads. The caches are
 * the only state here, and their entries are added or overwritten but never removed.
 */
#include "client/session/TemplateCacheService.h"

#include <algorithm>
#include <unordered_set>

#include "client/session/Language.h"
#include "client/session/SessionManager.h"
#include "core/diagnostics/Log.h"
#include "protocol/messages/commands/moderation/PlxDodirAction.h"
#include "protocol/messages/queries/mazes/PlxGetMazePiecesByOIDsSvc.h"
#include "protocol/messages/queries/messages/PlxGetDodirActionsSvc.h"
#include "protocol/messages/queries/players/PlxGetAvatarsSvc.h"
#include "protocol/messages/queries/players/PlxGetPublicAvatarAccentsByOIDsSvc.h"
#include "protocol/messages/queries/players/PlxGetStatsTypeSvc.h"
#include "protocol/messages/queries/quests/PlxGetPublicQuestsByOIDsSvc.h"
#include "protocol/messages/queries/reference/PlxGetAssetsByOIDsSvc.h"
#include "protocol/messages/queries/reference/PlxGetPublicHomeThemesByOIDsSvc.h"
#include "protocol/messages/queries/reference/PlxGetPublicItemsByOIDsSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleInfoListSvc.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"
#include "protocol/model/homes/PlxPlayerMaze.h"
#include "protocol/model/homes/PlxPlayerMazePiece.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxOtherPlayerDetails.h"
#include "protocol/model/players/PlxPlayerInfoTO.h"
#include "protocol/model/players/PlxPlayerStats.h"
#include "protocol/model/players/PlxPlayerStatsType.h"
#include "protocol/model/quests/PlxPlayerQuest.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/social/PlxPlayerFriend.h"
#include "protocol/model/stores/PlxStoreItem.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "protocol/model/templates/PlxAvatarAccent.h"
#include "protocol/model/templates/PlxHomeTheme.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxMazePiece.h"
#include "protocol/model/world/PlxSynchronizableObject.h"

namespace pelluna {
namespace {

template <class T>
using Records = List<Ref<T>>;

// Flattens the attachments so that one pass and one query cover them: each item, then each
// attachment followed by its own. Item 1 holding 2, which holds 3, gives 1, 2, 3; anything
// attached to 3 is left out.
Records<PlxPlayerItem> WithAttachments(const Records<PlxPlayerItem>& items) {
  Records<PlxPlayerItem> all;
  for (const auto& item : items) {
    all.Add(item);
    for (const auto& attached : item->attachedItems) {
      all.Add(attached);
      all.AddRange(attached->attachedItems);
    }
  }
  return all;
}

// Called after the second pass, when a record still without an item got none from the cache or the
// server. The member pointer picks the id to print, since the record types name it differently.
template <class Record>
void LogMissingItems(const Records<Record>& records, PlxOID Record::* id) {
  for (const auto& record : records) {
    if (!record->item) Log::Error("Missing inventory item: {}", (*record).*id);
  }
}

// Converts a Ref to a derived player into one to the base, so that Select yields a list of
// IPlayer. The Refs still lead to the same objects, so what is attached shows in the caller's
// records.
Ref<IPlayer> AsPlayer(const Ref<IPlayer>& player) { return player; }

}  // namespace

template <class T>
Ref<T> TemplateCacheService::Cache<T>::Get(PlxOID id) const {
  // Looking up with find inserts nothing, so an unknown id leaves no empty entry behind that
  // Missing would take for a cached one.
  const auto found = entries.find(id);
  return found == entries.end() ? nullptr : found->second;
}

template <class T>
List<PlxOID> TemplateCacheService::Cache<T>::Missing(const List<PlxOID>& ids) const {
  List<PlxOID> missing;
  std::unordered_set<PlxOID> seen;
  for (const PlxOID id : ids) {
    // The tests run from left to right: an unset id is dropped, then a cached one, and the set
    // lets a repeated id through once. With 7 cached, the ids 5, 7, 5, 9 give 5 and 9.
    if (id && !entries.contains(id) && seen.insert(id).second) missing.Add(id);
  }
  return missing;
}

template <class T>
Records<T> TemplateCacheService::Cache<T>::Known(const List<PlxOID>& ids) const {
  // Order and repeats are kept and uncached ids drop out, so positions in the result match those
  // of the ids only when all are cached.
  return ids.Select([&](PlxOID id) { return Get(id); }).Where([](const Ref<T>& found) { return found != nullptr; });
}

template <class T>
void TemplateCacheService::Cache<T>::Replace(const Records<T>& templates) {
  for (const auto& record : templates) {
    // Overwrites, so later lookups get the newer template. Records attached earlier keep their Ref
    // to the old one.
    if (record) entries[record->oid] = record;
  }
}

template <class T>
void TemplateCacheService::Cache<T>::Add(const Records<T>& templates) {
  for (const auto& record : templates) {
    if (record) Add(record->oid, record);
  }
}

// The two member pointers say which field holds the id and which takes the template, so one method
// serves many pairs of record and cache. A record whose id is not cached keeps whatever its field
// held. Its id goes through Missing, so the returned list has no repeats or unset ids and can be
// sent as a request as it stands.
template <class T>
template <class Record>
List<PlxOID> TemplateCacheService::Cache<T>::Attach(const Records<Record>& records, PlxOID Record::* id,
                                                    Ref<T> Record::* field) const {
  List<PlxOID> unknown;
  for (const auto& record : records) {
    if (const Ref<T> cached = Get((*record).*id)) {
      (*record).*field = cached;
    } else {
      unknown.Add((*record).*id);
    }
  }
  return Missing(unknown);
}

template <class Svc>
ServiceManager::Answer<Svc> TemplateCacheService::CallFiltered(const List<PlxOID>& ids) {
  const auto request = New<typename Svc::PlxRequest>();
  request->oids = ids;
  request->langlocalePairID = kLanguageId;
  // Without a session or player info, the tier stays as the new request has it.
  if (const auto info = GetSession() ? GetSession()->PlayerInfoTO() : nullptr) request->tierID = info->tierID;
  return Call<Svc>(request);
}

Promise<> TemplateCacheService::FetchItems(List<PlxOID> ids) {
  itemCache.Replace((co_await CallFiltered<PlxGetPublicItemsByOIDsSvc>(ids))->items);
}

Promise<> TemplateCacheService::FetchAccents(List<PlxOID> ids) {
  avatarAccentCache.Replace((co_await CallFiltered<PlxGetPublicAvatarAccentsByOIDsSvc>(ids))->accents);
}

Promise<Records<PlxPlayerItem>> TemplateCacheService::Resolve(Records<PlxPlayerItem> items) {
  const auto all = WithAttachments(items);
  // Runs over the flattened list, so attachments get their templates too and their missing ids
  // share the one request.
  const auto attach = [&] { return itemCache.Attach(all, &PlxPlayerItem::itemID, &PlxPlayerItem::item); };
  if (const auto missing = attach()) {
    co_await FetchItems(missing);
    attach();
    // Checks the given items only, not their attachments.
    LogMissingItems(items, &PlxPlayerItem::itemID);
  }
  co_return items;
}

Promise<Records<PlxSynchronizableObject>> TemplateCacheService::Resolve(Records<PlxSynchronizableObject> objects) {
  using Object = PlxSynchronizableObject;
  const auto attach = [&] { return itemCache.Attach(objects, &Object::templateID, &Object::item); };
  if (const auto missing = attach()) {
    co_await FetchItems(missing);
    attach();
    LogMissingItems(objects, &Object::templateID);
  }
  co_return objects;
}

// An object whose item stays unknown keeps its field as it was and is not logged.
Promise<Records<PlxPlayerQuestObject>> TemplateCacheService::Resolve(Records<PlxPlayerQuestObject> objects) {
  const auto attach = [&] {
    return itemCache.Attach(objects, &PlxPlayerQuestObject::objectId, &PlxPlayerQuestObject::item);
  };
  if (const auto missing = attach()) {
    co_await FetchItems(missing);
    attach();
  }
  co_return objects;
}

// Quests can also reach this cache through AddToCache, and then no query is made for them.
Promise<Records<PlxPlayerQuest>> TemplateCacheService::Resolve(Records<PlxPlayerQuest> quests) {
  const auto attach = [&] { return questCache.Attach(quests, &PlxPlayerQuest::questID, &PlxPlayerQuest::quest); };
  if (const auto missing = attach()) {
    questCache.Replace((co_await CallFiltered<PlxGetPublicQuestsByOIDsSvc>(missing))->quests);
    attach();
  }
  co_return quests;
}

// A pet has one species, which Attach can handle, but a list of accents, which need a pass of
// their own. Known supplies the cached accents, and the ids of all pets are pooled for one
// request.
Promise<Records<PlxPlayerAvatar>> TemplateCacheService::Resolve(Records<PlxPlayerAvatar> pets) {
  const auto attachSpecies = [&] {
    return avatarCache.Attach(pets, &PlxPlayerAvatar::avatarID, &PlxPlayerAvatar::avatar);
  };
  const auto attachAccents = [&] {
    List<PlxOID> all;
    for (const auto& pet : pets) {
      const List<PlxOID> ids = pet->GetAccentIds();
      // Until the second pass, this list holds just the accents that were cached already, in the
      // order of the pet's ids.
      pet->avatarAccents = avatarAccentCache.Known(ids);
      all.AddRange(ids);
    }
    return avatarAccentCache.Missing(all);
  };

  const auto missingAccents = attachAccents();
  if (const auto missing = attachSpecies()) {
    avatarCache.Replace((co_await Call<PlxGetAvatarsSvc>(missing))->avatars);
    attachSpecies();
  }
  // Each kind costs a query only if something of it is missing, so pets of known species with new
  // accents need a single request.
  if (missingAccents) {
    co_await FetchAccents(missingAccents);
    attachAccents();
  }
  co_return pets;
}

Promise<Records<PlxPlayerStats>> TemplateCacheService::Resolve(Records<PlxPlayerStats> stats) {
  const auto attach = [&] {
    return statsTypesCache.Attach(stats, &PlxPlayerStats::statsTypeId, &PlxPlayerStats::statsType);
  };
  // The query takes no ids, so the list that attach returns serves only as a flag. The answer may
  // repeat types that are cached, and Add leaves those in place.
  if (attach()) {
    statsTypesCache.Add((co_await Call<PlxGetStatsTypeSvc>())->playerStatsTypes);
    attach();
  }
  co_return stats;
}

Promise<Records<PlxPlayerMazePiece>> TemplateCacheService::Resolve(Records<PlxPlayerMazePiece> pieces) {
  const auto attach = [&] {
    return mazePiecesCache.Attach(pieces, &PlxPlayerMazePiece::objectId, &PlxPlayerMazePiece::mazePiece);
  };
  if (const auto missing = attach()) {
    const auto answer = co_await Call<PlxGetMazePiecesByOIDsSvc>(missing);
    // A placed piece may name its template by the template's style.
    for (const auto& piece : answer->pieces) {
      mazePiecesCache.Add(piece->oid, piece);
      // A piece with oid 12 and style 30 is stored under both, so a placed piece whose objectId is
      // 30 finds it. As Add keeps the first entry, a second piece of style 30 does not displace it
      // there.
      if (piece->styleID) mazePiecesCache.Add(piece->styleID, piece);
    }
    attach();
  }
  co_return pieces;
}

Promise<Records<PlxPlayerMaze>> TemplateCacheService::Resolve(Records<PlxPlayerMaze> properties) {
  const auto attach = [&] {
    return homeThemesCache.Attach(properties, &PlxPlayerMaze::homeThemeId, &PlxPlayerMaze::homeTheme);
  };
  if (const auto missing = attach()) {
    homeThemesCache.Add((co_await CallFiltered<PlxGetPublicHomeThemesByOIDsSvc>(missing))->themes);
    attach();
  }
  co_return properties;
}

Promise<Records<PlxStoreItem>> TemplateCacheService::Resolve(Records<PlxStoreItem> offers) {
  const auto currencyIds = offers.Select([](const auto& offer) { return offer->currencyID; });
  // The returned list is not used; the call matters because it leaves the assets in the cache for
  // Attach to find.
  co_await GetAssetsByOIDs(currencyIds.Where([](PlxOID id) { return !id.IsNone(); }).Distinct());
  assetCache.Attach(offers, &PlxStoreItem::currencyID, &PlxStoreItem::currencyAsset);

  const auto petOffers = offers.Where([](const auto& offer) { return offer->avatar != nullptr; });
  List<PlxOID> accentIds;
  for (const auto& offer : petOffers) accentIds.AddRange(offer->avatar->GetAccentIds());
  if (const auto missing = avatarAccentCache.Missing(accentIds)) co_await FetchAccents(missing);
  // Runs even when no accent was missing, because cached accents have to be attached as well.
  for (const auto& offer : petOffers) offer->avatarAccents = avatarAccentCache.Known(offer->avatar->GetAccentIds());
  co_return offers;
}

// The object type inside the id decides which cache and which query serve an asset.
Promise<Records<RuledAsset>> TemplateCacheService::Resolve(Records<RuledAsset> assets) {
  const auto isItem = [](const auto& asset) { return asset->oid.ObjectType() == PlxZqObjectTypes::ITEM; };
  const auto idOf = [](const auto& asset) { return asset->oid; };
  const auto items = assets.Where(isItem);
  const auto others = assets.Where([&](const auto& asset) { return !isItem(asset); });

  co_await GetItemTemplatesByOIDs(items.Select(idOf));
  for (const auto& asset : items) {
    // An unknown item leaves the asset untouched, while the other branch hands SetAssets whatever
    // Get returns, null included.
    if (const auto item = itemCache.Get(asset->oid)) asset->SetItem(item);
  }
  co_await GetAssetsByOIDs(others.Select(idOf));
  for (const auto& asset : others) asset->SetAssets(assetCache.Get(asset->oid));
  co_return assets;
}

Promise<Records<RuledAssetSet>> TemplateCacheService::Resolve(Records<RuledAssetSet> sets) {
  // The sets and this flat list share the same assets, so resolving the list fills the sets, and
  // one round of queries serves them all.
  Records<RuledAsset> assets;
  for (const auto& set : sets) assets.AddRange(set->ruledAssets);
  if (assets.IsEmpty()) co_return Records<RuledAssetSet>::Create();
  co_await Resolve(assets);
  co_return sets;
}

// Sorts the awards by the record that they carry, taking the first one set in the order item, pet,
// property, quest object, so that each kind is resolved as a group. The groups hold the same Refs
// as the awards, so what is attached shows there.
Promise<Records<PlxQuestAwardElement>> TemplateCacheService::Resolve(Records<PlxQuestAwardElement> awards) {
  Records<PlxPlayerItem> items;
  Records<PlxPlayerAvatar> pets;
  Records<PlxPlayerMaze> properties;
  Records<PlxPlayerQuestObject> questObjects;
  Records<PlxQuestAwardElement> bare;
  for (const auto& award : awards) {
    if (award->playerItem) {
      items.Add(award->playerItem);
    } else if (award->playerAvatar) {
      pets.Add(award->playerAvatar);
    } else if (award->playerMaze) {
      properties.Add(award->playerMaze);
    } else if (award->playerQuestObject) {
      questObjects.Add(award->playerQuestObject);
    } else if (award->oid && !award->asset &&
               !bare.Any([&](const auto& earlier) { return earlier->oid == award->oid; })) {
      bare.Add(award);
    }
  }
  // Items and quest objects draw on the same item cache, the other three groups on caches of their
  // own.
  const std::vector<PromiseBase> groups = {Resolve(items), Resolve(pets), Resolve(properties), Resolve(questObjects),
                                           ResolveBareAwards(bare)};
  co_await All(groups);
  co_return awards;
}

Promise<> TemplateCacheService::ResolveBareAwards(Records<PlxQuestAwardElement> awards) {
  co_await GetAssetsByOIDs(awards.Select([](const auto& award) { return award->oid; }));
  assetCache.Attach(awards, &PlxQuestAwardElement::oid, &PlxQuestAwardElement::asset);
}

// A player has three item ids, so the fields are set straight from Get instead of through Attach.
// A field whose item is not cached becomes null, even if it held one before. With 4 cached, the
// ids 4, 9, 9 lead to a request for 9 alone.
Promise<> TemplateCacheService::Resolve(Records<IPlayer> players) {
  const auto attach = [&] {
    List<PlxOID> ids;
    for (const auto& player : players) {
      player->backgroundItem = itemCache.Get(player->backgroundID);
      player->imageItem = itemCache.Get(player->imageID);
      player->borderItem = itemCache.Get(player->borderID);
      ids.AddRange({player->backgroundID, player->imageID, player->borderID});
    }
    return itemCache.Missing(ids);
  };
  if (const auto missing = attach()) {
    co_await FetchItems(missing);
    // The second pass returns the ids still lacking, each once, so three players with the same
    // unknown border give one line.
    for (const PlxOID id : attach()) Log::Error("Missing inventory item: {}", id);
  }
}

Promise<> TemplateCacheService::Resolve(const Records<PlxPlayerFriend>& friends) {
  return Resolve(friends.Select(AsPlayer));
}

Promise<> TemplateCacheService::Resolve(const Records<PlxOtherPlayerDetails>& profiles) {
  return Resolve(profiles.Select(AsPlayer));
}

Promise<Records<PlxItem>> TemplateCacheService::GetItemTemplatesByOIDs(List<PlxOID> ids) {
  // Taken before the query, since afterwards Known would find the fetched items too and they would
  // be listed twice. With only 8 uncached, the ids 3, 8, 4 give 3, 4, 8.
  Records<PlxItem> items = itemCache.Known(ids);
  if (const auto missing = itemCache.Missing(ids)) {
    const auto answer = co_await CallFiltered<PlxGetPublicItemsByOIDsSvc>(missing);
    itemCache.Add(answer->items);
    items.AddRange(answer->items);
  }
  co_return items;
}

Promise<Records<PlxAssetContainer>> TemplateCacheService::GetAssetsByOIDs(List<PlxOID> ids) {
  if (const auto missing = assetCache.Missing(ids)) {
    const auto assets = (co_await CallQuietly<PlxGetAssetsByOIDsSvc>(missing))->assets;
    // The answer is in the order of the request, which says nothing once the server has left one out.
    const bool isAligned = assets.Count() == missing.Count();
    for (int i = 0; i < assets.Count(); ++i) {
      // When three ids bring three answers, each asset is stored under the id that was asked for,
      // even if its own oid differs. When they bring two, each goes under its own oid. An empty
      // slot is skipped but still counts towards the alignment.
      if (assets[i]) assetCache.Add(isAligned ? missing[i] : assets[i]->oid, assets[i]);
    }
    for (const PlxOID id : assetCache.Missing(ids)) Log::Error("Missing asset:{}", id);
  }
  co_return assetCache.Known(ids);
}

Promise<TemplateCacheService::UnlockedItems> TemplateCacheService::GetUnlockedItems(List<PlxOID> ids,
                                                                                    List<String> expressions) {
  const auto answer = co_await Call<PlxGetRuleInfoListSvc>(ids, expressions, false);
  // The getter's own list puts cached items first and cannot be paired by position, so the loop
  // looks up each id instead.
  co_await GetItemTemplatesByOIDs(answer->objectIDs);
  UnlockedItems unlocked = UnlockedItems::Create();
  // Ids and properties run in parallel, and the shorter list sets the limit: five ids with four
  // properties give at most four pairs. An id without an item is skipped along with its property,
  // so the pairs do not shift.
  for (int i = 0; i < std::min(answer->objectIDs.Count(), answer->properties.Count()); ++i) {
    if (const auto item = itemCache.Get(answer->objectIDs[i])) unlocked.Add({item, answer->properties[i]});
  }
  co_return unlocked;
}

void TemplateCacheService::AddToCache(const Records<PlxQuest>& quests) { questCache.Add(quests); }

Promise<Records<PlxDodirAction>> TemplateCacheService::GetDodirActionTemplates() {
  const auto actions = (co_await Call<PlxGetDodirActionsSvc>())->dodirActions;
  // Actions that an earlier answer held and this one lacks stay cached.
  dodirActionCache.Replace(actions);
  co_return actions;
}

Ref<PlxDodirAction> TemplateCacheService::GetDodirActionTemplateByOID(PlxOID id) const {
  // Finds nothing until GetDodirActionTemplates has completed, as no other method fills this cache
  // and this one sends no query.
  return dodirActionCache.Get(id);
}

}  // namespace pelluna
