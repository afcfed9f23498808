#pragma once

#include <unordered_map>
#include <utility>

#include "client/session/ServiceManager.h"
#include "client/session/rules/RuledAssetSet.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class IPlayer;
class PlxAssetContainer;
class PlxAvatar;
class PlxAvatarAccent;
struct PlxDodirAction;
class PlxHomeTheme;
class PlxItem;
class PlxMazePiece;
class PlxOtherPlayerDetails;
class PlxPlayerAvatar;
class PlxPlayerFriend;
class PlxPlayerItem;
class PlxPlayerMaze;
class PlxPlayerMazePiece;
class PlxPlayerQuest;
class PlxPlayerQuestObject;
class PlxPlayerStats;
class PlxPlayerStatsType;
class PlxQuest;
class PlxQuestAwardElement;
class PlxRuleProperty;
class PlxStoreItem;
class PlxSynchronizableObject;

/// Turns the template ids that owned records carry into templates. It keeps every template for the rest of the session
/// and asks the server only for those that it lacks, in one request a kind.
///
/// Each Resolve attaches the templates in place and yields the list that it was given. A record whose template the
/// server does not know stays without one.
class TemplateCacheService : public ServiceManager {
 public:
  template <class T>
  using Records = List<Ref<T>>;
  using UnlockedItems = List<std::pair<Ref<PlxItem>, Ref<PlxRuleProperty>>>;

  /// With two levels of attachments.
  Promise<Records<PlxPlayerItem>> Resolve(Records<PlxPlayerItem> items);
  Promise<Records<PlxSynchronizableObject>> Resolve(Records<PlxSynchronizableObject> objects);
  Promise<Records<PlxPlayerQuestObject>> Resolve(Records<PlxPlayerQuestObject> objects);
  Promise<Records<PlxPlayerQuest>> Resolve(Records<PlxPlayerQuest> quests);
  /// The species and the accents.
  Promise<Records<PlxPlayerAvatar>> Resolve(Records<PlxPlayerAvatar> pets);
  Promise<Records<PlxPlayerStats>> Resolve(Records<PlxPlayerStats> stats);
  Promise<Records<PlxPlayerMazePiece>> Resolve(Records<PlxPlayerMazePiece> pieces);
  Promise<Records<PlxPlayerMaze>> Resolve(Records<PlxPlayerMaze> properties);
  /// The currency, and the accents of an offered pet.
  Promise<Records<PlxStoreItem>> Resolve(Records<PlxStoreItem> offers);
  Promise<Records<RuledAsset>> Resolve(Records<RuledAsset> assets);
  /// Yields an empty list when the sets hold no asset at all.
  Promise<Records<RuledAssetSet>> Resolve(Records<RuledAssetSet> sets);
  Promise<Records<PlxQuestAwardElement>> Resolve(Records<PlxQuestAwardElement> awards);

  // The items of the profile picture.
  Promise<> Resolve(Records<IPlayer> players);
  Promise<> Resolve(Ref<IPlayer> player) { return Resolve(Records<IPlayer>{player}); }
  Promise<> Resolve(const Records<PlxPlayerFriend>& friends);
  Promise<> Resolve(const Records<PlxOtherPlayerDetails>& profiles);

  /// First the cached ones in the order of the ids, then the fetched ones.
  Promise<Records<PlxItem>> GetItemTemplatesByOIDs(List<PlxOID> ids);
  /// In the order of the ids, without the unknown ones.
  Promise<Records<PlxAssetContainer>> GetAssetsByOIDs(List<PlxOID> ids);
  /// The items that meet the expressions, each with its rules.
  Promise<UnlockedItems> GetUnlockedItems(List<PlxOID> ids, List<String> expressions);
  /// Keeps a quest that is cached already.
  void AddToCache(const Records<PlxQuest>& quests);

  /// Always asks the server.
  Promise<Records<PlxDodirAction>> GetDodirActionTemplates();
  Ref<PlxDodirAction> GetDodirActionTemplateByOID(PlxOID id) const;

 private:
  template <class T>
  class Cache {
   public:
    Ref<T> Get(PlxOID id) const;
    /// The ids that are not cached, each once and in order; none when there are no such ids.
    List<PlxOID> Missing(const List<PlxOID>& ids) const;
    /// The cached ones among the ids.
    Records<T> Known(const List<PlxOID>& ids) const;
    void Replace(const Records<T>& templates);
    /// These keep what is cached already.
    void Add(const Records<T>& templates);
    void Add(PlxOID id, const Ref<T>& record) { entries.try_emplace(id, record); }

    /// Gives each record the cached template of its id, and returns the ids that are missing.
    template <class Record>
    List<PlxOID> Attach(const Records<Record>& records, PlxOID Record::* id, Ref<T> Record::* field) const;

   private:
    std::unordered_map<PlxOID, Ref<T>> entries;
  };

  /// Sends a query for public templates, which the server filters by language and tier.
  template <class Svc>
  Answer<Svc> CallFiltered(const List<PlxOID>& ids);
  Promise<> FetchItems(List<PlxOID> ids);
  Promise<> FetchAccents(List<PlxOID> ids);
  Promise<> ResolveBareAwards(Records<PlxQuestAwardElement> awards);

  Cache<PlxItem> itemCache;
  Cache<PlxQuest> questCache;
  Cache<PlxAvatar> avatarCache;
  Cache<PlxAvatarAccent> avatarAccentCache;
  Cache<PlxAssetContainer> assetCache;
  Cache<PlxPlayerStatsType> statsTypesCache;
  Cache<PlxDodirAction> dodirActionCache;
  Cache<PlxMazePiece> mazePiecesCache;
  Cache<PlxHomeTheme> homeThemesCache;
};

}  // namespace pelluna
