#pragma once

#include <unordered_map>
#include <unordered_set>

#include "client/services/collection/CollectionServiceBase.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/model/collections/ICollectionManager.h"

namespace pelluna {

/// The base of every service that keeps a list of server records. Records are told apart by id and keep their identity:
/// an update is copied into the one that is held. Every change is posted on the bus.
///
/// A service overrides Initialize and the Try operations that it supports; the others throw NotImplementedError.
template <class T, class Interface = ICollectionManager<T>>
class ServiceCollectionManager : public CollectionServiceBase, public Interface {
 public:
  using Collection = ICollectionManager<T>;
  using Records = List<Ref<T>>;

  Promise<> SetCollectionId(PlxOID id) override { return SetCollectionId(id, parentCollectionId, ordinal); }
  Promise<> SetCollectionId(PlxOID id, int position) override {
    return SetCollectionId(id, parentCollectionId, position);
  }
  Promise<> SetCollectionId(PlxOID id, PlxOID parentId) override { return SetCollectionId(id, parentId, ordinal); }
  Promise<> SetCollectionId(PlxOID id, PlxOID parentId, int position) override {
    collectionId = id;
    parentCollectionId = parentId;
    ordinal = position;
    OnBound({});
    return loading = Initialize();
  }
  Promise<> SetCollectionId(String kind) override {
    type = kind;
    return SetCollectionId(collectionId);
  }
  void SetCollectionId(PlxOID id, Records stateZero) override { SetCollectionId(id, parentCollectionId, stateZero); }
  void SetCollectionId(PlxOID id, PlxOID parentId, Records stateZero) override {
    collectionId = id;
    parentCollectionId = parentId;
    OnBound(stateZero);
    SetCollection(stateZero);
  }

  PlxOID CollectionId() const override { return collectionId; }
  bool IsInitialized() const override { return isInitialized; }
  Promise<Records> WhenLoaded() override {
    if (!isInitialized) {
      if (!loading || !loading.IsPending()) loading = Initialize();
      co_await loading;
    }
    co_return GetManagedCollection();
  }
  void Cleanup() override { CollectionServiceBase::Cleanup(); }

  Records GetManagedCollection() const override { return managedCollection.Clone(); }
  /// The records themselves, without a copy, for a walk: one that is under way keeps the records that it began with.
  const Records& ViewManagedCollection() const { return managedCollection; }
  template <class Compare>
  Records GetManagedCollection(Compare compare) const {
    Records sorted = GetManagedCollection();
    sorted.Sort(compare);
    return sorted;
  }
  Ref<T> GetDataObject(PlxOID id) const override {
    IndexAgain();
    const auto found = byId.find(id);
    if (found == byId.end()) return nullptr;
    // A record whose id was changed where it is held is still found by its new one.
    return found->second->oid == id ? found->second : managedCollection.Find(HasId(id));
  }
  int GetDataObjectIndex(PlxOID id) const override { return managedCollection.FindIndex(HasId(id)); }
  int GetDataObjectCount() const override { return managedCollection.Count(); }
  int GetUniqueCount() const override { return managedCollection.Count(); }

  Promise<Ref<T>> TryGetDataObject(PlxOID id, int64_t version = -1) override {
    if (const auto held = GetDataObject(id)) {
      if (version == -1 || version == held->GetVersion()) return Promise<Ref<T>>::Resolved(held);
      RemoveDataObject(id, true);
    }
    return TryGetDataObjectImpl(id);
  }
  Promise<Ref<T>> TryCreateDataObject() override { Unsupported("creating"); }
  Promise<bool> TryAddDataObject(Ref<T>, int64_t = 0) override { Unsupported("adding"); }
  Promise<bool> TryReplaceDataObjects(Records, Records) override { Unsupported("replacing"); }
  Promise<bool> TryRemoveDataObject(Ref<T>) override { Unsupported("removing"); }
  Promise<Ref<T>> TryUpdateDataObject(Ref<T>, Weak<SceneObject> = nullptr) override { Unsupported("updating"); }
  Promise<> TryUpdateCollection(List<Ref<PlxOIDBooleanPair>>) override { return Promise<>::Resolved(); }
  Promise<Ref<T>> TrySetCurrentDataObject(Ref<T> record) override { return Promise<Ref<T>>::Resolved(record); }
  Promise<Ref<T>> TryTransferDataObject(Ref<Collection> source, Ref<T> record, Weak<SceneObject> = nullptr) override {
    co_await NextFrame();
    co_return TransferDataObject(source, record);
  }
  Promise<Ref<T>> TryCombineDataObjects(Ref<T>, Ref<T>, Ref<T>, CombineOptions) override {
    return Promise<Ref<T>>::Resolved(nullptr);
  }

