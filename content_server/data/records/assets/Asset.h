#pragma once

#include <optional>
#include <vector>

#include "content_server/data/records/DatabaseObject.h"

namespace pelluna::cms {

class ObjectAsset;

/// A picture, model or other file that objects use. The record leaves the file's data in the database.
class Asset : public DatabaseObject {
 public:
  static constexpr int kTypeNumber = 2;

  Asset() : DatabaseObject("cms", "assets", "assetid") {}
  const MemberList& Members() const override;

  /// By stored file name, or else newest first.
  static std::vector<Asset> GetAllAssetsByObjectId(int64_t objectId, bool orderByName, Db* db = nullptr);
  /// Gives another object a copy of the asset, which shares its file and starts the workflow afresh.
  static Asset DuplicateAsset(const Asset& original, int64_t newObjectId, int64_t loginId, Db& db);

  /// Updates the asset's row, or inserts it with its key.
  void Replicate(Db& db) { UpdateOrInsert(db); }
  /// For an asset that the destination lacks: also its stored file, the link and the default schedule.
  void Replicate(Db& source, Db& destination, int64_t loginId, ObjectAsset& link);

  std::string FileName() const;

  int64_t assetId = 0;
  int64_t assetTypeId = 0;
  std::optional<int64_t> assetGroupId;
  std::optional<int64_t> blobStoreId;
  String resName;
  String comments;
  String url;
  String assetString;
  int64_t langLocalePairId = 0;
  bool isLangLocale = false;
  bool isApproved = false;
  bool isDeleted = false;
  bool isCurrentVersion = true;
  DateTime createDate = Db::kDtSysDate;

  // Filled by the listing, which also gives the group of the object's link.
  int64_t objectId = 0;
  String extension;
  String storedFileName;
  String fsPath;
  bool isScheduled = false;
};

}  // namespace pelluna::cms
