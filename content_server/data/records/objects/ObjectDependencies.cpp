/*
 * Finds both directions of the links between objects: which objects point to a given one, and
 * which ones it needs. Both directions load the object, take its type with properties and gather
 * results from property searches and from mappings. The needed ones also include hierarchies named
 * in text that follows a validation pattern. Results are appended as they are found, so an object
 * reached in two ways can be listed twice.
 */
#include <iterator>

#include "content_server/data/records/objects/ObjectInfo.h"
#include "content_server/data/records/rules/Hierarchy.h"
#include "content_server/data/records/types/ObjectType.h"
#include "content_server/data/records/types/ValidationPattern.h"
#include "content_server/data/util/FindFirst.h"
#include "core/text/Parse.h"

namespace pelluna::cms {
namespace {

void Append(Objects& objects, Objects more) { std::move(more.begin(), more.end(), std::back_inserter(objects)); }

/// Empty when the object has no such property.
std::string ValueOf(const ObjectProperty& definition, const ObjectInfo& object) {
  const auto* own = FindFirst(
      object.properties, [&](const ObjectProperty& p) { return p.objectPropertyId == definition.objectPropertyId; });
  return own ? own->Value() : "";
}

// Load answers an unknown id with objectId 0, so the check on it comes before the type lookup. An
// object whose type number is unknown gets the same error.
const ObjectType& TypeWithProperties(const ObjectInfo& object, int64_t wantedId) {
  const ObjectType* type = object.objectId != 0 ? ObjectType::GetByNumber(object.objectTypeNumber, true) : nullptr;
  if (!type) throw ArgumentError("There is no object with the id {}", wantedId);
  return *type;
}

std::vector<std::string> LinksInRuleText(const ObjectProperty& property, int64_t objectTypeId) {
  const Pattern pattern = ValidationPatternOf(property, objectTypeId);
  std::vector<std::string> links;
  for (const Pattern::Match& match : pattern.FindAll(property.Value())) {
    for (const char* group : {"soft_link", "stateful_link", "avatar_link"}) {
      // A match can fill several of the groups, and each filled one counts as a link.
      if (const String link = match[pattern.GroupNumber(group)]; !link.IsEmpty()) links.push_back(link);
    }
  }
  return links;
}

/// The hierarchy objects of that name. There are none for a reserved name, nor for one that is only part of others.
Objects HierarchiesNamed(const std::string& link, Db* db) {
  if (ObjectInfo::IsHarcodedHierarchy(link)) return {};
  const ObjectProperties definitions = ObjectProperty::GetByObjectTypeId(Hierarchy::kObjectTypeId);
  if (const auto* name =
          FindFirst(definitions, [](const ObjectProperty& p) { return p.DisplayName() == "Hierarchy"; })) {
    Objects exact = ObjectInfo::SearchByObjectProperty(true, *name, link, db, link, true);
    // The second search also accepts parts of names. If only "Home" exists, "Home" gives that
    // object, "Ho" gives an empty list, and "Away" matches neither way and ends in the error
    // below.
    if (!exact.empty() || !ObjectProperty::SearchByProperty(true, *name, link, db, link, false).empty()) return exact;
  }
  throw ContentError("Missing dependency:" + link);
}

}  // namespace

Objects ObjectInfo::GetObjectsPointingToObject(int64_t objectId, Db* db) {
  const ObjectInfo object = Load(objectId);
  const ObjectType& type = TypeWithProperties(object, objectId);
  const ObjectProperty* parent = type.ParentProperty();
  const std::string id = std::to_string(objectId);

  Objects pointing;
  const std::string table = fmt::format("{}.{}", type.sqlSchemaName, type.sqlTableName);
  for (const ObjectProperty& pointer : ObjectProperty::GetByForeignKeyAndObjectInfo(table, type.sqlIdColumnName)) {
    // The type's own parent property turns up here when it refers to the type's own table; it then
    // counts only if it is marked as parent.
    if (parent && pointer.objectPropertyId == parent->objectPropertyId && !pointer.isParent) continue;
    Append(pointing, SearchByObjectProperty(false, pointer, id, db, ValueOf(pointer, object), false));
  }
  for (const ObjectMapping& mapping : ObjectMapping::GetByMappedObjectTypeId(type.objectTypeId))
    Append(pointing, SearchByMapping(mapping, id));
  return pointing;
}

Objects ObjectInfo::GetDependencies(int64_t objectId, Db* db) {
  // Id 0 is answered with an empty list, while other ids without an object throw in
  // TypeWithProperties.
  if (objectId == 0) return {};
  const ObjectInfo object = Load(objectId, db);
  const ObjectType& type = TypeWithProperties(object, objectId);

  Objects needed;
  if (const ObjectProperty* parent = type.ParentProperty()) {
    Append(needed,
           SearchByObjectProperty(true, *parent, std::to_string(objectId), db, ValueOf(*parent, object), false));
  }
  for (const ObjectProperty& property : object.properties) {
    // Text that is not a number gives no target, so it cannot be mistaken for a key; it can still
    // be searched for links below.
    const std::optional<int64_t> target = Parse::TryInt64(property.Value());
    if (target && !property.isParent && property.IsForeignKey(type.Key())) needed.push_back(Load(*target, db));
    if (property.displayType != DisplayTypes::TextWithRegexValidation) continue;
    for (const std::string& link : LinksInRuleText(property, type.objectTypeId))
      Append(needed, HierarchiesNamed(link, db));
  }
  for (const ObjectMapping& mapping : ObjectMapping::GetByObjectTypeId(type.objectTypeId)) {
    for (const MappedObjects& link : mapping.GetObjectMappings(objectId, db)) needed.push_back(Load(link.objectId, db));
  }
  return needed;
}

}  // namespace pelluna::cms
