/*
 * Makes a new object from an existing one: Copy fills a record in memory, and Clone checks it,
 * inserts it and then adds mappings and, if asked, assets. Problems go into the caller's list, and
 * nothing is written until that list is found empty.
 */
#include "content_server/data/records/assets/Asset.h"
#include "content_server/data/records/objects/ObjectInfo.h"
#include "core/text/Text.h"
#include "core/time/Clock.h"

namespace pelluna::cms {

// Whatever is not assigned here keeps the default of a new record, including the object's id,
// approval and schedules.
ObjectInfo ObjectInfo::Copy(const String& newName, int64_t loginId) const {
  ObjectInfo copy;
  copy.name = newName;
  copy.createDate = copy.modifiedOn = Clock::Now();
  copy.modifiedBy = loginId;
  copy.description = description;
  copy.isActive = isActive;
  copy.tags = tags;
  copy.objectTypeId = objectTypeId;
  copy.objectTypeName = objectTypeName;
  copy.objectTypeNumber = objectTypeNumber;
  copy.origModifiedBy = origModifiedBy;
  copy.origModifiedOnDate = origModifiedOnDate;
  copy.sqlSchemaName = sqlSchemaName;
  copy.sqlTableName = sqlTableName;
  copy.sqlIdColumnName = sqlIdColumnName;
  copy.properties = properties;
  return copy;
}

std::optional<ObjectInfo> ObjectInfo::Clone(int64_t originalObjectId, bool cloneAssets, int64_t loginId,
                                            const String& comments, std::vector<std::string>& errors, Db& db) {
  const ObjectInfo original = Load(originalObjectId);
  if (original.objectId == 0) return std::nullopt;

  ObjectInfo copy = original.Copy("Copy of " + original.name, loginId);
  for (std::string& problem : copy.ValidateProperties(false)) errors.push_back(std::move(problem));
  // Entries that were in the list before the call stop the clone as well.
  if (!errors.empty()) return std::nullopt;

  // The insert comes first because the mappings and assets are attached to the copy's own id.
  copy.Insert(copy.objectTypeId, loginId, Text::Trim(comments), &db);
  copy.CreateMappingsForCopy(originalObjectId, db);
  if (cloneAssets) {
    for (const Asset& asset : Asset::GetAllAssetsByObjectId(originalObjectId, false))
      Asset::DuplicateAsset(asset, copy.objectId, loginId, db);
  }
  return copy;
}

void ObjectInfo::CreateMappingsForCopy(int64_t originalObjectId, Db& db) const {
  for (const ObjectMapping& mapping : ObjectMapping::GetByObjectTypeId(objectTypeId)) {
    mapping.CloneObjectMappingList(*this, mapping.GetSelectedCandidates(originalObjectId), db);
  }
}

}  // namespace pelluna::cms
