/*
 * Copies one object from a source database to a destination, then makes the destination match it.
 * Run saves the row, the property values and the mapped links, reads the result back as a replica,
 * and compares the two to find what must be added or removed. Mapped links are matched by name and
 * the other records by id, so ids must agree in both databases.
 */
#include "content_server/data/records/assets/Asset.h"
#include "content_server/data/records/assets/BlobStore.h"
#include "content_server/data/records/assets/ObjectAsset.h"
#include "content_server/data/records/objects/ObjectInfo.h"
#include "content_server/data/util/FindFirst.h"

namespace pelluna::cms {
namespace {

/// The first of the items that has the same value in a field as the model, or null.
template <typename Items, typename Item, typename Field>
auto* WithSame(Items& items, Field Item::* field, const Item& model) {
  return FindFirst(items, [&](const Item& item) { return item.*field == model.*field; });
}

/// Links that could not be read would be taken for links that have been removed.
void RequireAllLinks(const ObjectInfo& object) {
  for (const ObjectMapping& mapping : object.mappedObjects) {
    if (mapping.isPartlyRead) {
      throw ContentError(
          fmt::format("The object cannot be replicated because its {} links could not be read.", mapping.displayName));
    }
  }
}

/// One object's way from one database to another.
class Replication {
 public:
  Replication(ObjectInfo& object, Db& source, Db& destination)
      : object(object), source(source), destination(destination) {}

  // Both checks come before the first write, so an object that was read incompletely changes
  // nothing. No transaction is opened here; whether earlier writes survive a later throw depends
  // on the destination handle.
  void Run() {
    ObjectProperty::RequireFullyRead(object.properties);
    RequireAllLinks(object);
    CopyRow();
    CopyValues();
    for (const ObjectMapping& mapping : object.mappedObjects) {
      mapping.SaveObjectMappingList(object, mapping.mappedObjectList, object.modifiedBy, destination, true);
    }

    std::optional<ObjectInfo> replica = ObjectInfo::GetFullObject(object.objectId, &destination, false);
    if (!replica || replica->objectId == 0)
      throw ContentError(fmt::format("The destination has no object type {}.", object.objectTypeName));
    // A link missing from the replica's list would go unnoticed by RemoveStaleLinks and stay in
    // the destination.
    RequireAllLinks(*replica);
    for (const ObjectMapping& mapping : replica->mappedObjects) RemoveStaleLinks(mapping);
    MatchSchedules(*replica);
    RequireAssetKinds(*replica);
    MatchAssets();
  }

 private:
  void CopyRow() {
    // By object id: over there the row's key might belong to another object.
    const Condition sameObject("objectid = @replicated", {{"@replicated", object.objectId}});
    // Update returns the number of rows changed; 0 means that the destination lacks the object,
    // which is then inserted under its existing id.
    if (destination.Update(object, sameObject, BlobData::NoBlobs) == 0) object.Insert(destination, true);
  }

  void CopyValues() {
    if (ObjectProperty::Exists(object, &destination)) {
      ObjectProperty::UpdateValues(object.properties, object.objectId, object.objectTypeId, destination);
    } else {
      ObjectProperty::InsertValues(object.properties, object.objectTypeId, destination, object.objectId);
    }
  }

  // With links A and B in the source and A, B and C in the replica, C is deleted. A mapping that
  // the source object lacks loses its whole list.
  void RemoveStaleLinks(const ObjectMapping& replicated) {
    const ObjectMapping* original = WithSame(object.mappedObjects, &ObjectMapping::objectMappingId, replicated);
    if (!original) return replicated.DeleteObjectMappingList(object.objectId, destination);
    for (const MappedObjects& link : replicated.mappedObjectList) {
      if (!WithSame(original->mappedObjectList, &MappedObjects::name, link))
        replicated.DeleteObjectMappingItem(object.objectId, link, destination);
    }
  }

  // With links 1 and 2 in the source and 2 and 3 in the replica, 1 is inserted with its key, 2 is
  // left alone and 3 is deleted.
  void MatchSchedules(ObjectInfo& replica) {
    for (ScheduledObjects& link : object.schedules) {
      if (!WithSame(replica.schedules, &ScheduledObjects::scheduledObjectId, link)) link.Insert(destination, true);
    }
    for (ScheduledObjects& link : replica.schedules) {
      if (!WithSame(object.schedules, &ScheduledObjects::scheduledObjectId, link)) link.Delete(&destination);
    }
  }