  // The operations from here to the subscriptions change the list without asking the server.

  /// The first list itself becomes the collection; later ones are merged. None only marks it as filled.
  void SetCollection(Records records, AddContext context = {}) {
    if (records && isInitialized) return UpdateCollection(records, context);
    if (records) {
      managedCollection = records;
      indexed = false;
    }
    dataError = dataError || !records;
    isInitialized = true;
    NotificationService<bool>::Notify(Channel("CollectionInitialized"), true);
  }

  /// Removes what the list lacks, then updates or adds what it holds.
  void UpdateCollection(Records records, AddContext context = {}) {
    std::unordered_set<PlxOID> ids;
    for (const auto& record : records) ids.insert(record->oid);
    RemoveDataObjectRange(managedCollection.Where([&](const auto& held) { return !ids.contains(held->oid); }));
    AddDataObjectRange(records, context);
  }

  /// A record whose id is held already is an update.
  virtual void AddDataObject(Ref<T> record, bool notify = true, AddContext context = {}) {
    if (GetDataObject(record->oid)) return UpdateDataObject(record);
    managedCollection.Add(record);
    byId[record->oid] = record;
    indexedChanges = managedCollection.Changes();
    if (notify) AddBus::Notify(Channel("AddObject"), record, context);
  }
  void AddDataObjectRange(Records records, AddContext context = {}) {
    for (const auto& record : records) AddDataObject(record, true, context);
  }

  /// Ignores a record that is not held.
  virtual void UpdateDataObject(Ref<T> record) {
    const auto held = GetDataObject(record->oid);
    if (!held) return;
    const auto before = New<T>();
    before->Copy(held);
    held->Copy(record);
    UpdateBus::Notify(Channel("UpdateObject"), before, held);
  }
  void UpdateDataObjectRange(Records records) {
    for (const auto& record : records) UpdateDataObject(record);
  }

  Ref<T> RemoveDataObject(PlxOID id, bool notify = true) override { return Remove(id, notify, "collection"); }
  Ref<T> RemoveDataObject(const Ref<T>& record) { return record ? Remove(record->oid, true, "2") : nullptr; }
  void RemoveDataObjectRange(Records records) {
    for (const auto& record : records) RemoveDataObject(record);
  }

  Ref<T> TransferDataObject(Ref<Collection> source, Ref<T> newRecord) override {
    const auto moved = source->RemoveDataObject(newRecord->oid, false);
    if (!moved) return nullptr;
    moved->Copy(newRecord);
    AddDataObject(moved, false);
    FlagBus::Notify(TransferChannel(source->CollectionId()), moved, false);
    FlagBus::Notify(TransferChannel(collectionId), moved, true);
    return GetDataObject(newRecord->oid);
  }

