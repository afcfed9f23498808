#pragma once

#include "core/async/Promise.h"
#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxOIDBooleanPair;
class SceneObject;

/// What the adder of a record tells the collection's listeners about it: an id, an object, or nothing.
struct AddContext {
  AddContext() = default;
  AddContext(std::nullptr_t) {}
  AddContext(PlxOID id) : id(id) {}
  template <class T>
  AddContext(const Ref<T>& object) : object(object.Object()) {}

  bool IsNone() const { return !id && !object; }

  PlxOID id;
  Ref<Counted> object;
};

struct CombineOptions {
  bool keep = false;
  bool useTokens = false;
};

/// A list of server records, keyed by object id, that keeps itself in step with the server. Records hold these and the
/// client's services implement them. A collection refuses what it does not support with NotImplementedError.
template <class T>
class ICollectionManager {
 public:
  using Records = List<Ref<T>>;
  using AddListener = CallbackDelegate<Ref<T>, AddContext>;
  using RemoveListener = CallbackDelegate<Ref<T>>;
  /// Gets a snapshot of the old values, and the live record.
  using UpdateListener = CallbackDelegate<Ref<T>, Ref<T>>;
  /// Gets true when the record came and false when it went.
  using TransferListener = CallbackDelegate<Ref<T>, bool>;
  /// Gets the record and whether the home should follow.
  using CurrentListener = CallbackDelegate<Ref<T>, bool>;
  using InitializationListener = CallbackDelegate<bool>;

  virtual ~ICollectionManager() = default;

  // These bind the collection to its owner and load it from the server.
  virtual Promise<> SetCollectionId(PlxOID id) = 0;
  virtual Promise<> SetCollectionId(PlxOID id, int ordinal) = 0;
  virtual Promise<> SetCollectionId(PlxOID id, PlxOID parentId) = 0;
  virtual Promise<> SetCollectionId(PlxOID id, PlxOID parentId, int ordinal) = 0;
  virtual Promise<> SetCollectionId(String kind) = 0;
  // These bind it to records that the owner has already. The list itself becomes the collection.
  virtual void SetCollectionId(PlxOID id, Records stateZero) = 0;
  virtual void SetCollectionId(PlxOID id, PlxOID parentId, Records stateZero) = 0;

  virtual PlxOID CollectionId() const = 0;
  virtual bool IsInitialized() const = 0;
  /// A copy of the list once it is there. Callers share a load that is under way, and one that failed is tried again.
  virtual Promise<Records> WhenLoaded() = 0;
  virtual void Cleanup() = 0;

  /// A new list of the same records.
  virtual Records GetManagedCollection() const = 0;
  virtual Ref<T> GetDataObject(PlxOID id) const = 0;
  /// -1 for an unknown id.
  virtual int GetDataObjectIndex(PlxOID id) const = 0;
  virtual int GetDataObjectCount() const = 0;
  virtual int GetUniqueCount() const = 0;

  /// Fetches the record unless it is held in that version; -1 takes any.
  virtual Promise<Ref<T>> TryGetDataObject(PlxOID id, int64_t version = -1) = 0;
  virtual Promise<Ref<T>> TryCreateDataObject() = 0;
  virtual Promise<bool> TryAddDataObject(Ref<T> record, int64_t ordinal = 0) = 0;
  virtual Promise<bool> TryReplaceDataObjects(Records oldList, Records newList) = 0;
  virtual Promise<bool> TryRemoveDataObject(Ref<T> record) = 0;
  /// `record` is a copy with the wanted values. `transferred` is what the player dragged, if anything.
  virtual Promise<Ref<T>> TryUpdateDataObject(Ref<T> record, Weak<SceneObject> transferred = nullptr) = 0;
  virtual Promise<> TryUpdateCollection(List<Ref<PlxOIDBooleanPair>> updateList) = 0;
  virtual Promise<Ref<T>> TrySetCurrentDataObject(Ref<T> record) = 0;
  virtual Promise<Ref<T>> TryTransferDataObject(Ref<ICollectionManager> source, Ref<T> record,
                                                Weak<SceneObject> transferred = nullptr) = 0;
  virtual Promise<Ref<T>> TryCombineDataObjects(Ref<T> first, Ref<T> second, Ref<T> third, CombineOptions options) = 0;

  /// Moves the source's own record object here and gives it the new values, without asking the server. None when the
  /// source does not hold it.
  virtual Ref<T> TransferDataObject(Ref<ICollectionManager> source, Ref<T> newRecord) = 0;
  /// Takes a record out without asking the server. None when it is not held.
  virtual Ref<T> RemoveDataObject(PlxOID id, bool notify = true) = 0;

  // Subscribe after binding: the channels are named after the collection id.
  virtual void SubscribeToAdds(const AddListener& listener) = 0;
  virtual void SubscribeToRemoves(const RemoveListener& listener) = 0;
  virtual void SubscribeToUpdates(const UpdateListener& listener) = 0;
  virtual void SubscribeToTransfers(const TransferListener& listener) = 0;
  virtual void SubscribeToCurrentObjectChange(const CurrentListener& listener) = 0;
  virtual void SubscribeToCollectionInitialization(const InitializationListener& listener) = 0;
  virtual void UnSubscribeToAdds(const AddListener& listener) = 0;
  virtual void UnSubscribeToRemoves(const RemoveListener& listener) = 0;
  virtual void UnSubscribeToUpdates(const UpdateListener& listener) = 0;
  virtual void UnSubscribeToTransfers(const TransferListener& listener) = 0;
  virtual void UnSubscribeToCurrentObjectChange(const CurrentListener& listener) = 0;
  virtual void UnSubscribeToCollectionInitialization(const InitializationListener& listener) = 0;
};

}  // namespace pelluna
