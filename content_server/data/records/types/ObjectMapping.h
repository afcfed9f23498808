#pragma once

#include <functional>
#include <vector>

#include "content_server/data/records/types/MappedObjects.h"

namespace pelluna::cms {

class ObjectInfo;

/// A many-to-many relation from the objects of one type, the owners, to those of another.
/// The definitions are read once; callers get copies.
class ObjectMapping : public DatabaseObject {
 public:
  using Links = std::vector<MappedObjects>;

  ObjectMapping() : DatabaseObject("cms", "objectmappings", "objectmappingid") {}
  const MemberList& Members() const override;

  // Definitions, in ordinal order.
  static std::vector<ObjectMapping> GetObjectMappingsTable(const std::function<bool(const ObjectMapping&)>& test);
  static std::vector<ObjectMapping> GetByObjectTypeId(int64_t objectTypeId);
  static std::vector<ObjectMapping> GetByMappedObjectTypeId(int64_t objectTypeId);
  static bool HasObjectMapping(int64_t objectTypeId) { return !GetByObjectTypeId(objectTypeId).empty(); }
  /// The definition alone, without links.
  ObjectMapping Copy() const;

  // These two log a failure, and return what they had read until then.
  /// The owner's links, one for each linked object.
  Links GetObjectMappings(int64_t ownerId, Db* db = nullptr) const;
  /// Every object that could be linked, and whether it is.
  Links GetAllObjectMappingsList(int64_t ownerId, Db* db = nullptr) const;

  /// The candidates that are linked. Throws when they cannot be read.
  Links GetSelectedCandidates(int64_t ownerId) const;
  /// Fills `mappedObjectList` with the owner's links. A failure is logged and sets `isPartlyRead`.
  void LoadLinks(int64_t ownerId, Db& db);

  /// Adds the link, or updates its values. A forced save keeps the link's key and leaves no history entry.
  void SaveObjectMapping(const ObjectInfo& owner, const MappedObjects& link, int64_t loginId, Db& db,
                         bool forcedInsert) const;
  /// Saves the link and moves the owner to the release, in one transaction. False after a failure, which is logged.
  bool SaveObjectMapping(int64_t ownerId, float releaseNumber, const MappedObjects& link, int64_t loginId) const;
  /// Adds a link with the mapping's default values: by the first form on a handle, by the second without one.
  /// False also when the owner's type has no such mapping.
  static bool SaveObjectMapping(int64_t mappingId, const ObjectInfo& owner, float releaseNumber, int64_t linkedId,
                                int64_t loginId, Db* db);
  void SaveObjectMappingList(const ObjectInfo& owner, const Links& links, int64_t loginId, Db& db,
                             bool forcedInsert) const;
  /// Inserts the links for an owner that has none yet, without history.
  void CloneObjectMappingList(const ObjectInfo& owner, const Links& links, Db& db) const;

  void DeleteObjectMappingList(int64_t ownerId, Db& db) const;
  /// Where links have a yes/no value, the link must carry it, and only rows with that value go.
  void DeleteObjectMappingItem(int64_t ownerId, const MappedObjects& link, Db& db) const;

  /// The owners that are linked to the object with that decimal id.
  std::vector<Identity> SearchByMapping(std::string_view linkedId) const;
  /// Runs a count query, written by the program, with the id in the place of its "{0}".
  static int32_t GetCount(std::string_view query, int64_t objectId);

  int64_t objectMappingId = 0;
  int64_t objectTypeId = 0;
  int64_t mappedObjectTypeId = 0;
  String displayName;
  String description;
  /// Its place among the type's mappings, and the ordinal of a new link.
  int32_t ordinal = 0;
  /// The values of a new link.
  int32_t minVal = 0;
  int32_t maxVal = 0;

  /// The link table, its key (which is its first column), and the columns of the owner and the linked object.
  String mappingTable;
  String mappingTablePrimaryKey;
  String objectTypeColumn;
  String mappedObjectTypeColumn;
  /// The candidate query, with "{0}" for the owner's id.
  String sqlSelection;

  /// The columns of a link's values, each empty where links have no such value.
  String minColumn;
  String maxColumn;
  String ordinalColumn;
  String boolColumn;
  /// Their labels.
  String minColumnName;
  String maxColumnName;
  String ordinalColumnName;
  String boolColumnName;
  DateTime createDate;

  /// One owner's links.
  Links mappedObjectList;
  /// Reading them failed, so some may be missing.
  bool isPartlyRead = false;
};

}  // namespace pelluna::cms