  void SubscribeToAdds(const Collection::AddListener& listener) override {
    AddBus::AddListener(Channel("AddObject"), listener);
  }
  void SubscribeToRemoves(const Collection::RemoveListener& listener) override {
    RemoveBus::AddListener(Channel("RemoveObject"), listener);
  }
  void SubscribeToUpdates(const Collection::UpdateListener& listener) override {
    UpdateBus::AddListener(Channel("UpdateObject"), listener);
  }
  void SubscribeToTransfers(const Collection::TransferListener& listener) override {
    FlagBus::AddListener(TransferChannel(collectionId), listener);
  }
  void SubscribeToCurrentObjectChange(const Collection::CurrentListener& listener) override {
    FlagBus::AddListener(Channel("ChangeCurrentObject"), listener);
  }
  void SubscribeToCollectionInitialization(const Collection::InitializationListener& listener) override {
    NotificationService<bool>::AddListener(Channel("CollectionInitialized"), listener);
  }
  void UnSubscribeToAdds(const Collection::AddListener& listener) override {
    AddBus::RemoveListener(Channel("AddObject"), listener);
  }
  void UnSubscribeToRemoves(const Collection::RemoveListener& listener) override {
    RemoveBus::RemoveListener(Channel("RemoveObject"), listener);
  }
  void UnSubscribeToUpdates(const Collection::UpdateListener& listener) override {
    UpdateBus::RemoveListener(Channel("UpdateObject"), listener);
  }
  void UnSubscribeToTransfers(const Collection::TransferListener& listener) override {
    FlagBus::RemoveListener(TransferChannel(collectionId), listener);
  }
  void UnSubscribeToCurrentObjectChange(const Collection::CurrentListener& listener) override {
    FlagBus::RemoveListener(Channel("ChangeCurrentObject"), listener);
  }
  void UnSubscribeToCollectionInitialization(const Collection::InitializationListener& listener) override {
    NotificationService<bool>::RemoveListener(Channel("CollectionInitialized"), listener);
  }

 protected:
  /// Runs when the ids have been set, before the filling. `stateZero` is none when the records are to be fetched.
  virtual void OnBound(const Records& stateZero) {}
  /// Runs before a record that is held leaves the list.
  virtual void OnRemoving(const Ref<T>& record, bool notify) {}
  /// Fetches a record that is not held.
  virtual Promise<Ref<T>> TryGetDataObjectImpl(PlxOID) { Unsupported("fetching"); }
  bool GiveUpItem(const PlxPlayerItem& item) override { return RemoveDataObject(IdOf(item), true) != nullptr; }

  void OnCurrentObjectChanged(PlxOID id, bool synchronizeHome) {
    if (const auto held = GetDataObject(id)) FlagBus::Notify(Channel("ChangeCurrentObject"), held, synchronizeHome);
  }

  static auto HasId(PlxOID id) {
    return [id](const Ref<T>& record) { return record->oid == id; };
  }

  Records managedCollection = Records::Create();

 private:
  /// Indexes the collection anew when its list has changed behind the index's back. The list is the one that the
  /// filling gave, and whoever gave it may still add to it or take from it (a container's list of attachments).
  void IndexAgain() const {
    if (indexed && indexedChanges == managedCollection.Changes()) return;
    byId.clear();
    hasDuplicates = false;
    for (const auto& record : managedCollection) hasDuplicates |= !byId.try_emplace(record->oid, record).second;
    indexedChanges = managedCollection.Changes();
    indexed = true;
  }

  /// The first record of each id in managedCollection, as it was after indexedChanges changes to the list.
  mutable std::unordered_map<PlxOID, Ref<T>> byId;
  mutable uint64_t indexedChanges = 0;
  mutable bool indexed = false;
  /// Whether the list held an id twice.
  mutable bool hasDuplicates = false;

  using AddBus = NotificationService<Ref<T>, AddContext>;
  using RemoveBus = NotificationService<Ref<T>>;
  using UpdateBus = NotificationService<Ref<T>, Ref<T>>;
  using FlagBus = NotificationService<Ref<T>, bool>;

  Ref<T> Remove(PlxOID id, bool notify, std::string_view collectionWord) {
    const auto held = GetDataObject(id);
    if (!held) {
      LogMiss(id, collectionWord);
      return nullptr;
    }
    OnRemoving(held, notify);
    IndexAgain();
    managedCollection.Remove(held);
    indexedChanges = managedCollection.Changes();
    byId.erase(held->oid);
    if (hasDuplicates) {
      if (const auto other = managedCollection.Find(HasId(held->oid))) byId[held->oid] = other;
    }
    if (notify) RemoveBus::Notify(Channel("RemoveObject"), held);
    return held;
  }
};

}  // namespace pelluna
