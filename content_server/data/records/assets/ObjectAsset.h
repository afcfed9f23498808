#pragma once

#include <optional>
#include <vector>

#include "content_server/data/records/DatabaseObject.h"

namespace pelluna::cms {

/// The link of an object to an asset.
class ObjectAsset : public DatabaseObject {
 public:
  ObjectAsset() : DatabaseObject("cms", "objectassets", "objectassetid") {}
  const MemberList& Members() const override;

  /// The links that are not deleted.
  static std::vector<ObjectAsset> GetByAssetId(int64_t assetId, Db* db = nullptr);

  /// Updates this link where it exists, or inserts it with its key.
  void Replicate(Db& db);

  int64_t objectId = 0;
  int64_t assetId = 0;
  std::optional<int64_t> assetGroupId;
  bool isDeleted = false;
};

}  // namespace pelluna::cms