  // Associations are required, not copied. Checking them before MatchAssets stops the run before
  // any asset is written.
  void RequireAssetKinds(const ObjectInfo& replica) const {
    for (const ObjectTypeAsset& kind : object.assetTypes) {
      if (!WithSame(replica.assetTypes, &ObjectTypeAsset::objectTypeAssetId, kind)) {
        throw ContentError(fmt::format("Missing object asset association for: {}", kind.mapName));
      }
    }
  }

  void MatchAssets() {
    std::vector<Asset> originals = Asset::GetAllAssetsByObjectId(object.objectId, false, &source);
    std::vector<Asset> replicas = Asset::GetAllAssetsByObjectId(object.objectId, false, &destination);
    for (Asset& asset : originals) {
      const Asset* replica = WithSame(replicas, &Asset::assetId, asset);
      if (replica) {
        UpdateAsset(asset, *replica);
      } else {
        AddAsset(asset);
      }
      // Schedule links are copied when the asset is scheduled in the source but its replica is
      // absent or unscheduled. If both are scheduled, the destination's links stay as they are.
      if (asset.isScheduled && !(replica && replica->isScheduled)) {
        for (ScheduledObjects& link : ScheduledObjects::GetSchedulesByObjectId(asset.assetId, &source))
          link.Replicate(destination);
      }
    }
    for (Asset& replica : replicas) {
      if (!WithSame(originals, &Asset::assetId, replica)) RemoveAsset(replica);
    }
  }

  void UpdateAsset(Asset& asset, const Asset& replica) {
    const bool hasNewFile = asset.blobStoreId != replica.blobStoreId;
    // The file goes first, because the asset's row refers to it by blobStoreId.
    if (hasNewFile) BlobStore::GetBlobByID(asset.blobStoreId, &source).Replicate(destination);
    if (hasNewFile || asset.resName != replica.resName || asset.isApproved != replica.isApproved)
      asset.Replicate(destination);
    if (asset.assetGroupId != replica.assetGroupId)
      OwnLink(ObjectAsset::GetByAssetId(asset.assetId, &source)).Replicate(destination);
  }

  // An asset outside the object's list may still exist in the destination, deleted or linked
  // elsewhere. If assetTypeId is still 0 after Get, no row was found and the asset is copied in
  // full together with its link.
  void AddAsset(Asset& asset) {
    Asset probe;
    probe.assetId = asset.assetId;
    probe.Get(&destination);
    ObjectAsset link = OwnLink(ObjectAsset::GetByAssetId(asset.assetId, &source));
    if (probe.assetTypeId == 0) return asset.Replicate(source, destination, object.origModifiedBy, link);

    link.Replicate(destination);
    // It was deleted along with its last link, and is now in use again.
    if (probe.isDeleted) asset.Replicate(destination);
  }

  void RemoveAsset(Asset& replica) {
    // Read before the link is marked as deleted, so the list still includes it. One entry means
    // that no other link remains and the asset goes too; with two, the asset stays.
    const std::vector<ObjectAsset> links = ObjectAsset::GetByAssetId(replica.assetId, &destination);
    ObjectAsset link = OwnLink(links);
    link.isDeleted = true;
    link.Update(&destination);
    if (links.size() > 1) return;
    replica.isDeleted = true;
    replica.isCurrentVersion = false;
    replica.Update(&destination);
  }

  ObjectAsset OwnLink(const std::vector<ObjectAsset>& links) const {
    if (const auto* own = FindFirst(links, [&](const ObjectAsset& link) { return link.objectId == object.objectId; }))
      return *own;
    throw ContentError("The object's assets changed while it was being replicated.");
  }

  ObjectInfo& object;
  Db& source;
  Db& destination;
};

}  // namespace

std::optional<ObjectInfo> ObjectInfo::Replicate(int64_t objectId, Db& source, Db& destination) {
  std::optional<ObjectInfo> object = GetFullObject(objectId, &source, false);
  if (!object || object->objectId == 0) return std::nullopt;
  object->Replicate(source, destination);
  return object;
}

void ObjectInfo::Replicate(Db& source, Db& destination) { Replication(*this, source, destination).Run(); }

}  // namespace pelluna::cms
