#pragma once

#include <vector>

#include "content_server/data/records/DatabaseObject.h"

namespace pelluna::cms {

/// A kind of asset that the objects of a type can have. It is edited as a content object itself.
class ObjectTypeAsset : public DatabaseObject {
 public:
  ObjectTypeAsset() : DatabaseObject("cms", "objecttypeassets", "objecttypeassetid") {}
  const MemberList& Members() const override;

  /// A handle that is passed in remembers the answer.
  static std::vector<ObjectTypeAsset> GetObjectTypeAssetByObjectTypeId(int64_t objectTypeId, Db* db = nullptr);
  static bool Exists(int64_t assetTypeId, int64_t objectTypeId);

  int64_t objectTypeAssetId = 0;
  int64_t objectTypeId = 0;
  int64_t assetTypeId = 0;
  bool isRequired = false;
  int32_t ordinal = 0;
  /// The asset type's name.
  String mapName;
};

}  // namespace pelluna::cms
