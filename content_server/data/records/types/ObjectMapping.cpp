/*
 * Reads, saves, copies and deletes the link rows between two objects, for link tables whose names
 * are themselves data. An ObjectMapping describes one such table; the descriptions are read once
 * into a cache, and callers get copies. Reading runs from QueryFor through LinkFrom to Read, which
 * folds repeated links into one entry. Writing runs through ValuesOf and NewRowOf. Wherever a
 * statement is built around the link table, LinkTableOf first compares the mapping with the cached
 * definitions and throws if none has the same names.
 */
#include "content_server/data/records/types/ObjectMapping.h"

#include <tuple>
#include <unordered_map>

#include "content_server/data/db/RowWriter.h"
#include "content_server/data/db/Sql.h"
#include "content_server/data/records/objects/ObjectHistory.h"
#include "content_server/data/records/objects/ObjectInfo.h"
#include "content_server/data/util/FindFirst.h"
#include "content_server/data/util/Log.h"
#include "core/text/Parse.h"
#include "core/text/Text.h"
#include "core/time/Clock.h"

namespace pelluna::cms {
namespace {

using Links = ObjectMapping::Links;

// Links are the rows that exist in the link table. Candidates come from the mapping's own
// selection, whose "isselected" column tells which of them are linked.
enum class Listing { Links, Candidates };

// A blank column name means that the mapping's table has no such column.
bool IsSet(const String& column) { return !Text::IsBlank(column); }

auto NamesIn(const ObjectMapping& m) {
  return std::tie(m.mappingTable, m.mappingTablePrimaryKey, m.objectTypeColumn, m.mappedObjectTypeColumn, m.minColumn,
                  m.maxColumn, m.ordinalColumn, m.boolColumn);
}

/// Mappings come back from editors with their table and column names, so those are not taken on trust.
std::string LinkTableOf(const ObjectMapping& mapping) {
  const auto isSame = [&](const ObjectMapping& definition) { return NamesIn(definition) == NamesIn(mapping); };
  // All eight names must agree with one and the same definition. A known table combined with a
  // different ordinal column is refused too.
  if (ObjectMapping::GetObjectMappingsTable(isSame).empty()) throw DbTableException(mapping.mappingTable);
  return Sql::Name(mapping.mappingTable);
}

DbCommand QueryFor(const ObjectMapping& mapping, Listing listing, int64_t ownerId) {
  if (listing == Listing::Candidates) return Sql::FillMarker(mapping.sqlSelection, std::to_string(ownerId));
  // The left join keeps links whose object has no row in cms.objectinfo. Column 1 is the first
  // column of the link table, which LinkFrom takes as the link's key, so m.* has to stay in front.
  return {
      fmt::format(
          "select m.*, o.name from {} m left join cms.objectinfo o on o.objectid = m.{} where m.{} = @owner order by 1",
          LinkTableOf(mapping), Sql::Name(mapping.mappedObjectTypeColumn), Sql::Name(mapping.objectTypeColumn)),
      {{"@owner", ownerId}}};
}

MappedObjects LinkFrom(const DbReader& row, const ObjectMapping& mapping, Listing listing) {
  const auto text = [&](const String& column) {
    return String(Text::Trim(row.GetText(row.GetOrdinal(Text::Trim(column)))));
  };
  MappedObjects link;
  // Taken by position, so a mapping's own selection must also put the link key first.
  link.id = row.GetValue(0).ToInt64();
  link.objectId = Parse::Int64(text(mapping.mappedObjectTypeColumn));
  link.name = row.GetText(row.GetOrdinal("name"));
  link.isSelected = listing == Listing::Links || row.GetValue(row.GetOrdinal("isselected")).ToBool();
  // A candidate that is not linked counts 0, so that the sum made in Read covers real links only.
  link.duplicates = link.isSelected ? 1 : 0;
  if (IsSet(mapping.minColumn)) link.minVal = text(mapping.minColumn);
  if (IsSet(mapping.maxColumn)) link.maxVal = text(mapping.maxColumn);
  if (IsSet(mapping.ordinalColumn)) link.ordinal = text(mapping.ordinalColumn);
  if (IsSet(mapping.boolColumn)) link.boolVal = Text::EqualsIgnoreCase(text(mapping.boolColumn), "true");
  return link;
}

void Read(const ObjectMapping& mapping, Listing listing, int64_t ownerId, Db& db, Links& links) {
  // Maps an object id to its index in links. An index stays valid when the vector grows, where a
  // pointer would not.
  std::unordered_map<int64_t, size_t> places;
  const auto rows = db.Fetch(QueryFor(mapping, listing, ownerId));
  while (rows->Read()) {
    MappedObjects link = LinkFrom(*rows, mapping, listing);
    // The size is taken before the push, so it is the index the new link will get. For link rows
    // to objects 5, 8 and 5, the result is 5 with two duplicates and 8 with one; the first row of
    // an object supplies its key and values.
    const auto [place, isNew] = places.emplace(link.objectId, links.size());
    if (isNew) {
      links.push_back(std::move(link));
    } else {
      links[place->second].duplicates += link.duplicates;
    }
  }
}

bool TryRead(const ObjectMapping& mapping, Listing listing, int64_t ownerId, Db& db, Links& links) {
  try {
    // Rows read before a failure stay in links, so a false result can come with a partial list.
    db.Recoverably([&] { Read(mapping, listing, ownerId, db, links); });
    return true;
  } catch (const std::exception& error) {
    Log::G().Write(error);
    return false;
  }
}

/// A row of the link table with the values that the link has.
RowWriter ValuesOf(const MappedObjects& link, const ObjectMapping& mapping) {
  RowWriter row(LinkTableOf(mapping));
  const auto set = [&](const String& column, const String& value) {
    // Empty values are left out rather than written as null. Saving a link with an empty minimum
    // therefore keeps the stored one.
    if (IsSet(column) && !value.IsEmpty()) row.Set(column, Text::Trim(value));
  };
  set(mapping.minColumn, link.minVal);
  set(mapping.maxColumn, link.maxVal);
  set(mapping.ordinalColumn, link.ordinal);
  if (link.boolVal) row.Set(mapping.boolColumn, *link.boolVal);
  return row;
}

RowWriter NewRowOf(const MappedObjects& link, int64_t ownerId, const ObjectMapping& mapping) {
  return ValuesOf(link, mapping)
      .Set(mapping.objectTypeColumn, ownerId)
      .Set(mapping.mappedObjectTypeColumn, link.objectId);
}

// Matches every row that links the two objects, which can be more than one.
Condition Between(int64_t ownerId, int64_t linkedId, const ObjectMapping& mapping) {
  return Condition(fmt::format("{} = @owner and {} = @linked", Sql::Name(mapping.objectTypeColumn),
                               Sql::Name(mapping.mappedObjectTypeColumn)),
                   {{"@owner", ownerId}, {"@linked", linkedId}});
}

}  // namespace

const MemberList& ObjectMapping::Members() const {
  static const MemberList members = WithId({
      Column<&ObjectMapping::objectMappingId>("objectmappingid"),
      Column<&ObjectMapping::objectTypeId>("objecttypeid"),
      Column<&ObjectMapping::mappedObjectTypeId>("mappedobjecttypeid"),
      Column<&ObjectMapping::displayName>("displayname"),
      Column<&ObjectMapping::description>("description"),
      Column<&ObjectMapping::ordinal>("ordinal"),
      Column<&ObjectMapping::minVal>("minval"),
      Column<&ObjectMapping::maxVal>("maxval"),
      Column<&ObjectMapping::mappingTable>("mappingtable"),
      Column<&ObjectMapping::mappingTablePrimaryKey>("mappingtableprimarykey"),
      Column<&ObjectMapping::objectTypeColumn>("objecttypecolumn"),
      Column<&ObjectMapping::mappedObjectTypeColumn>("mappedobjecttypecolumn"),
      Column<&ObjectMapping::sqlSelection>("sqlselection"),
      Column<&ObjectMapping::minColumn>("mincolumn"),
      Column<&ObjectMapping::maxColumn>("maxcolumn"),
      Column<&ObjectMapping::ordinalColumn>("ordinalcolumn"),
      Column<&ObjectMapping::boolColumn>("boolcolumn"),
      Column<&ObjectMapping::minColumnName>("mincolumnname"),
      Column<&ObjectMapping::maxColumnName>("maxcolumnname"),
      Column<&ObjectMapping::ordinalColumnName>("ordinalcolumnname"),
      Column<&ObjectMapping::boolColumnName>("boolcolumnname"),
      ReadOnly<&ObjectMapping::createDate>("createdate"),
  });
  return members;
}

std::vector<ObjectMapping> ObjectMapping::GetObjectMappingsTable(
    const std::function<bool(const ObjectMapping&)>& test) {
  // Filled on the first call and kept for the life of the process: later changes to
  // cms.objectmappings are not seen until a restart. Callers receive copies, so what they do to a
  // mapping cannot reach the cache.
  static const auto cache = GetMany<ObjectMapping>({"SELECT * FROM cms.objectmappings ORDER by ordinal"});
  std::vector<ObjectMapping> copies;
  for (const ObjectMapping& mapping : cache) {
    if (test(mapping)) copies.push_back(mapping.Copy());
  }
  return copies;
}

std::vector<ObjectMapping> ObjectMapping::GetByObjectTypeId(int64_t objectTypeId) {
  return GetObjectMappingsTable([&](const ObjectMapping& mapping) { return mapping.objectTypeId == objectTypeId; });
}

std::vector<ObjectMapping> ObjectMapping::GetByMappedObjectTypeId(int64_t objectTypeId) {
  return GetObjectMappingsTable(
      [&](const ObjectMapping& mapping) { return mapping.mappedObjectTypeId == objectTypeId; });
}

ObjectMapping ObjectMapping::Copy() const {
  ObjectMapping copy = *this;
  // A copy describes the table only; links already loaded for some owner are not carried over.
  copy.mappedObjectList.clear();
  copy.isPartlyRead = false;
  return copy;
}

// A failure is logged and not reported, so the caller cannot tell a short or empty list from a
// complete one. LoadLinks keeps that difference in isPartlyRead.
Links ObjectMapping::GetObjectMappings(int64_t ownerId, Db* db) const {
  Links links;
  TryRead(*this, Listing::Links, ownerId, *DbLease(db), links);
  return links;
}

Links ObjectMapping::GetAllObjectMappingsList(int64_t ownerId, Db* db) const {
  Links candidates;
  TryRead(*this, Listing::Candidates, ownerId, *DbLease(db), candidates);
  return candidates;
}

Links ObjectMapping::GetSelectedCandidates(int64_t ownerId) const {
  Links candidates;
  // Calls Read directly, so that a failure reaches the caller as an exception instead of passing
  // for a shorter selection.
  Read(*this, Listing::Candidates, ownerId, *GetDb(), candidates);
  std::erase_if(candidates, [](const MappedObjects& candidate) { return !candidate.isSelected; });
  return candidates;
}

void ObjectMapping::LoadLinks(int64_t ownerId, Db& db) {
  mappedObjectList.clear();
  // The flag warns that mappedObjectList may lack links that the database has.
  isPartlyRead = !TryRead(*this, Listing::Links, ownerId, db, mappedObjectList);
}

void ObjectMapping::SaveObjectMapping(const ObjectInfo& owner, const MappedObjects& link, int64_t loginId, Db& db,
                                      bool forcedInsert) const {
  const Condition pair = Between(owner.objectId, link.objectId, *this);
  const DbCommand count{fmt::format("select count(*) from {} where {}", LinkTableOf(*this), pair.where),
                        pair.parameters};
  // The pair of objects decides between insert and update, not link.id. An existing pair is
  // updated even with forcedInsert, and all its rows get the same values.
  if (GetScalar(count, &db).ToInt64() == 0) {
    RowWriter row = NewRowOf(link, owner.objectId, *this);
    // Keeps the key that the link already has instead of leaving it to the table.
    if (forcedInsert) row.Set(mappingTablePrimaryKey, link.id);
    db.Update(row.Insert());
  } else if (const RowWriter values = ValuesOf(link, *this); !values.IsEmpty()) {
    db.Update(values.Update(pair));
  }

  // Forced inserts leave no entry in the owner's history.
  if (forcedInsert) return;
  ObjectHistory::CreateObjectHistory(owner.objectId, owner.objectTypeNumber, loginId,
                                     fmt::format("Change {}", Text::Trim(displayName)), Operations::Update, &db);
}

bool ObjectMapping::SaveObjectMapping(int64_t ownerId, float releaseNumber, const MappedObjects& link,
                                      int64_t loginId) const {
  // The owner's new release and the link are saved in one transaction, so a link that fails also
  // undoes the owner's update.
  return TryInTransaction([&](Db& db) {
    ObjectInfo owner = ObjectInfo::Load(ownerId);
    owner.releaseNumber = releaseNumber;
    owner.modifiedBy = loginId;
    owner.modifiedOn = Clock::Now();
    owner.Update(owner.objectTypeId, loginId, "Updated mapping:", &db);
    SaveObjectMapping(owner, link, loginId, db, false);
  });
}

bool ObjectMapping::SaveObjectMapping(int64_t mappingId, const ObjectInfo& owner, float releaseNumber, int64_t linkedId,
                                      int64_t loginId, Db* db) {
  // The type is looked up by the owner's id, so the owner has to be stored already.
  const auto mappings = GetByObjectTypeId(ObjectInfo::GetObjectTypeIdByObjectId(owner.objectId));
  const ObjectMapping* mapping =
      FindFirst(mappings, [&](const ObjectMapping& m) { return m.objectMappingId == mappingId; });
  if (!mapping) return false;

  MappedObjects link;
  link.objectId = linkedId;
  link.isSelected = true;
  // A link made from an id alone starts with the mapping's own numbers. ValuesOf later drops those
  // for which the mapping has no column.
  link.minVal = std::to_string(mapping->minVal);
  link.maxVal = std::to_string(mapping->maxVal);
  link.ordinal = std::to_string(mapping->ordinal);
  link.boolVal = Parse::TryBool(mapping->boolColumn);
  // Without a Db, the other overload opens a transaction and also moves the owner to the release.
  // With one, only the link and its history entry are written, and releaseNumber is ignored.
  if (!db) return mapping->SaveObjectMapping(owner.objectId, releaseNumber, link, loginId);
  mapping->SaveObjectMapping(owner, link, loginId, *db, false);
  return true;
}

void ObjectMapping::SaveObjectMappingList(const ObjectInfo& owner, const Links& links, int64_t loginId, Db& db,
                                          bool forcedInsert) const {
  for (const MappedObjects& link : links) SaveObjectMapping(owner, link, loginId, db, forcedInsert);
}

void ObjectMapping::CloneObjectMappingList(const ObjectInfo& owner, const Links& links, Db& db) const {
  // Inserts without looking for existing pairs and writes no history. An owner that already has
  // these links would get them twice. An entry with several duplicates still becomes a single row.
  for (const MappedObjects& link : links) db.Update(NewRowOf(link, owner.objectId, *this).Insert());
}

void ObjectMapping::DeleteObjectMappingList(int64_t ownerId, Db& db) const {
  // Removes every link the owner has in this table, whatever it points to.
  db.Delete(LinkTableOf(*this), Condition(Sql::Name(objectTypeColumn) + " = @owner", {{"@owner", ownerId}}));
}

void ObjectMapping::DeleteObjectMappingItem(int64_t ownerId, const MappedObjects& link, Db& db) const {
  Condition rows = Between(ownerId, link.objectId, *this);
  if (IsSet(boolColumn)) {
    // With a bool column, a pair may have one row for true and one for false. Refusing a link
    // without a value avoids deleting both when one was meant.
    if (!link.boolVal) throw DbParamException(fmt::format("The link has no value for '{}'", boolColumn));
    // A null reads as false, so it has to be deleted as false.
    rows.where +=
        fmt::format(" and coalesce({}, false) = {}", Sql::Name(boolColumn), Sql::Bind(rows.parameters, *link.boolVal));
  }
  db.Delete(LinkTableOf(*this), rows);
}

std::vector<Identity> ObjectMapping::SearchByMapping(std::string_view linkedId) const {
  // Gives one result per link row, so an owner linked twice to the object appears twice.
  return GetMany<Identity>({fmt::format("select {} as id from {} where {} = @linked", Sql::Name(objectTypeColumn),
                                        LinkTableOf(*this), Sql::Name(mappedObjectTypeColumn)),
                            {{"@linked", linkedId}}});
}

int32_t ObjectMapping::GetCount(std::string_view query, int64_t objectId) {
  // The object id goes into the query's marker, the same way as for a candidate selection.
  return GetScalar(Sql::FillMarker(query, std::to_string(objectId))).ToInt32();
}

}  // namespace pelluna::cms
