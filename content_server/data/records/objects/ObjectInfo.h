#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content_server/data/records/DatabaseObject.h"
#include "content_server/data/records/assets/ObjectTypeAsset.h"
#include "content_server/data/records/publishing/ScheduledObjects.h"
#include "content_server/data/records/types/ObjectMapping.h"
#include "content_server/data/records/types/ObjectProperty.h"

namespace pelluna::cms {

class Asset;
class ObjectInfo;
class User;

using Objects = std::vector<ObjectInfo>;

enum class SearchColumns { All = 0, Name = 1, Description = 2, Tags = 3 };

/// What an editor asked the search box.
struct ObjectSearch {
  /// A number finds the object with that id, too.
  std::string text;
  /// At least one.
  std::vector<int> typeNumbers;
  SearchColumns column = SearchColumns::All;
  /// Any of the words, rather than the text as it stands.
  bool isFullText = false;
  /// Only objects that are on a schedule.
  bool isScheduleSearch = false;
  /// Empty for every release.
  std::string releaseNumber = {};
};

/// The states that a list is to show. An object is listed when its deleted flag is as `deleted` says, or when one of
/// the four states is as its own flag says: the object is in that state and the flag is ticked, or it is not and the
/// flag is clear. So with `deleted` clear every object that is not deleted is listed, and with all four clear every
/// object is.
struct StateFilter {
  bool activeAndApproved = false;
  bool approvedOnly = false;
  bool activeOnly = false;
  bool notActiveNotApproved = false;
  bool deleted = false;
};

/// A piece of game content: its row in cms.objectinfo, and the property values in its type's own tables.
/// No operation that is given a handle begins a transaction or rolls back: that is up to the caller.
class ObjectInfo : public DatabaseObject {
 public:
  ObjectInfo() : DatabaseObject("cms", "objectinfo", "objectinfoid") {}
  /// A new object of a type, with its properties still empty.
  explicit ObjectInfo(int64_t typeId);
  const MemberList& Members() const override;

  using DatabaseObject::Delete;
  using DatabaseObject::Get;
  using DatabaseObject::Insert;
  using DatabaseObject::Update;

  // Loading and saving (ObjectInfo.cpp)

  void PopulateObjectTypeFields(int64_t typeId);
  /// Reads the row, the property values and the schedule links. When there is no such object, `objectId` is 0.
  void Get(int64_t wantedId, Db* db, bool populateOptions);
  /// A new record filled by Get, without options.
  static ObjectInfo Load(int64_t objectId, Db* db = nullptr);
  /// Also the links and the asset kinds. Nothing for an id of no known type.
  static std::optional<ObjectInfo> GetFullObject(int64_t objectId, Db* db, bool populateOptions);
  static bool Exists(int64_t objectId, Db* db, bool allowDeleted);

  /// Writes the values, the row, the first workflow step, a history entry and the default schedule.
  void Insert(int64_t typeId, int64_t loginId, const String& comment, Db* db);
  void InsertDefaultSchedule(int64_t loginId, Db* db) const;
  /// Validates and saves. Throws when somebody else has saved since this record was read. Set `modifiedOn` first.
  void Update(int64_t typeId, int64_t loginId, const String& comment, Db* db);
  /// Marks the object as deleted; its rows stay.
  bool Delete(int64_t loginId, const String& comment, std::string& errorDescription);

  // All or nothing. After a failure the result is empty and the records are as they were.
  /// Returns the new object ids.
  static std::vector<int64_t> Insert(Objects& objects, int64_t loginId, const String& comment,
                                     std::string& errorDescription);
  /// Returns the new stamps by object id.
  static std::map<int64_t, int64_t> Update(Objects& objects, int64_t loginId, const String& comment,
                                           std::string& errorDescription);

  /// The concurrency stamp as editors carry it: ticks since 1970.
  int64_t OrigModifiedOn() const { return (origModifiedOnDate - DateTime::UnixEpoch()).Ticks(); }
  void SetOrigModifiedOn(int64_t ticks) { origModifiedOnDate = DateTime::UnixEpoch().AddTicks(ticks); }

  /// The first property that is kept in that column, or null.
  ObjectProperty* FindProperty(std::string_view sqlColumn);
  const ObjectProperty* FindProperty(std::string_view sqlColumn) const;

  // Ids (ObjectIds.cpp)

  /// The id by which the game knows the object, as text for editors.
  static std::string GetOID(int64_t objectId);
  static int64_t GetIDFromOid(int64_t oid);
  /// 0 for an id of no known type.
  static int64_t GetObjectTypeIdByObjectId(int64_t objectId);
  /// As the object's row has it.
  static int GetObjectTypeNumber(int64_t objectId);

  // Validation (ObjectValidation.cpp)

  /// What is wrong with the name and the values, in texts for the editor.
  std::vector<std::string> ValidateProperties(bool isUpdate) const;
  /// Whether another object of the type has the name, in any letter case. Deleted ones do not count.
  bool NameExists(std::string_view objectName, int typeNumber) const;
  /// A record with nothing but that other object's id, or 0.
  static ObjectInfo GetByName(std::string_view objectName, int typeNumber, int64_t excludeObjectId);

  // Lists and searches (ObjectListing.cpp)

