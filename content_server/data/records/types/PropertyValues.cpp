// The half of ObjectProperty that reads and writes values in the types' own tables.

#include "content_server/data/db/RowWriter.h"
#include "content_server/data/db/Sql.h"
#include "content_server/data/records/objects/ObjectInfo.h"
#include "content_server/data/records/types/ObjectProperty.h"
#include "content_server/data/records/types/ObjectType.h"
#include "content_server/data/util/FindFirst.h"
#include "content_server/data/util/Log.h"
#include "core/text/Text.h"
#include "core/time/Clock.h"

namespace pelluna::cms {
namespace {

/// The properties that are kept in one table, by their place in the list.
struct TableGroup {
  std::string table;
  std::vector<size_t> places;
};

// Groups stand in the order in which their first property appears: properties in tables a, b, a
// give group a with places 0 and 2, then group b with place 1. The group is looked up again for
// each property, because emplace_back may move the groups made before it.
std::vector<TableGroup> GroupByTable(const ObjectProperties& properties) {
  std::vector<TableGroup> groups;
  for (size_t place = 0; place < properties.size(); ++place) {
    const std::string table = properties[place].SqlTable();
    TableGroup* group = FindFirst(groups, [&](const TableGroup& other) { return other.table == table; });
    if (!group) group = &groups.emplace_back(table);
    group->places.push_back(place);
  }
  return groups;
}

// A column name cannot be a parameter, so it comes quoted from the type, while the id travels as
// one.
Condition OfObject(const ObjectType& type, int64_t objectId) {
  return Condition(type.QuotedIdColumn() + " = @objectid", {{"@objectid", objectId}});
}

void ReadGroup(const TableGroup& group, ObjectProperties& properties, const ObjectType& type, int64_t objectId,
               Db& db) {
  // Columns are listed in the order of the group's places, so column n of the row belongs to
  // places[n]. The loop over the fields below relies on that.
  FieldNames columns;
  for (const size_t place : group.places) columns.push_back(Sql::Name(properties[place].sqlColumn));
  const Condition ofObject = OfObject(type, objectId);
  const auto row = db.Fetch(fmt::format("select {} from {} where {}", Db::GenFieldList(columns),
                                        type.QuotedTable(group.table), ofObject.where),
                            ofObject.parameters);
  // An object without a row in this table is not an error. Its properties keep the values they had
  // and are not marked unread, so the object can still be saved.
  if (!row->Read()) return;
  for (int column = 0; column < row->FieldCount(); ++column)
    properties[group.places[column]].value = row->GetText(column);
}

/// Properties come back from editors with their table and column names, so those are not taken on trust.
void RequireDefined(const ObjectProperty& property, const ObjectProperties& definitions) {
  // Table and column must match in one and the same definition. A column that exists only in
  // another of the type's tables does not pass.
  const auto isSamePlace = [&](const ObjectProperty& definition) {
    return definition.SqlTable() == property.SqlTable() && definition.SqlColumn() == property.SqlColumn();
  };
  if (!FindFirst(definitions, isSamePlace)) throw DbColumnException(property.SqlColumn(), property.SqlTable());
}

// Every way of saving in this file comes through here before its first write. The definitions are
// those of the type the caller names, not of the type ids that the properties carry. The result is
// one of the shared types, so the reference outlives the call.
const ObjectType& TypeForSaving(const ObjectProperties& values, int64_t objectTypeId) {
  ObjectProperty::RequireFullyRead(values);
  const ObjectProperties definitions = ObjectProperty::GetByObjectTypeId(objectTypeId);
  for (const ObjectProperty& property : values) RequireDefined(property, definitions);
  return ObjectType::Require(objectTypeId);
}

DbValue StoredValue(const ObjectProperty& property) {
  std::string value = property.Value();
  return value.empty() ? DbValue() : DbValue(std::move(value));
}

// The sign is chosen apart from the digits: an offset below zero gets a minus, and zero itself
// gets a plus.
std::string NowWithOffset() {
  const TimeSpan offset = Clock::UtcOffset();
  return fmt::format("{}{}{}", Clock::Now().ToIsoString(), offset < TimeSpan::Zero() ? '-' : '+',
                     offset.ToString("hh:mm"));
}

// The id column is left to the caller, since InsertValues may not know the id yet.
RowWriter RowOf(const TableGroup& group, const ObjectProperties& values, const ObjectType& type) {
  RowWriter row(type.QuotedTable(group.table));
  for (const size_t place : group.places) row.Set(values[place].sqlColumn, StoredValue(values[place]));
  return row;
}

void InsertGroup(const TableGroup& group, const ObjectProperties& values, const ObjectType& type, int64_t objectId,
                 Db& db) {
  db.Update(RowOf(group, values, type).Set(type.sqlIdColumnName, objectId).Insert());
}

// The error is rethrown unchanged after logging, so a transaction around the work still sees it
// fail. The deduced return type lets the work return a value or nothing.
template <typename Work>
auto LoggingFailure(Work work) {
  try {
    return work();
  } catch (const std::exception& error) {
    Log::G().Write(error);
    throw;
  }
}

// The id column is selected under the fixed name id, whatever the type calls it, so one Identity
// serves all types. Only the main table is searched.
std::vector<Identity> SelectIds(const ObjectType& type, const Condition& condition, Db* db) {
  return GetMany<Identity>(
      {fmt::format("select {} as id from {} where {}", type.QuotedIdColumn(), type.QuotedMainTable(), condition.where),
       condition.parameters},
      db);
}

}  // namespace

ObjectProperties ObjectProperty::GetByObjectId(int64_t objectId, int64_t objectTypeId, bool populateOptions, Db* db) {
  // The lease is a temporary that lives until the full expression ends, so it covers the whole
  // read.
  return GetByObjectIdDB(objectId, objectTypeId, populateOptions, *DbLease(db));
}

// Starts from the type's definitions and fills in the values table by table. Errors in fetching
// the definitions reach the caller, while errors in reading a table do not.
ObjectProperties ObjectProperty::GetByObjectIdDB(int64_t objectId, int64_t objectTypeId, bool populateOptions, Db& db) {
  ObjectProperties properties = GetByObjectTypeId(objectTypeId);
  for (const TableGroup& group : GroupByTable(properties)) {
    try {
      // Each table is read on its own, so a failure in one leaves the values of the others usable.
      db.Recoverably([&] { ReadGroup(group, properties, ObjectType::Require(objectTypeId), objectId, db); });
    } catch (const std::exception& error) {
      Log::G().Write(error);
      // Without this mark an unread value would look like an empty one, and the next save would
      // overwrite what is stored. RequireFullyRead refuses such a list.
      for (const size_t place : group.places) properties[place].isUnread = true;
    }
  }
  // This has to wait until all tables are read, because each property is handed the whole list
  // with its values.
  if (populateOptions) {
    for (ObjectProperty& property : properties) property.PopulateOptionsAmong(properties);
  }
  return properties;
}

OrderedMap<std::string, ObjectProperty> ObjectProperty::GetByObjectIdFiltered(int64_t objectTypeId,
                                                                              std::string_view displayName,
                                                                              std::string_view prefix) {
  // Declared outside the try, so that after a failure the caller gets the entries gathered until
  // then, perhaps none.
  OrderedMap<std::string, ObjectProperty> values;
  try {
    ObjectProperties definitions = GetByObjectTypeId(objectTypeId);
    ObjectProperty* property = FindFirst(
        definitions, [&](const ObjectProperty& p) { return Text::EqualsIgnoreCase(p.DisplayName(), displayName); });
    if (!property) return values;

    const ObjectType& type = ObjectType::Require(objectTypeId);
    const std::string column = Sql::Name(property->sqlColumn);
    std::string sql = fmt::format("select {}, {} from {}", column, type.QuotedIdColumn(), type.QuotedMainTable());
    // Escaping makes the added percent sign the only wildcard, so a prefix of "50%" finds only
    // values that start with exactly that. The cast lets a prefix work on numbers too: "12" finds
    // 12 and 120.
    if (!prefix.empty()) sql += fmt::format(" where {}::text like @pattern", column);
    const auto rows = GetDb()->Fetch(sql, {{"@pattern", Sql::EscapeLike(prefix) + '%'}});
    while (rows->Read()) {
      // The one definition serves as a template: its value is replaced for each row, and the map
      // keeps a copy under the object's id.
      property->value = rows->GetText(0);
      values.Add(rows->GetText(1), *property);
    }
  } catch (const std::exception& error) {
    Log::G().Write(error);
  }
  return values;
}

// Only the first unread property is named, and nothing has been written when this throws from a
// save.
void ObjectProperty::RequireFullyRead(const ObjectProperties& values) {
  if (const ObjectProperty* unread =
          FindFirst(values, [](const ObjectProperty& property) { return property.isUnread; })) {
    throw ContentError(
        fmt::format("The object cannot be saved because its {} field could not be read. Please reload the page.",
                    unread->DisplayName()));
  }
}

// Works inside the caller's transaction, if there is one: when a later table fails, the rows
// written before it are undone only by the caller's rollback. An empty list writes nothing, though
// the type must still exist.
void ObjectProperty::UpdateValues(const ObjectProperties& values, int64_t objectId, int64_t objectTypeId, Db& db) {
  const ObjectType& type = TypeForSaving(values, objectTypeId);
  for (const TableGroup& group : GroupByTable(values)) {
    RowWriter row(type.QuotedTable(group.table));
    for (const size_t place : group.places) {
      const ObjectProperty& property = values[place];
      // A Hidden property is stamped with the present time on update, whatever value it carries.
      row.Set(property.sqlColumn,
              property.displayType == DisplayTypes::Hidden ? NowWithOffset() : StoredValue(property));
    }
    // No row changed means that the object has none in this table yet, for instance because it was
    // saved before the type used that table. The row is then made with the same id.
    if (db.Update(row.Update(OfObject(type, objectId))) == 0) {
      LoggingFailure([&] { InsertGroup(group, values, type, objectId, db); });
    }
  }
}

bool ObjectProperty::UpdateValues(const ObjectProperties& values, int64_t objectId, int64_t objectTypeId) {
  // One transaction spans all the tables, so an object is not left half updated.
  return TryInTransaction([&](Db& db) { UpdateValues(values, objectId, objectTypeId, db); });
}

// For an object whose id is already known. Unlike InsertValues it does not need a value for the
// main table, and it treats all tables alike. The checks run inside LoggingFailure, so refused
// values are logged as well.
void ObjectProperty::InsertValuesByObjectId(int64_t objectId, const ObjectProperties& values, int64_t objectTypeId,
                                            Db& db) {
  LoggingFailure([&] {
    const ObjectType& type = TypeForSaving(values, objectTypeId);
    for (const TableGroup& group : GroupByTable(values)) InsertGroup(group, values, type, objectId, db);
  });
}

// The main table goes first, because its row yields the id that the rows in the other tables need.
int64_t ObjectProperty::InsertValues(const ObjectProperties& values, int64_t objectTypeId, Db& db,
                                     std::optional<int64_t> forcedId) {
  return LoggingFailure([&] {
    const ObjectType& type = TypeForSaving(values, objectTypeId);
    // Trimmed because it is compared as plain text with the table names of the groups.
    const std::string mainTable = Text::Trim(type.sqlTableName);
    const std::vector<TableGroup> groups = GroupByTable(values);
    const TableGroup* main = FindFirst(groups, [&](const TableGroup& group) { return group.table == mainTable; });
    // Values for other tables alone are refused, as no main row could be filled for them. An empty
    // list is let through and makes a main row without property values.
    if (!main && !groups.empty())
      throw DbException(fmt::format("There is no value for the main table '{}'", mainTable));

    RowWriter row = main ? RowOf(*main, values, type) : RowWriter(type.QuotedMainTable());
    // Without a forced id the column is left out, and the id is read back through the returning
    // clause.
    if (forcedId) row.Set(type.sqlIdColumnName, *forcedId);
    DbCommand insert = row.Insert();
    insert.text += " returning " + type.QuotedIdColumn();
    const int64_t madeId = GetScalar(insert, &db).ToInt64();
    // A forced id of 42 gives 42. Without one, a returned 1001 becomes the object's id.
    const int64_t objectId = forcedId.value_or(madeId);

    for (const TableGroup& group : groups) {
      // Comparing addresses works because main points into this same list, which does not change
      // after the lookup.
      if (&group != main) InsertGroup(group, values, type, objectId, db);
    }
    return objectId;
  });
}

// The main table alone decides; rows in the type's other tables do not count.
bool ObjectProperty::Exists(const ObjectInfo& object, Db* db) {
  const ObjectType& type = ObjectType::Require(object.objectTypeId);
  return !SelectIds(type, OfObject(type, object.objectId), db).empty();
}

std::vector<Identity> ObjectProperty::SearchByProperty(bool asParent, const ObjectProperty& property,
                                                       std::string_view value, Db* db, std::string_view propertyValue,
                                                       bool exactMatch) {
  // Must come before the column name goes into a statement. The definitions are those of the type
  // the property itself names.
  RequireDefined(property, GetByObjectTypeId(property.objectTypeId));
  const ObjectType& type = ObjectType::Require(property.objectTypeId);
  const std::string column = Sql::Name(property.sqlColumn);
  const bool isText = property.displayType == DisplayTypes::TextBox || property.displayType == DisplayTypes::Label ||
                      property.displayType == DisplayTypes::TextBoxWithPopUp;

  // Text is found anywhere in the column, and wildcards inside the value count as ordinary
  // characters: "a_b" does not find "axb".
  if (isText && !exactMatch) {
    return SelectIds(type, Condition(column + "::text like @value", {{"@value", '%' + Sql::EscapeLike(value) + '%'}}),
                     db);
  }
  // Here the parent itself is wanted, not the objects that point to it, so the id column is
  // compared and not the property's own. A propertyValue of "17" finds object 17, and an empty one
  // finds nothing.
  if (!isText && asParent && property.isParent) {
    if (propertyValue.empty()) return {};
    return SelectIds(type, Condition(type.QuotedIdColumn() + " = @value", {{"@value", propertyValue}}), db);
  }
  // The remaining cases compare the whole column: with exactMatch, a percent sign in the value
  // stands for itself.
  return SelectIds(type, Condition(column + " = @value", {{"@value", value}}), db);
}

}  // namespace pelluna::cms
