#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content_server/data/records/Identity.h"
#include "content_server/data/records/types/DisplayTypes.h"
#include "core/collections/OrderedMap.h"

namespace pelluna::cms {

class ObjectInfo;
class ObjectProperty;

using ObjectProperties = std::vector<ObjectProperty>;

/// One option of a list property, as it travels to editors.
struct DictionaryAltstrstr {
  String dictionaryKey;
  String dictionaryValue;
};

/// The definition of a property of an object type. The definitions are read once; callers get copies, and a copy can
/// also carry one object's value. Values are texts, and the empty text stands for NULL.
class ObjectProperty : public DatabaseObject {
 public:
  /// Labels by stored value.
  using Options = OrderedMap<std::string, std::string>;

  ObjectProperty() : DatabaseObject("cms", "objectproperties", "objectpropertyid") {}
  const MemberList& Members() const override;

  // Definitions, in ordinal order.
  static ObjectProperties GetObjectPropertiesTable(const std::function<bool(const ObjectProperty&)>& test);
  static ObjectProperties GetByObjectTypeId(int64_t objectTypeId);
  static ObjectProperties GetByObjectTypeIdLite(int64_t objectTypeId) { return GetByObjectTypeId(objectTypeId); }
  /// Those whose selection reads that table and column, then those that select among all content objects.
  static ObjectProperties GetByForeignKeyAndObjectInfo(std::string_view foreignTable, std::string_view foreignColumn);
  /// The definition alone, without value or options.
  ObjectProperty Clone() const;

  // The texts without surrounding white space, and empty where they are none.
  std::string Name() const;
  std::string Value() const;
  std::string DisplayName() const;
  std::string SqlTable() const;
  std::string SqlColumn() const;
  std::string SqlTable2() const;
  std::string SqlColumn2() const;
  std::string SqlSelection() const;

  /// The first column that the selection query selects, and the first table that it reads.
  std::string GetForeignKey() const;
  std::string GetForeignTable() const;
  /// Whether the selection reads the column with that "schema.table.column".
  bool IsTreeRelationship(std::string_view key) const;
  /// Whether the selection reads any other column than that.
  bool IsForeignKey(std::string_view key) const;

  // Options come from the default database. A failure is logged, and the options read until then stay.
  void PopulateOptions();
  /// For a selection with a "{0}" marker.
  const Options& PopulateOptions(std::string_view controllingValue);
  /// Both ids in decimal. Nothing for a property that is not a list.
  static std::optional<Options> GetPropertyOptionByObjectTypeId(const String& objectTypeId, const String& propertyId);
  std::vector<DictionaryAltstrstr> OptionListReplacement();
  void SetOptionListReplacement(const std::vector<DictionaryAltstrstr>& pairs);

  // Values (PropertyValues.cpp).

  /// The type's definitions with the object's values. A table that cannot be read is logged, and its properties are
  /// marked `isUnread`.
  static ObjectProperties GetByObjectId(int64_t objectId, int64_t objectTypeId, bool populateOptions, Db* db = nullptr);
  static ObjectProperties GetByObjectIdDB(int64_t objectId, int64_t objectTypeId, bool populateOptions, Db& db);
  /// The property with that display name for every object whose value has the prefix, by decimal object id.
  static OrderedMap<std::string, ObjectProperty> GetByObjectIdFiltered(int64_t objectTypeId,
                                                                       std::string_view displayName,
                                                                       std::string_view prefix);

  /// Throws when a value could not be read, since saving would then erase it.
  static void RequireFullyRead(const ObjectProperties& values);
  /// Updates the object's row in each table, or inserts it where there is none.
  static void UpdateValues(const ObjectProperties& values, int64_t objectId, int64_t objectTypeId, Db& db);
  /// The same in a transaction of its own. False after a failure, which is logged.
  static bool UpdateValues(const ObjectProperties& values, int64_t objectId, int64_t objectTypeId);
  static void InsertValuesByObjectId(int64_t objectId, const ObjectProperties& values, int64_t objectTypeId, Db& db);
  /// Inserts the rows of a new object and returns its id, which the database makes unless one is forced.
  static int64_t InsertValues(const ObjectProperties& values, int64_t objectTypeId, Db& db,
                              std::optional<int64_t> forcedId = std::nullopt);

  /// Whether the object has a row in its type's main table.
  static bool Exists(const ObjectInfo& object, Db* db = nullptr);
  /// The objects whose property holds `value` or, for a text without `exactMatch`, contains it. With `asParent`, a
  /// parent property finds the object whose id is `propertyValue` instead.
  static std::vector<Identity> SearchByProperty(bool asParent, const ObjectProperty& property, std::string_view value,
                                                Db* db, std::string_view propertyValue, bool exactMatch);

  int64_t objectPropertyId = 0;
  int64_t objectTypeId = 0;
  String name;
  String displayName;
  String toolTips;
  DisplayTypes displayType = DisplayTypes::Hidden;
  int32_t ordinal = 0;
  /// Where the value is kept, in the type's schema.
  String sqlTable;
  String sqlColumn;
  String sqlTable2;
  /// The column of the other bound of a pair of numbers, or of the list that controls this one.
  String sqlColumn2;
  /// A query for a list's options: stored value, then label.
  String sqlSelection;
  int32_t minimum = 0;
  int32_t maximum = 0;
  bool isRequired = false;
  /// False: an object may not choose itself.
  std::optional<bool> isParentSelected;
  bool isParent = false;
  String validationExpression;

  String value;
  /// The value is missing because reading it failed.
  bool isUnread = false;
  std::optional<Options> optionList;

 private:
  /// Fills the options of a list property, among the other properties of its object.
  void PopulateOptionsAmong(const ObjectProperties& siblings);
  void ReadOptions(const DbCommand& query);
};

}  // namespace pelluna::cms
