/*
 * Lists the kinds of asset that an object type allows and answers whether one is among them. With
 * a database handle, the list is read once and then served from that handle's cache; without one,
 * each call queries again.
 */
#include "content_server/data/records/assets/ObjectTypeAsset.h"

#include "content_server/data/util/FindFirst.h"

namespace pelluna::cms {

const MemberList& ObjectTypeAsset::Members() const {
  static const MemberList members = WithId({
      Column<&ObjectTypeAsset::objectTypeAssetId>("objecttypeassetid"),
      Column<&ObjectTypeAsset::objectTypeId>("objecttypeid"),
      Column<&ObjectTypeAsset::assetTypeId>("assettypeid"),
      Column<&ObjectTypeAsset::isRequired>("isrequired"),
      Column<&ObjectTypeAsset::ordinal>("ordinal"),
      ReadOnly<&ObjectTypeAsset::mapName>("mapname"),
  });
  return members;
}

std::vector<ObjectTypeAsset> ObjectTypeAsset::GetObjectTypeAssetByObjectTypeId(int64_t objectTypeId, Db* db) {
  using Kinds = std::vector<ObjectTypeAsset>;
  // any_cast gives null for a missing entry and for one of another type, so both count as a miss
  // and lead to the query.
  if (const Kinds* known = db ? std::any_cast<Kinds>(db->GetCache().GetObject(objectTypeId)) : nullptr) return *known;

  // A kind without an objectinfo row stays in the list, because null is not true, while one marked
  // as deleted drops out.
  Kinds kinds = GetMany<ObjectTypeAsset>(
      {"select k.*, t.name as mapname from cms.objecttypeassets k join cms.assettypes t using (assettypeid) "
       "left join cms.objectinfo o on o.objectid = k.objecttypeassetid "
       "where k.objecttypeid = @objecttypeid and o.isdeleted is not true order by k.ordinal, k.objecttypeassetid",
       {{"@objecttypeid", objectTypeId}}},
      db);
  if (db) db->GetCache().SetObject(objectTypeId, kinds);
  return kinds;
}

bool ObjectTypeAsset::Exists(int64_t assetTypeId, int64_t objectTypeId) {
  const auto kinds = GetObjectTypeAssetByObjectTypeId(objectTypeId);
  return FindFirst(kinds, [&](const ObjectTypeAsset& kind) { return kind.assetTypeId == assetTypeId; }) != nullptr;
}

}  // namespace pelluna::cms
