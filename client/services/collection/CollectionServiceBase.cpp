/*
 * Holds the parts of a collection service that do not depend on its record type. ReportEvent
 * obtains awards from the server, and ProcessAwards sorts them into inventory, property and quest
 * changes, applies these and returns what is left to show. The channel names built here are what
 * collections post on and listeners subscribe to, so both sides must derive them the same way.
 */
#include "client/services/collection/CollectionServiceBase.h"

#include "client/services/items/DockServices.h"
#include "client/session/SessionContext.h"
#include "client/session/TemplateCacheService.h"
#include "core/diagnostics/Failure.h"
#include "core/diagnostics/Log.h"
#include "protocol/messages/commands/quests/PlxAddEventSvc.h"
#include "protocol/model/RootConst.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"
#include "protocol/model/homes/PlxPlayerMaze.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/players/PlxEncryptedString.h"

namespace pelluna {

Ref<DockServices> CollectionServiceBase::Dock() { return GetSessionContext()->GetService<DockServices>(); }

Promise<> CollectionServiceBase::Initialize() { Unsupported("Initialize"); }

std::string CollectionServiceBase::Channel(std::string_view change) const {
  // The name is that of the most derived class and is kept after the first use. Calling this from
  // a base constructor would keep the wrong name.
  if (className.empty()) className = ReadableTypeName(typeid(*this));
  return fmt::format("{}{}{}", className, change, collectionId);
}

// Has no class name in it, so a collection can announce a transfer to a source of another class
// knowing only its id.
std::string CollectionServiceBase::TransferChannel(PlxOID id) { return "TransferObject" + id.ToString(); }

PlxOID CollectionServiceBase::IdOf(const PlxPlayerItem& item) { return item.oid; }

void CollectionServiceBase::Unsupported(std::string_view operation) const {
  throw NotImplementedError("{} does not support {}", ReadableTypeName(typeid(*this)), operation);
}

void CollectionServiceBase::LogMiss(PlxOID id, std::string_view collectionWord) const {
  Log::Info("{} does not belong to {}: {}", id, collectionWord, collectionId);
}

Promise<AwardList> CollectionServiceBase::ReportEvent(RuleEvent event) {
  const auto answer =
      co_await Call<PlxAddEventSvc>(PlxEncryptedString::Create(event.name), event.objectId, event.targetId,
                                    event.targetTemplateId, event.contextIds, event.attributes, event.returnRewards,
                                    PlxEncryptedString::Create(std::to_string(event.quantity)), event.broadcast);
  co_return answer->questAwardElements;
}

Promise<AwardList> CollectionServiceBase::ProcessAwards(AwardList awards) {
  // No awards means no notifications, and the caller still gets a list.
  if (awards.IsEmpty()) co_return AwardList::Create();
  co_await Templates()->Resolve(awards);
  NotificationService<bool>::Notify("PetPortraitReactToAwards", true);

  // These stay none until something is added, which is what the tests after the loop rely on.
  List<Ref<PlxPlayerItem>> added, removed, updated;
  AwardList properties;
  for (const auto& award : awards) {
    if (const auto item = award->playerItem) {
      if (award->delta > 0) added.Add(item);
      // GiveUpItem removes the item from this collection if it is held here, and only otherwise
      // does the inventory handle the loss. There, a delta of -2 that leaves 3 is an update, and
      // one that leaves 0 is a removal.
      if (award->delta < 0 && !GiveUpItem(*item)) (item->quantity != 0 ? updated : removed).Add(item);
      if (!award->source.IsEmpty()) NotificationService<AwardList>::Notify(award->source, AwardList{award});
    }
    if (award->playerMaze) properties.Add(award);
    if (award->playerQuestObject) SendAsNotification(*award);
  }
  // Runs after the loop, so the quest objects dropped here have already been sent as
  // notifications.
  awards.RemoveAll([](const auto& award) {
    return award->playerQuestObject && !award->ruleAttributes.Contains(RootConst::award_ForceDisplay);
  });

  if (added) Dock()->AddToInventory(added, true);
  if (removed) Dock()->RemoveFromInventory(removed);
  if (updated) Dock()->UpdateDataObjectRange(updated);
  // The whole batch goes to one channel, named after the player of the first property.
  if (properties) NotificationService<AwardList>::Notify(properties[0]->playerMaze->playerId.ToString(), properties);
  co_return awards;
}

}  // namespace pelluna
