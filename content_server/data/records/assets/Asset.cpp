/*
 * Lists the assets of an object, copies an asset to another object and replicates one to another
 * database. An asset is spread over several rows: its own, a stored file, and a link to its
 * object. DuplicateAsset and Replicate create these in order of dependence, so that the keys they
 * refer to are known. Neither starts a transaction, so a caller who needs all or nothing must open
 * one on the handle passed in.
 */
#include "content_server/data/records/assets/Asset.h"

#include "content_server/data/records/assets/BlobStore.h"
#include "content_server/data/records/assets/ObjectAsset.h"
#include "content_server/data/records/objects/ObjectHistory.h"
#include "content_server/data/records/publishing/Schedule.h"
#include "content_server/data/records/publishing/WorkflowHistory.h"
#include "content_server/data/util/Util.h"

namespace pelluna::cms {
namespace {

// Gives the copy a stored-file row of its own. An asset without a stored file yields no id, and
// the copy then has none either.
std::optional<int64_t> DuplicateStoredFile(std::optional<int64_t> blobStoreId, Db& db) {
  BlobStore blob = BlobStore::GetBlobByID(blobStoreId, &db);
  if (blob.blobStoreId == 0) return std::nullopt;
  blob.createDate = Db::kDtSysDate;
  blob.Insert(&db);
  return blob.blobStoreId;
}

void AuditCloning(const Asset& copy, int64_t loginId, Db& db) {
  ObjectHistory entry;
  entry.objectId = copy.objectId;
  entry.objectTypeNumber = Util::GetObjectTypeNumber(copy.objectId);
  entry.loginId = loginId;
  entry.operation = Operations::Update;
  entry.assetOperation = "Add: by Cloning";
  // The copy still holds the original's stored name and path, so this is normally the original's
  // file name.
  entry.assetFileName = copy.FileName();
  entry.Insert(&db);
}

}  // namespace

const MemberList& Asset::Members() const {
  // The read-only members come from joined tables or are computed by the query in
  // GetAllAssetsByObjectId.
  static const MemberList members = WithId({
      Column<&Asset::assetId>("assetid"),
      Column<&Asset::assetTypeId>("assettypeid"),
      Column<&Asset::assetGroupId>("assetgroupid"),
      Column<&Asset::blobStoreId>("blobstoreid"),
      Column<&Asset::resName>("resname"),
      Column<&Asset::comments>("comments"),
      Column<&Asset::url>("url"),
      Column<&Asset::assetString>("assetstring"),
      Column<&Asset::langLocalePairId>("langlocalepairid"),
      Column<&Asset::isLangLocale>("islanglocale"),
      Column<&Asset::isApproved>("isapproved"),
      Column<&Asset::isDeleted>("isdeleted"),
      Column<&Asset::isCurrentVersion>("iscurrentversion"),
      Column<&Asset::createDate>("createdate"),
      ReadOnly<&Asset::objectId>("objectid"),
      ReadOnly<&Asset::extension>("extension"),
      ReadOnly<&Asset::storedFileName>("filename"),
      ReadOnly<&Asset::fsPath>("fspath"),
      ReadOnly<&Asset::isScheduled>("isscheduled"),
  });
  return members;
}

// The left joins keep assets that have no type or no stored file. An asset is left out when either
// it or its link is marked as deleted. Without orderByName the newest come first, and equal
// entries are ordered by descending id.
std::vector<Asset> Asset::GetAllAssetsByObjectId(int64_t objectId, bool orderByName, Db* db) {
  return GetMany<Asset>(
      {fmt::format(
           "select a.assetid, a.assettypeid, l.assetgroupid, a.blobstoreid, a.resname, a.comments, a.url, "
           "a.assetstring, "
           "a.langlocalepairid, a.islanglocale, a.isapproved, a.isdeleted, a.iscurrentversion, a.createdate, "
           "l.objectid, "
           "t.extension, b.filename, b.fspath, "
           "exists (select from cms.scheduledobjects s where s.objectid = a.assetid) as isscheduled "
           "from cms.objectassets l join cms.assets a using (assetid) left join cms.assettypes t using (assettypeid) "
           "left join cms.blobstore b using (blobstoreid) "
           "where l.objectid = @objectid and not l.isdeleted and not a.isdeleted order by {}, a.assetid desc",
           orderByName ? "b.filename" : "a.createdate desc"),
       {{"@objectid", objectId}}},
      db);
}

Asset Asset::DuplicateAsset(const Asset& original, int64_t newObjectId, int64_t loginId, Db& db) {
  Asset copy = original;
  // Cleared so that the test after the insert can tell whether a new key was received.
  copy.assetId = 0;
  copy.objectId = newObjectId;
  copy.blobStoreId = DuplicateStoredFile(original.blobStoreId, db);
  copy.isApproved = false;
  copy.createDate = Db::kDtSysDate;
  copy.Insert(&db);
  if (copy.assetId == 0) throw ContentError("Asset Insertion failed due to AssetId = 0");
  // The column filedata is not in the member list, so the insert does not carry it. The database
  // copies it directly, which needs the new row and its key.
  db.Update(
      "update cms.assets set filedata = (select filedata from cms.assets where assetid = @original) where assetid = "
      "@copy",
      {{"@original", original.assetId}, {"@copy", copy.assetId}});

  ObjectAsset link;
  link.objectId = newObjectId;
  link.assetId = copy.assetId;
  link.assetGroupId = copy.assetGroupId;
  link.Insert(&db);

  AuditCloning(copy, loginId, db);
  WorkflowHistory::CreateEntry(copy.assetId, std::nullopt, loginId, "", WorkflowStatus::None, db);
  Schedule::LinkToDefault(copy.assetId, kTypeNumber, loginId, db);
  return copy;
}

void Asset::Replicate(Db& source, Db& destination, int64_t loginId, ObjectAsset& link) {
  // The stored file goes first, then the asset that names it, then the link that names the asset.
  BlobStore::GetBlobByID(blobStoreId, &source).Replicate(destination);
  Replicate(destination);
  link.Replicate(destination);
  Schedule::LinkToDefault(assetId, kTypeNumber, loginId, destination);
}

std::string Asset::FileName() const {
  if (!storedFileName.IsEmpty()) return storedFileName;
  if (!fsPath.IsEmpty()) return fsPath;
  if (url.IsEmpty()) return fmt::format("{}.txt", assetId);
  // With the url "/media/clip.mp4" and the extension "mov" the segment is "clip.mp4" and the
  // result "clip.mov". Without a slash, rfind gives npos and adding 1 makes it 0, so the whole url
  // is the segment; without a dot, the whole segment is kept.
  const std::string_view segment = url.View().substr(url.View().rfind('/') + 1);
  return fmt::format("{}.{}", segment.substr(0, segment.rfind('.')), extension);
}

}  // namespace pelluna::cms
