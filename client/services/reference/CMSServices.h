#pragma once

#include <unordered_map>

#include "client/session/ServiceManager.h"
#include "protocol/messages/commands/games/PlxSlot.h"
#include "protocol/model/notifications/PlxNotification.h"
#include "protocol/model/quests/PlxQuestType.h"
#include "protocol/model/social/PlxOnlineStatus.h"

namespace pelluna {

class PlxCurrency;
struct PlxStore;
class PlxStoreTheme;
class PlxTier;
struct PlxView;

/// The server's reference data, which is loaded once and then looked up at once. Callers of a list that is on its way
/// share one request, and after a failure the next one asks again. A lookup that finds nothing gives none.
class CMSServices : public ServiceManager {
 public:
  template <class T>
  using Records = List<Ref<T>>;

  /// Loads the notification kinds, slots, stores and currencies, one after the other.
  Promise<> Initialize();

  Promise<Records<PlxNotification>> GetNotifications();
  Promise<Records<PlxSlot>> InitSlots();
  Promise<Records<PlxStore>> GetStores();
  Promise<Records<PlxCurrency>> GetCurrencies();
  Promise<Records<PlxTier>> GetTiers();
  Promise<Records<PlxQuestType>> GetQuestTypes();
  Promise<Records<PlxStoreTheme>> GetStoreCategories(PlxOID storeId);
  /// Never cached.
  Promise<Records<PlxView>> GetViews(String tag);

  // These load their list first.
  Promise<Ref<PlxNotification>> GetNotification(int notificationType);
  Promise<Ref<PlxTier>> GetTier(PlxOID tierId);
  Promise<Ref<PlxQuestType>> GetQuestType(PlxOID questTypeId);
  Promise<Ref<PlxOnlineStatus>> GetOnlineStatus(PlxOID onlineStatusId);

  /// The kind for one of PlxNotificationTypes.
  Ref<PlxNotification> Notification(int notificationType) const;
  Ref<PlxNotification> Notification(PlxOID notificationId) const;
  Ref<PlxCurrency> GetCurrency(PlxOID currencyId) const;
  /// The currency whose balance that statistic holds, or none.
  Ref<PlxCurrency> GetCurrencyOfStat(PlxOID statsTypeId) const;
  Ref<PlxSlot> GetSlot(PlxOID slotId) const;
  /// One entry an id, or all the slots for none.
  Records<PlxSlot> GetSlots(const List<PlxOID>& slotIds = {}) const;

 private:
  template <class T>
  struct Table {
    Records<T> records;
    Promise<> request;

    Ref<T> Find(PlxOID id) const {
      return records.Find([id](const Ref<T>& record) { return record->oid == id; });
    }
  };

  template <class Svc, class T, class... Fields>
  Promise<Records<T>> Load(Table<T>& table, Records<T> Svc::PlxResponse::* list, const Fields&... fields);

  Table<PlxNotification> notifications;
  Table<PlxSlot> slots;
  Table<PlxStore> stores;
  Table<PlxCurrency> currencies;
  Table<PlxTier> tiers;
  Table<PlxQuestType> questTypes;
  Table<PlxOnlineStatus> onlineStatuses;
  std::unordered_map<PlxOID, Table<PlxStoreTheme>> storeCategories;
};

}  // namespace pelluna
