/*
 * Keeps one table for each kind of reference data, with its records and the request that fetched
 * them. The loading methods go through Load, apart from GetViews, which asks the server each time.
 * The plain lookups search what has been loaded so far and start no request, so they find nothing
 * until the matching load is done. Initialize also gives the notification pushes a way to look up
 * their type here.
 */
#include "client/services/reference/CMSServices.h"

#include "client/session/SessionContext.h"
#include "protocol/messages/commands/stores/PlxListStoresSvc.h"
#include "protocol/messages/queries/friends/PlxGetOnlineStatusesSvc.h"
#include "protocol/messages/queries/messages/PlxGetCmsNotificationsSvc.h"
#include "protocol/messages/queries/players/PlxGetTiersSvc.h"
#include "protocol/messages/queries/quests/PlxGetQuestTypesSvc.h"
#include "protocol/messages/queries/reference/PlxGetViewsSvc.h"
#include "protocol/messages/queries/stores/PlxGetCurrenciesSvc.h"
#include "protocol/messages/queries/stores/PlxGetSlotsSvc.h"
#include "protocol/messages/queries/stores/PlxGetStoreThemesSvc.h"
#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "protocol/model/players/PlxTier.h"
#include "protocol/model/stores/PlxCurrency.h"

namespace pelluna {
namespace {

// The service is looked up anew on each call, so the static hook holds no pointer to an old one.
// Without a session, a service or a known kind the result is nullopt.
std::optional<int> FindNotificationType(PlxOID id) {
  const auto& context = ServiceManager::GetSessionContext();
  const auto cms = context ? context->GetService<CMSServices>() : nullptr;
  const auto kind = cms ? cms->Notification(id) : nullptr;
  return kind ? std::optional<int>(kind->notificationType) : std::nullopt;
}

}  // namespace

// A table goes through three states. With no request, or a rejected one, the server is asked;
// while the request is under way, callers join it; once it has resolved, the records are given at
// once. Two callers in the same frame therefore cause one call.
template <class Svc, class T, class... Fields>
Promise<List<Ref<T>>> CMSServices::Load(Table<T>& table, Records<T> Svc::PlxResponse::* list, const Fields&... fields) {
  if (table.request && table.request.IsResolved()) return Promise<Records<T>>::Resolved(table.records);
  if (!table.request || table.request.IsRejected()) {
    // The stored promise is the one after Then, so it resolves only when the records are in the
    // table. The callback keeps a reference to the table, which must therefore stay where it is in
    // memory until the answer comes.
    table.request = Call<Svc>(fields...).Then(
        this, [&table, list](const Ref<typename Svc::PlxResponse>& answer) { table.records = (*answer).*list; });
  }
  return table.request.Then(this, [&table] { return table.records; });
}

Promise<> CMSServices::Initialize() {
  // The hook is set before the first wait, so it is in place even while the kinds are loading.
  // Until they arrive it yields nullopt.
  PlxNotificationNotify::findNotificationType = FindNotificationType;
  co_await GetNotifications();
  co_await InitSlots();
  co_await GetStores();
  co_await GetCurrencies();
}

Promise<List<Ref<PlxNotification>>> CMSServices::GetNotifications() {
  return Load<PlxGetCmsNotificationsSvc>(notifications, &PlxGetCmsNotificationsSvc::PlxResponse::notifications);
}

Promise<List<Ref<PlxSlot>>> CMSServices::InitSlots() {
  return Load<PlxGetSlotsSvc>(slots, &PlxGetSlotsSvc::PlxResponse::slots);
}

Promise<List<Ref<PlxStore>>> CMSServices::GetStores() {
  return Load<PlxListStoresSvc>(stores, &PlxListStoresSvc::PlxResponse::stores);
}

Promise<List<Ref<PlxCurrency>>> CMSServices::GetCurrencies() {
  return Load<PlxGetCurrenciesSvc>(currencies, &PlxGetCurrenciesSvc::PlxResponse::currencies);
}

Promise<List<Ref<PlxTier>>> CMSServices::GetTiers() {
  return Load<PlxGetTiersSvc>(tiers, &PlxGetTiersSvc::PlxResponse::tiers);
}

Promise<List<Ref<PlxQuestType>>> CMSServices::GetQuestTypes() {
  return Load<PlxGetQuestTypesSvc>(questTypes, &PlxGetQuestTypesSvc::PlxResponse::questTypes);
}

Promise<List<Ref<PlxStoreTheme>>> CMSServices::GetStoreCategories(PlxOID storeId) {
  // The index creates an empty table on the first call for a store, so each store has its own
  // request and its own retry. References into an unordered_map survive a rehash, which Load
  // relies on.
  return Load<PlxGetStoreThemesSvc>(storeCategories[storeId], &PlxGetStoreThemesSvc::PlxResponse::storeThemes, storeId);
}

Promise<List<Ref<PlxView>>> CMSServices::GetViews(String tag) { co_return (co_await Call<PlxGetViewsSvc>(tag))->views; }

Promise<Ref<PlxNotification>> CMSServices::GetNotification(int notificationType) {
  co_await GetNotifications();
  co_return Notification(notificationType);
}

Promise<Ref<PlxTier>> CMSServices::GetTier(PlxOID tierId) {
  co_await GetTiers();
  co_return tiers.Find(tierId);
}

Promise<Ref<PlxQuestType>> CMSServices::GetQuestType(PlxOID questTypeId) {
  co_await GetQuestTypes();
  co_return questTypes.Find(questTypeId);
}

Promise<Ref<PlxOnlineStatus>> CMSServices::GetOnlineStatus(PlxOID onlineStatusId) {
  // The statuses are loaded on the first call, as Initialize does not fetch them.
  co_await Load<PlxGetOnlineStatusesSvc>(onlineStatuses, &PlxGetOnlineStatusesSvc::PlxResponse::onlineStatuses);
  co_return onlineStatuses.Find(onlineStatusId);
}

Ref<PlxNotification> CMSServices::Notification(int notificationType) const {
  // This searches by type number, while the overload that takes a PlxOID searches by the record's
  // own id.
  return notifications.records.Find([&](const auto& kind) { return kind->notificationType == notificationType; });
}

Ref<PlxNotification> CMSServices::Notification(PlxOID notificationId) const {
  return notifications.Find(notificationId);
}

Ref<PlxCurrency> CMSServices::GetCurrency(PlxOID currencyId) const { return currencies.Find(currencyId); }

Ref<PlxCurrency> CMSServices::GetCurrencyOfStat(PlxOID statsTypeId) const {
  // A null id stops here, as it could otherwise match a currency that has no statistic either.
  if (!statsTypeId) return nullptr;
  return currencies.records.Find([statsTypeId](const auto& currency) { return currency->statsTypeId == statsTypeId; });
}

Ref<PlxSlot> CMSServices::GetSlot(PlxOID slotId) const { return slots.Find(slotId); }

List<Ref<PlxSlot>> CMSServices::GetSlots(const List<PlxOID>& slotIds) const {
  // An id that is not found keeps its place as a null entry, so the result lines up with slotIds.
  // Callers must check each entry.
  return slotIds ? slotIds.Select([this](PlxOID id) { return GetSlot(id); }) : slots.records;
}

}  // namespace pelluna
