/*
 * Answers the list and search queries for content objects. Most methods run a single statement and
 * return records filled only from its columns, without property values or schedules. The property
 * and mapping searches find ids first and then load every object in full, and paging does so on
 * request. Text that ends up in the SQL itself, such as filters, sort orders, table and column
 * names, is first resolved against a table definition, while values travel as parameters.
 */
#include "content_server/data/db/Sql.h"
#include "content_server/data/records/objects/ObjectFilter.h"
#include "content_server/data/records/objects/ObjectInfo.h"
#include "content_server/data/util/Util.h"
#include "core/text/Parse.h"
#include "core/text/Text.h"

namespace pelluna::cms {
namespace {

// Callers append further joins or a where clause, so the aliases o and t are part of the contract.
// The inner join leaves out objects whose type is not in objecttypes.
constexpr std::string_view kWithTypeId =
    "select o.*, t.objecttypeid from cms.objectinfo o join cms.objecttypes t on t.typenumber = o.objecttype";

const char* NameOf(SearchColumns column) {
  switch (column) {
    case SearchColumns::All: return "All";
    case SearchColumns::Name: return "Name";
    case SearchColumns::Description: return "Description";
    case SearchColumns::Tags: return "Tags";
  }
  // Reached only by a number cast to the enum that is none of its values.
  throw ArgumentError("Unknown search column");
}

// Keeps the order and any duplicates of the ids. Each id costs several queries, and one without a
// row yields a record with objectId 0.
Objects LoadEach(const std::vector<Identity>& ids, Db* db) {
  Objects objects;
  for (const Identity& found : ids) objects.push_back(ObjectInfo::Load(found.id, db));
  return objects;
}

}  // namespace

std::vector<std::optional<ObjectInfo>> ObjectInfo::GetAllObjects(int pageNo, int pageSize, bool fullObjects,
                                                                 bool populateProperties, std::string_view filter,
                                                                 std::string_view sortOrder, Db* db) {
  const DbLease handle(db);
  const TblDef& table = handle->GetTable("cms.objectinfo");
  // The resulting condition becomes part of the statement's text, so a filter must not get there
  // without passing through the parser.
  Condition condition = ObjectFilter::ParseCondition(filter, table);
  // An empty order ends up as "objectid", and an order of "name" as "name, objectid".
  std::string order = ObjectFilter::ParseOrder(sortOrder, table);
  // The id breaks ties, or rows could show on two pages and on none.
  order += order.empty() ? "objectid" : ", objectid";
  condition.parameters.push_back({"@limit", pageSize});
  // Page 2 of size 50 starts at offset 100. Widening before the multiplication keeps large page
  // numbers from overflowing an int.
  condition.parameters.push_back({"@offset", int64_t{pageNo} * pageSize});
  const DbCommand query{
      fmt::format("select objectid from cms.objectinfo where {} order by {} limit @limit offset @offset",
                  condition.where, order),
      std::move(condition.parameters)};

  // The rows hold nothing but the object id, which is all that the full load below needs.
  Objects rows = GetMany<ObjectInfo>(query, handle.Get());
  std::vector<std::optional<ObjectInfo>> page;
  page.reserve(rows.size());
  for (ObjectInfo& row : rows)
    page.push_back(fullObjects ? GetFullObject(row.objectId, handle.Get(), populateProperties) : std::move(row));
  return page;
}

Objects ObjectInfo::GetSearchedObjects(const ObjectSearch& search) {
  if (search.typeNumbers.empty()) throw ArgumentError("A search needs at least one object type");
  // The search functions take the types as one text, such as "12;13", and the flags as text too.
  // Both paths below share these arguments and differ only in how the search text is prepared.
  const auto arguments = [&](std::string text) {
    return Parameters{{"@search", std::move(text)},
                      {"@types", Text::Join(";", search.typeNumbers)},
                      {"@column", NameOf(search.column)},
                      {"@fulltext", DbValue(search.isFullText).ToText()},
                      {"@scheduled", DbValue(search.isScheduleSearch).ToText()}};
  };
  // A number goes to a function of its own, with the text as typed. The release is not passed on
  // this path.
  if (Util::IsLong(search.text)) {
    return GetMany<ObjectInfo>(
        {"select * from cms.getcmsobjectidsearch(@search, @types, @column, @fulltext, @scheduled)",
         arguments(search.text)});
  }

  std::string text = search.isFullText ? Util::FullTextString(search.text) : Util::Fix(search.text, false);
  // A full-text query without a word, such as one of punctuation alone, matches nothing. The functions take an empty
  // search for no condition, as they should for a plain one.
  if (search.isFullText && text.empty()) return {};
  // The text is moved away here, so the test for emptiness has to come before.
  Parameters parameters = arguments(std::move(text));
  // The same function name is called with five or six arguments; without a release the sixth is
  // left out rather than sent as 0.
  if (search.releaseNumber.empty()) {
    return GetMany<ObjectInfo>(
        {"select * from cms.getcmssearch(@search, @types, @column, @fulltext, @scheduled)", std::move(parameters)});
  }
  parameters.push_back({"@release", Parse::Float(search.releaseNumber)});
  return GetMany<ObjectInfo>(
      {"select * from cms.getcmssearch(@search, @types, @column, @fulltext, @scheduled, @release)",
       std::move(parameters)});
}

Objects ObjectInfo::GetObjectInfoByObjectType(int typeNumber) {
  if (typeNumber <= 0) return {};
  return GetMany<ObjectInfo>({"select * from cms.objectinfo where objecttype = @type and not isdeleted order by name",
                              {{"@type", typeNumber}}});
}

// Takes the id of the type's row, not its number, and needs the join because objects store only
// the number.
Objects ObjectInfo::GetNoDeletedObjectsByObjectType(int64_t typeId) {
  if (typeId <= 0) return {};
  return GetMany<ObjectInfo>(
      {"select o.* from cms.objectinfo o join cms.objecttypes t on t.typenumber = o.objecttype "
       "where t.objecttypeid = @type and not o.isdeleted order by o.name",
       {{"@type", typeId}}});
}

Objects ObjectInfo::GetActiveList(int typeNumber) {
  // There is no order by, so callers must not rely on any sequence.
  return GetMany<ObjectInfo>(
      {"select * from cms.objectinfo where objecttype = @type and not isdeleted and isapproved and isactive",
       {{"@type", typeNumber}}});
}

// Every object is in exactly one of the four states. It is therefore left out only if its deleted
// flag differs, its own state is clear and the other three are ticked. With all ticked except
// activeAndApproved, just the active, approved objects that are not deleted are missing.
Objects ObjectInfo::GetListByState(int typeNumber, const StateFilter& states) {
  return GetMany<ObjectInfo>(
      {"select * from cms.objectinfo where objecttype = @type and (isdeleted = @deleted "
       "or (isapproved and isactive) = @both or (isactive and not isapproved) = @active "
       "or (isapproved and not isactive) = @approved or (not isactive and not isapproved) = @neither)",
       {{"@type", typeNumber},
        {"@deleted", states.deleted},
        {"@both", states.activeAndApproved},
        {"@active", states.activeOnly},
        {"@approved", states.approvedOnly},
        {"@neither", states.notActiveNotApproved}}});
}

Objects ObjectInfo::GetObjectsByAssetId(int64_t assetId) {
  // An object comes up once for each link to the asset that is not deleted.
  return GetMany<ObjectInfo>({fmt::format("{} join cms.objectassets l on l.objectid = o.objectid "
                                          "where l.assetid = @assetid and not l.isdeleted and not o.isdeleted",
                                          kWithTypeId),
                              {{"@assetid", assetId}}});
}

Objects ObjectInfo::GetLinkedObjectByObjectId(int64_t objectId, std::string_view table, std::string_view column) {
  if (objectId <= 0) return {};
  const DbLease handle;
  // Table and column names cannot be sent as parameters, so the statement uses the names from the
  // table definition rather than the caller's text.
  const TblDef& links = handle->GetTable("cms." + Text::ToLower(table));
  return GetMany<ObjectInfo>(
      {fmt::format("{} join {} l on l.{} = o.objectid where o.objectid = @objectid and not o.isdeleted order by o.name",
                   kWithTypeId, links.name, Sql::Quote(links.Require(column).name)),
       {{"@objectid", objectId}}},
      handle.Get());
}

ObjectInfo ObjectInfo::GetObjectTypeId(int typeNumber, int64_t objectId) {
  ObjectInfo object;
  // Both the type and the id must match, so an id paired with the wrong type number also gives the
  // empty record.
  object.GetFirst({fmt::format("{} where o.objecttype = @type and o.objectid = @objectid", kWithTypeId),
                   {{"@type", typeNumber}, {"@objectid", objectId}}});
  return object;
}

DateTime ObjectInfo::GetScheduleByObjectId(int64_t assetId) {
  // Without any matching schedule, min still returns one row, holding null, and the conversion to
  // a date gets that null.
  return GetScalar({"select min(c.startdate) from cms.calendar c join cms.scheduledobjects s using (scheduleid) "
                    "join cms.objectassets l using (objectid) where l.assetid = @assetid",
                    {{"@assetid", assetId}}})
      .ToDateTime();
}

Objects ObjectInfo::SearchByObjectProperty(bool asParent, const ObjectProperty& property, std::string_view value,
                                           Db* db, std::string_view propertyValue, bool exactMatch) {
  return LoadEach(ObjectProperty::SearchByProperty(asParent, property, value, db, propertyValue, exactMatch), db);
}

Objects ObjectInfo::SearchByMapping(const ObjectMapping& mapping, std::string_view linkedId) {
  // No handle is passed on, so each load takes a lease of its own.
  return LoadEach(mapping.SearchByMapping(linkedId), nullptr);
}

}  // namespace pelluna::cms
