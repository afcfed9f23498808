/*
 * Lists an asset's undeleted links, and carries a link into another database while keeping its
 * key.
 */
#include "content_server/data/records/assets/ObjectAsset.h"

namespace pelluna::cms {

const MemberList& ObjectAsset::Members() const {
  static const MemberList members = WithId({
      Column<&ObjectAsset::objectId>("objectid"),
      Column<&ObjectAsset::assetId>("assetid"),
      Column<&ObjectAsset::assetGroupId>("assetgroupid"),
      Column<&ObjectAsset::isDeleted>("isdeleted"),
  });
  return members;
}

std::vector<ObjectAsset> ObjectAsset::GetByAssetId(int64_t assetId, Db* db) {
  return GetMany<ObjectAsset>(
      {"select * from cms.objectassets where assetid = @assetid and not isdeleted order by objectassetid",
       {{"@assetid", assetId}}},
      db);
}

void ObjectAsset::Replicate(Db& db) {
  // Not by the key alone: over there it might belong to another link.
  const Condition sameLink("objectassetid = @key and objectid = @objectid and assetid = @assetid", {{"@key", id}});
  // A count of 0 means that no row has all three ids, so the link is inserted. Where one has them,
  // only its other columns, such as the deleted mark, can change.
  if (db.Update(*this, sameLink, BlobData::NoBlobs) == 0) Insert(db, true);
}

}  // namespace pelluna::cms
