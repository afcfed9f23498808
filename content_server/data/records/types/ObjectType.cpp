#include "content_server/data/records/types/ObjectType.h"

#include <algorithm>
#include <mutex>

#include "content_server/data/db/Sql.h"
#include "content_server/data/records/objects/ObjectInfo.h"
#include "content_server/data/util/FindFirst.h"
#include "core/text/Text.h"

namespace pelluna::cms {
namespace {

std::mutex lazyMembers;

ObjectType MadeUp(const char* description, int typeNumber) {
  ObjectType type;
  type.description = description;
  type.typeNumber = typeNumber;
  return type;
}

}  // namespace

const MemberList& ObjectType::Members() const {
  static const MemberList members = WithId({
      Column<&ObjectType::objectTypeId>("objecttypeid"),
      Column<&ObjectType::name>("name"),
      Column<&ObjectType::description>("description"),
      Column<&ObjectType::typeNumber>("typenumber"),
      Column<&ObjectType::sqlSequenceName>("sqlsequencename"),
      Column<&ObjectType::sqlSchemaName>("sqlschemaname"),
      Column<&ObjectType::sqlTableName>("sqltablename"),
      Column<&ObjectType::sqlIdColumnName>("sqlidcolumnname"),
      Column<&ObjectType::isCmsManaged>("iscmsmanaged"),
      Column<&ObjectType::workflowId>("workflowid"),
      Column<&ObjectType::isReplicated>("isreplicated"),
      Column<&ObjectType::isSharded>("issharded"),
      Column<&ObjectType::isSchedualable>("isschedualable"),
      ReadOnly<&ObjectType::createDate>("createdate"),
      ReadOnly<&ObjectType::workflowName>("workflowname"),
  });
  return members;
}

const std::vector<ObjectType>& ObjectType::GetAllObjectTypes() {
  // In the order, "description" is the stored one: types without any come last.
  static const std::vector<ObjectType> cache = GetMany<ObjectType>(
      {"select objecttypeid as id, issharded,isschedualable,objecttypeid, name, "
       "coalesce(description, name) as description, typenumber, sqlsequencename, sqlschemaname, createdate, "
       "sqltablename, sqlidcolumnname, iscmsmanaged,workflowid from cms.objecttypes order by upper(description)"});
  return cache;
}

const ObjectType* ObjectType::GetByNumber(int typeNumber, bool withProperties) {
  const ObjectType* found =
      FindFirst(GetAllObjectTypes(), [&](const ObjectType& type) { return type.typeNumber == typeNumber; });
  if (found && withProperties) found->Adopt(ObjectProperty::GetByObjectTypeIdLite(found->objectTypeId));
  return found;
}

const ObjectType* ObjectType::GetByObjectTypeId(int64_t objectTypeId) {
  return FindFirst(GetAllObjectTypes(), [&](const ObjectType& type) { return type.objectTypeId == objectTypeId; });
}

const ObjectType* ObjectType::GetByTableName(std::string_view tableName) {
  return FindFirst(GetAllObjectTypes(), [&](const ObjectType& type) {
    return !type.sqlTableName.IsEmpty() && Text::EqualsIgnoreCase(type.sqlTableName, tableName);
  });
}

const ObjectType& ObjectType::Require(int64_t objectTypeId) {
  if (const ObjectType* type = GetByObjectTypeId(objectTypeId)) return *type;
  throw ArgumentError("There is no object type with the id {}", objectTypeId);
}

std::vector<const ObjectType*> ObjectType::GetAllSorted() {
  std::vector<const ObjectType*> managed;
  for (const ObjectType& type : GetAllObjectTypes()) {
    if (type.isCmsManaged) managed.push_back(&type);
  }
  return managed;
}

std::vector<const ObjectType*> ObjectType::GetAllObjectType() {
  static const ObjectType all = MadeUp("All", 0);
  static const ObjectType schedule = MadeUp("Schedule", 86);

  std::vector<const ObjectType*> choices = GetAllSorted();
  choices.push_back(&schedule);
  std::stable_sort(choices.begin(), choices.end(), [](const ObjectType* a, const ObjectType* b) {
    return Text::CompareAlphabetically(a->description, b->description) < 0;
  });
  choices.insert(choices.begin(), &all);
  return choices;
}

std::vector<ObjectType> ObjectType::GetObjectTypeWorkflow() {
  return GetMany<ObjectType>(
      {"select t.issharded, t.isschedualable, t.objecttypeid, t.name, t.description, t.typenumber, "
       "w.name as workflowname, t.workflowid "
       "from cms.objecttypes t left join cms.objectinfo w on t.workflowid = w.objectid and not w.isdeleted "
       "where t.iscmsmanaged order by upper(t.name)"});
}

bool ObjectType::UpdateWorkflowId(int64_t objectTypeId, int64_t workflowId, const User& user) {
  ObjectType type;
  type.id = type.objectTypeId = objectTypeId;
  type.Get();
  if (type.IsNull()) throw DbNotFoundException("");
  if (type.workflowId == workflowId) return false;

  const bool hadWorkflow = type.workflowId.value_or(0) != 0;
  type.workflowId = workflowId;
  return TryInTransaction([&](Db& db) {
    type.Update(&db);
    if (hadWorkflow) ObjectInfo::RestartWorkflow(type.typeNumber, user, db);
  });
}

ObjectType::Lazy& ObjectType::Lazy::operator=(const Lazy& other) {
  const std::lock_guard lock(lazyMembers);
  properties = other.properties;
  isTreeKnown = other.isTreeKnown;
  parent = other.parent;
  return *this;
}

ObjectType::PropertyList ObjectType::Properties() const {
  const std::lock_guard lock(lazyMembers);
  return lazy.properties;
}

void ObjectType::Adopt(std::vector<ObjectProperty> definitions) const {
  auto list = std::make_shared<const std::vector<ObjectProperty>>(std::move(definitions));
  const std::lock_guard lock(lazyMembers);
  lazy.properties = std::move(list);
}

const ObjectProperty* ObjectType::ParentProperty() const {
  const std::lock_guard lock(lazyMembers);
  if (!lazy.isTreeKnown) {
    if (!lazy.properties) throw InvalidOperationError("The properties of type {} have not been loaded", name);
    const std::string key = Key();
    if (const auto* found =
            FindFirst(*lazy.properties, [&](const ObjectProperty& p) { return p.IsTreeRelationship(key); }))
      lazy.parent = *found;
    lazy.isTreeKnown = true;
  }
  return lazy.parent ? &*lazy.parent : nullptr;
}

std::string ObjectType::Key() const { return fmt::format("{}.{}.{}", sqlSchemaName, sqlTableName, sqlIdColumnName); }

std::string ObjectType::QuotedTable(std::string_view tableName) const {
  return Sql::Name(sqlSchemaName) + '.' + Sql::Name(tableName);
}

std::string ObjectType::QuotedIdColumn() const { return Sql::Name(sqlIdColumnName); }

}  // namespace pelluna::cms
