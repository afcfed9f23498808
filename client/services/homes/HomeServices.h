#pragma once

#include "client/services/collection/ServiceCollectionManager.h"
#include "client/services/quests/IRuleInstanceService.h"
#include "protocol/model/items/PlxPlayerItem.h"

namespace pelluna {

struct PlxAddObjectNotifyRequest;
struct PlxChangeObjectNotifyRequest;
struct PlxChangeObjectParentNotifyRequest;
struct PlxDestroyObjectNotifyRequest;
class PlxInventoryPosition;
class PlxPlayerAvatar;
struct PlxRemoveObjectNotifyRequest;

/// The items placed in one property, its rooms included. The collection holds those that stand on the property itself;
/// an item on or in another is in that one's `attachedItems`. The session root keeps one for each property id.
class HomeServices : public ServiceCollectionManager<PlxPlayerItem>, public IRuleInstanceService {
 public:
  using Item = Ref<PlxPlayerItem>;

  /// The old parent and the new (none for the property itself), a snapshot from before, the item, what was dragged.
  Event<Item, Item, Item, Item, Weak<SceneObject>> OnParentUpdated;
  /// An item came from another collection: the item, and what was dragged.
  Event<Item, Weak<SceneObject>> OnParentChanged;
  // These carry the parent's id and the attachment.
  Event<PlxOID, Item> OnAttachmentAdded;
  Event<PlxOID, Item> OnAttachmentRemoved;
  Event<PlxOID, Item> OnAttachmentUpdated;

  /// Binds it and starts following the server's changes. Nothing is loaded yet.
  void Initialize(PlxOID ownerId, PlxOID playerMazeId);

  // These three ask the server while the collection is empty.
  Promise<Records> GetMazeItems();
  Promise<Records> GetItems();
  Promise<Records> GetRooms();
  Records GetMazeItemsImmediate() const { return GetManagedCollection(); }
  Records GetItemsImmediate() const;
  /// The items on which one of the pets sits or lies.
  Records GetAvatarParentItems(const List<Ref<PlxPlayerAvatar>>& pets) const;
  /// All but the given ones.
  Records GetAvailableItems(const Records& parented) const;

  // These two yield whether the server agreed.
  Promise<bool> PlaceItem(Item playerItem, int ordinal, Ref<PlxInventoryPosition> position);
  Promise<bool> RemoveItem(PlxOID playerItemId);
  /// Puts an item of the dock on a placed one, or moves one that is there already.
  Promise<Item> AttachItem(PlxOID parentId, Item playerItem, int ordinal, Ref<PlxInventoryPosition> position);
  /// Takes an attachment back to the dock.
  Promise<Item> DettachItem(Item playerItem);
  /// Sends the first of these in which the copy differs: its room, its state, its position or parent.
  Promise<Item> TryUpdateDataObject(Item item, Weak<SceneObject> transferred = nullptr) override;
  Promise<Item> TryTransferDataObject(Ref<Collection> source, Item item,
                                      Weak<SceneObject> transferred = nullptr) override;

  // These two change an item's attachments without asking the server.
  static void AttachDataObject(const Item& root, const Item& attachment);
  static Item DetachDataObject(const Item& root, PlxOID attachmentId);

  Promise<bool> GetObjectLockStatus(PlxOID objectId);
  Promise<AwardList> CommitRegisteredObject(PlxOID playerItemId, PlxOID itemId, PlxOID commitObjectId);
  /// Always asks for the details.
  Promise<List<Ref<RuleData>>> GetInstanceData(PlxOID instanceId, PlxOID templateId, PlxOID locationId,
                                               List<String> expressions, bool, std::optional<int> sourceType) override;
  /// Yields no awards for an item that is neither placed here nor attached to the given parent.
  Promise<AwardList> AddEvent(PlxOID playerItemId, PlxOID, String eventName, PlxOID parentItemId) override;

 private:
  using ServiceCollectionManager::Initialize;

  static Item AttachmentOf(const Item& parent, PlxOID id);
  /// Looks among the attachments too, at any depth.
  Item FindItem(PlxOID id) const;
  Promise<Item> ChangeRoom(Item item, Item held);
  Promise<Item> ChangeState(Item item);
  Promise<Item> ChangeParent(Item item, Weak<SceneObject> transferred);
  Promise<> MoveIn(Ref<Collection> source, Item item, Weak<SceneObject> transferred, Deferred<Item> caller);
  void ChangeParentDataObject(const Item& oldParent, const Item& newParent, const Item& item, const Item& placement,
                              const Weak<SceneObject>& transferred);
  void UpdateData(PlxOID parentId, const Item& oldData, const Item& newData);

  // In HomePushes.cpp.
  void ListenToPushes();
  bool IsHere(PlxOID parentId) const { return parentId == collectionId || GetDataObject(parentId); }
  Promise<> AddObjectNotify(Ref<PlxAddObjectNotifyRequest> push);
  void ChangeObjectNotify(Ref<PlxChangeObjectNotifyRequest> push);
  void RemoveObjectNotify(Ref<PlxRemoveObjectNotifyRequest> push);
  Promise<> DestroyObjectNotify(Ref<PlxDestroyObjectNotifyRequest> push);
  void ChangeObjectParentNotify(Ref<PlxChangeObjectParentNotifyRequest> push);
  /// From the property itself, or else from the placed item that holds it.
  void RemoveFrom(bool onProperty, PlxOID parentId, PlxOID id);
  void GiveToPet(PlxOID id, PlxOID petId, PlxOID ownerId);

  PlxOID playerId;
};

}  // namespace pelluna
