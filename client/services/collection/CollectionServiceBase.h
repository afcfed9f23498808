#pragma once

#include "client/session/ServiceManager.h"
#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class DockServices;
class PlxPlayerItem;
class PlxQuestAwardElement;

using AwardList = List<Ref<PlxQuestAwardElement>>;

/// Something that the player did, for the server's rules to act on.
struct RuleEvent {
  String name;
  PlxOID objectId;
  PlxOID targetId;
  PlxOID targetTemplateId;
  int quantity = 1;
  bool returnRewards = true;
  List<String> attributes;
  bool broadcast = false;
  List<PlxOID> contextIds;
};

/// What every collection service has, whatever its records: an identity, the names of its channels, and the award step.
class CollectionServiceBase : public ServiceManager {
 public:
  /// Whether the collection was filled with no list at all.
  bool HasDataError() const { return dataError; }

  /// Applies awards to the inventory, the properties and the quests, and yields those that should be shown: the given
  /// list, less the quest objects that do not ask for it.
  Promise<AwardList> ProcessAwards(AwardList awards);

 protected:
  /// The inventory. Throws before login.
  static Ref<DockServices> Dock();
  /// Yields the event's awards, which have not been applied yet.
  Promise<AwardList> ReportEvent(RuleEvent event);

  /// Fetches the records and gives them to SetCollection. The default refuses.
  virtual Promise<> Initialize();
  /// Lets an award take an item out of this collection. False leaves it to the inventory.
  virtual bool GiveUpItem(const PlxPlayerItem& item) = 0;
  static PlxOID IdOf(const PlxPlayerItem& item);

  /// Two services of one class with one collection id share their channels.
  std::string Channel(std::string_view change) const;
  static std::string TransferChannel(PlxOID id);
  [[noreturn]] void Unsupported(std::string_view operation) const;
  void LogMiss(PlxOID id, std::string_view collectionWord) const;

  PlxOID collectionId;
  PlxOID parentCollectionId;
  int ordinal = 0;
  String type;
  bool isInitialized = false;
  bool dataError = false;
  /// The latest Initialize.
  Promise<> loading;

 private:
  mutable std::string className;
};

}  // namespace pelluna
