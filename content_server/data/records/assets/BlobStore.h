#pragma once

#include <optional>

#include "content_server/data/records/DatabaseObject.h"

namespace pelluna::cms {

/// Where an asset's file is stored.
class BlobStore : public DatabaseObject {
 public:
  BlobStore() : DatabaseObject("cms", "blobstore", "blobstoreid") {}
  const MemberList& Members() const override;

  /// An empty record when no id is given or no row has it.
  static BlobStore GetBlobByID(std::optional<int64_t> blobStoreId, Db* db = nullptr);

  /// Writes the row with its key. An empty record writes nothing.
  void Replicate(Db& db);

  int64_t blobStoreId = 0;
  String fsPath;
  String fileName;
  int64_t fileSize = 0;
  DateTime createDate = Db::kDtSysDate;
};

}  // namespace pelluna::cms
