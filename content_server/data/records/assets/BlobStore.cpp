/*
 * Reads one blob record at a time and writes it back under its own key, with key 0 standing for a
 * record that was not found.
 */
#include "content_server/data/records/assets/BlobStore.h"

namespace pelluna::cms {

const MemberList& BlobStore::Members() const {
  static const MemberList members = WithId({
      Column<&BlobStore::blobStoreId>("blobstoreid"),
      Column<&BlobStore::fsPath>("fspath"),
      Column<&BlobStore::fileName>("filename"),
      Column<&BlobStore::fileSize>("filesize"),
      Column<&BlobStore::createDate>("createdate"),
  });
  return members;
}

BlobStore BlobStore::GetBlobByID(std::optional<int64_t> blobStoreId, Db* db) {
  BlobStore blob;
  if (blobStoreId) blob.GetFirst({"select * from cms.blobstore where blobstoreid = @id", {{"@id", blobStoreId}}}, db);
  return blob;
}

void BlobStore::Replicate(Db& db) {
  // Key 0 is what GetBlobByID leaves on a miss, and it must not become a row.
  if (blobStoreId != 0) UpdateOrInsert(db);
}

}  // namespace pelluna::cms