  /// One page, counted from 0. Filter and order may come from an editor: see ObjectFilter.h. The records carry only
  /// their ids unless `fullObjects` is set, and then an object of no known type leaves a gap.
  static std::vector<std::optional<ObjectInfo>> GetAllObjects(int pageNo, int pageSize, bool fullObjects,
                                                              bool populateProperties, std::string_view filter,
                                                              std::string_view sortOrder, Db* db);
  static Objects GetSearchedObjects(const ObjectSearch& search);
  static Objects GetObjectInfoByObjectType(int typeNumber);
  static Objects GetNoDeletedObjectsByObjectType(int64_t typeId);
  static Objects GetActiveList(int typeNumber);
  static Objects GetListByState(int typeNumber, const StateFilter& states);
  static Objects GetObjectsByAssetId(int64_t assetId);
  /// The object, once for every row of that table of schema cms which holds its id in that column.
  static Objects GetLinkedObjectByObjectId(int64_t objectId, std::string_view table, std::string_view column);
  /// The object's row alone; an empty record when there is none.
  static ObjectInfo GetObjectTypeId(int typeNumber, int64_t objectId);
  /// The earliest start among the schedules of the objects that use an asset.
  static DateTime GetScheduleByObjectId(int64_t assetId);
  /// Loads what ObjectProperty::SearchByProperty finds.
  static Objects SearchByObjectProperty(bool asParent, const ObjectProperty& property, std::string_view value, Db* db,
                                        std::string_view propertyValue, bool exactMatch);
  static Objects SearchByMapping(const ObjectMapping& mapping, std::string_view linkedId);

  // Copies (ObjectCloning.cpp, ObjectReplication.cpp)

  /// An unsaved, unapproved object with the same description and values.
  ObjectInfo Copy(const String& newName, int64_t loginId) const;
  /// Inserts a copy with the same links. Nothing when the original is missing, or `errors` is not empty after the
  /// copy's validation messages have been added to it.
  static std::optional<ObjectInfo> Clone(int64_t originalObjectId, bool cloneAssets, int64_t loginId,
                                         const String& comments, std::vector<std::string>& errors, Db& db);
  void CreateMappingsForCopy(int64_t originalObjectId, Db& db) const;

  /// Makes the object in the destination equal to that in the source, and returns it. Nothing when it is not there.
  static std::optional<ObjectInfo> Replicate(int64_t objectId, Db& source, Db& destination);
  /// The same for a record that GetFullObject read from the source.
  void Replicate(Db& source, Db& destination);

  // Export (ObjectExport.cpp)

  /// Writes this object and all that it refers to into the folder "exportxml.path", and beside that file a ".dat" file
  /// that lists the stored files of their assets. Returns the path of the first.
  std::string Export(const std::vector<Asset>& assets) const;

  // Dependencies (ObjectDependencies.cpp). An object is listed once for every way in which it is found.

  static Objects GetObjectsPointingToObject(int64_t objectId, Db* db = nullptr);
  /// Throws when a rule text names a hierarchy that does not exist.
  static Objects GetDependencies(int64_t objectId, Db* db = nullptr);
  /// Whether rule texts may use the name without a hierarchy object.
  static bool IsHarcodedHierarchy(std::string_view name);

  // Releases and workflow (ObjectWorkflow.cpp)

  /// Ascending, each rounded to 7 digits.
  static std::vector<double> GetReleases();
  /// The objects of this release and, unless `onlyThisRevision`, of later ones.
  static Objects GetObjectsByRelease(float releaseNumber, std::optional<bool> approved = std::nullopt,
                                     bool onlyThisRevision = false);
  /// The workflows. A failure is logged and gives none.
  static Objects GetWorkflowLists(std::string_view search, int typeNumber);
  static void RemoveDefaultWorkflowFromList(Objects& workflows);
  static void ByPassWorkflow(int64_t objectId);
  /// Withdraws the approval and goes back to the first step.
  void RestartWorkflow(const User& currentUser, Db& db);
  /// The same for every unapproved object of a type.
  static void RestartWorkflow(int typeNumber, const User& user, Db& db);
  // Each in a transaction of its own. False after a failure, which is logged.
  bool RestartWorkflow(const User& currentUser);
  bool DirectlyApprove(const User& currentUser);

  /// 40 bits of number, 8 of shard, 12 of type number.
  int64_t objectId = 0;
  int32_t objectTypeNumber = 0;
  String name;
  String description;
  String tags;
  bool isActive = false;
  bool isApproved = false;
  bool isDeleted = false;
  std::optional<int64_t> workflowStepId;
  int32_t workflowCount = 0;
  String eStoreSku;
  String artSerialNo;
  /// 0 for none.
  float releaseNumber = 0;
  /// Who saved last, and when. The time, in whole seconds, is the concurrency stamp.
  int64_t origModifiedBy = 0;
  DateTime origModifiedOnDate;

  // Filled by the queries that have them, and never written.
  int64_t objectTypeId = 0;
  String objectTypeName;
  DateTime createDate;
  String sqlSchemaName;
  String sqlTableName;
  String sqlIdColumnName;
  DateTime scheduleStartDate;

  ObjectProperties properties;
  std::vector<ScheduledObjects> schedules;
  /// The type's mappings, each with this object's links.
  std::vector<ObjectMapping> mappedObjects;
  std::vector<ObjectTypeAsset> assetTypes;

  /// Who is saving, and the time that the next update is to write.
  int64_t modifiedBy = 0;
  DateTime modifiedOn;
  // Carried for callers.
  String oid;
  bool checkDuplicateName = false;
};

}  // namespace pelluna::cms
