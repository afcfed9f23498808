#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "content_server/data/records/DatabaseObject.h"
#include "content_server/data/records/types/ObjectMapping.h"
#include "content_server/data/records/types/ObjectProperty.h"

namespace pelluna::cms {

class User;

/// A kind of content object, and where the values of its objects are kept.
/// All types are read once and then shared by every thread: lookups return pointers that stay good, or null.
class ObjectType : public DatabaseObject {
 public:
  using PropertyList = std::shared_ptr<const std::vector<ObjectProperty>>;

  ObjectType() : DatabaseObject("cms", "objecttypes", "objecttypeid") {}
  const MemberList& Members() const override;

  /// Ordered by description.
  static const std::vector<ObjectType>& GetAllObjectTypes();
  static const ObjectType* GetByNumber(int typeNumber, bool withProperties = false);
  static const ObjectType* GetByObjectTypeId(int64_t objectTypeId);
  static const ObjectType* GetByTableName(std::string_view tableName);
  /// As GetByObjectTypeId, but throws when there is none.
  static const ObjectType& Require(int64_t objectTypeId);

  /// The types that are edited through the content server.
  static std::vector<const ObjectType*> GetAllSorted();
  /// The choices of a type filter: "All", then those types and "Schedule" by description.
  static std::vector<const ObjectType*> GetAllObjectType();
  /// Those types with the names of their workflows, read afresh.
  static std::vector<ObjectType> GetObjectTypeWorkflow();
  /// Where it replaces another workflow, the type's unapproved objects start again. False when the type already has
  /// that workflow, or after a failure, which is logged.
  static bool UpdateWorkflowId(int64_t objectTypeId, int64_t workflowId, const User& user);

  /// Null until they are set or the type is looked up with them.
  PropertyList Properties() const;
  void SetProperties(std::vector<ObjectProperty> definitions) { Adopt(std::move(definitions)); }

  /// Whether a property points to an object of this same type. Needs the properties; the first answer is kept.
  bool HasTreeRelationship() const { return ParentProperty() != nullptr; }
  /// The first such property, or null.
  const ObjectProperty* ParentProperty() const;

  /// "schema.table.idcolumn" of the main table.
  std::string Key() const;
  /// For use in a statement: one of the type's tables, the main one, and their id column.
  std::string QuotedTable(std::string_view tableName) const;
  std::string QuotedMainTable() const { return QuotedTable(sqlTableName); }
  std::string QuotedIdColumn() const;

  int64_t objectTypeId = 0;
  String name;
  String description;
  /// The low 12 bits of its objects' ids.
  int32_t typeNumber = 0;
  String sqlSequenceName;
  String sqlSchemaName;
  String sqlTableName;
  String sqlIdColumnName;
  bool isCmsManaged = false;
  std::optional<int64_t> workflowId;
  /// Always false on the shared types, which are read without it.
  bool isReplicated = false;
  bool isSharded = false;
  bool isSchedualable = false;
  DateTime createDate;
  /// Filled by GetObjectTypeWorkflow.
  String workflowName;
  /// Filled by callers, on types of their own.
  std::vector<ObjectMapping> mappings;

 private:
  void Adopt(std::vector<ObjectProperty> definitions) const;

  /// All that changes in a shared type. One lock guards it for all types, also while it is copied.
  struct Lazy {
    Lazy() = default;
    Lazy(const Lazy& other) { *this = other; }
    Lazy& operator=(const Lazy& other);

    PropertyList properties;
    bool isTreeKnown = false;
    std::optional<ObjectProperty> parent;
  };
  mutable Lazy lazy;
};

}  // namespace pelluna::cms
