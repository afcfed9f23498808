/*
 * Loads, inserts, updates and marks as deleted the records of content objects, together with their
 * property values. A load reads the row first, because the type found there decides which
 * properties to fetch. A save passes through several dependent writes on one handle, and an update
 * gets past the row only if its concurrency stamp is still the one that was read. The batch
 * overloads and Delete wrap this work in a transaction, while the single-object Insert and Update
 * leave that to their caller.
 */
#include "content_server/data/records/objects/ObjectInfo.h"

#include <algorithm>

#include "content_server/data/db/RowWriter.h"
#include "content_server/data/records/objects/ObjectHistory.h"
#include "content_server/data/records/publishing/Schedule.h"
#include "content_server/data/records/publishing/WorkflowHistory.h"
#include "content_server/data/records/types/ObjectType.h"
#include "content_server/data/util/FindFirst.h"
#include "content_server/data/util/Log.h"
#include "content_server/data/util/Util.h"
#include "core/text/Text.h"
#include "core/time/Clock.h"

namespace pelluna::cms {
namespace {

// Drops the fraction: 12:00:05.7 becomes 12:00:05. Stamps are compared for equality, so the
// written and the compared value have to be cut in the same way.
DateTime WholeSeconds(DateTime time) {
  return DateTime::FromTicks(time.Ticks() - time.Ticks() % TimeSpan::kTicksPerSecond);
}

/// One step of a save. Its failure is logged, and passed on inside an error with a text for the editor.
void Step(const char* failureText, const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    Log::G().Write(error);
    // The original exception travels inside the new one, which is why this has to happen within
    // the handler. Exceptions not derived from std::exception pass through unlogged.
    throw ContentError(failureText, std::current_exception());
  }
}

/// False when the row no longer has the stamp that the object was read with.
bool UpdateRowIfUnchanged(const ObjectInfo& object, int64_t loginId, DateTime newStamp, Db& db) {
  RowWriter row("cms.objectinfo");
  row.Set("name", Text::Trim(object.name));
  row.Set("description", Text::Trim(object.description));
  row.Set("tags", Text::Trim(object.tags));
  row.Set("estoresku", Text::Trim(object.eStoreSku));
  row.Set("artserialno", Text::Trim(object.artSerialNo));
  row.Set("isdeleted", object.isDeleted);
  row.Set("isactive", object.isActive);
  row.Set("isapproved", object.isApproved);
  row.Set("objectid", object.objectId);
  row.Set("objecttype", object.objectTypeNumber);
  row.Set("workflowcount", object.workflowCount);
  row.Set("workflowstepid", object.workflowStepId);
  row.Set("releasenumber", object.releaseNumber);
  row.Set("moddate", newStamp);
  row.Set("modloginid", loginId);
  // Check and write are one statement, so no other save can slip in between them. No row matches
  // when the stamp has moved on or the row is gone.
  const Condition unchanged("objectinfoid = @id and moddate = @stamp",
                            {{"@id", object.id}, {"@stamp", WholeSeconds(object.origModifiedOnDate)}});
  try {
    // A stale stamp is an expected outcome and returns false; a failing statement throws instead.
    return db.Update(row.Update(unchanged)) > 0;
  } catch (const std::exception& error) {
    Log::G().Write(error);
    throw ContentError(fmt::format("Failed to update object info.\n{}", error.what()), std::current_exception());
  }
}

/// Saves copies in one transaction, and puts them in the place of the objects once that is committed.
bool SaveAll(Objects& objects, std::string& errorDescription, const std::function<void(ObjectInfo&, Db&)>& save) {
  // Insert and Update change ids and stamps in the records as they go. Working on copies keeps a
  // failure at the third object from leaving the first two with ids or stamps that were rolled
  // back.
  Objects saved = objects;
  const auto saveEach = [&](Db& db) {
    for (ObjectInfo& object : saved) save(object, db);
  };
  if (!TryInTransaction(saveEach, &errorDescription)) return false;
  objects = std::move(saved);
  return true;
}

}  // namespace

ObjectInfo::ObjectInfo(int64_t typeId) : ObjectInfo() {
  PopulateObjectTypeFields(typeId);
  properties = ObjectProperty::GetByObjectTypeId(typeId);
}

const MemberList& ObjectInfo::Members() const {
  // Built once and shared by all records. The columns moddate and modloginid fill the orig fields,
  // so a loaded record carries the stamp that its next update is checked against; modifiedOn is
  // not loaded.
  static const MemberList members = WithId({
      Column<&ObjectInfo::objectId>("objectid"),
      Column<&ObjectInfo::objectTypeNumber>("objecttype"),
      Column<&ObjectInfo::name>("name"),
      Column<&ObjectInfo::description>("description"),
      Column<&ObjectInfo::tags>("tags"),
      Column<&ObjectInfo::isActive>("isactive"),
      Column<&ObjectInfo::isApproved>("isapproved"),
      Column<&ObjectInfo::isDeleted>("isdeleted"),
      Column<&ObjectInfo::workflowStepId>("workflowstepid"),
      Column<&ObjectInfo::workflowCount>("workflowcount"),
      Column<&ObjectInfo::eStoreSku>("estoresku"),
      Column<&ObjectInfo::artSerialNo>("artserialno"),
      Column<&ObjectInfo::releaseNumber>("releasenumber"),
      Column<&ObjectInfo::origModifiedBy>("modloginid"),
      Column<&ObjectInfo::origModifiedOnDate>("moddate"),
      ReadOnly<&ObjectInfo::objectTypeId>("objecttypeid"),
      ReadOnly<&ObjectInfo::objectTypeName>("objecttypename"),
      ReadOnly<&ObjectInfo::createDate>("createdate"),
      ReadOnly<&ObjectInfo::sqlSchemaName>("sqlschemaname"),
      ReadOnly<&ObjectInfo::sqlTableName>("sqltablename"),
      ReadOnly<&ObjectInfo::sqlIdColumnName>("sqlidcolumnname"),
      ReadOnly<&ObjectInfo::scheduleStartDate>("schedulestartdate"),
  });
  return members;
}

void ObjectInfo::PopulateObjectTypeFields(int64_t typeId) {
  const ObjectType& type = ObjectType::Require(typeId);
  objectTypeId = type.objectTypeId;
  objectTypeName = type.name;
  objectTypeNumber = type.typeNumber;
}

const ObjectProperty* ObjectInfo::FindProperty(std::string_view sqlColumn) const {
  // The pointer leads into the properties vector and is valid only until that vector is replaced
  // or resized.
  return FindFirst(properties, [&](const ObjectProperty& property) { return property.SqlColumn() == sqlColumn; });
}

ObjectProperty* ObjectInfo::FindProperty(std::string_view sqlColumn) {
  // Casting const away is allowed here because this overload is called only on objects that are
  // not const.
  return const_cast<ObjectProperty*>(std::as_const(*this).FindProperty(sqlColumn));
}

void ObjectInfo::Get(int64_t wantedId, Db* db, bool populateOptions) {
  const DbLease handle(db);
  const DbCommand row{
      "select o.*, t.objecttypeid, t.name as objecttypename "
      "from cms.objectinfo o join cms.objecttypes t on t.typenumber = o.objecttype where o.objectid = @objectid",
      {{"@objectid", wantedId}}};
  // Callers recognise a missing object by this 0, and the two reads below then run with it. The
  // inner join also treats an object as missing when its type has no row in objecttypes.
  if (!GetFirst(row, handle.Get())) objectId = 0;
  properties = ObjectProperty::GetByObjectId(objectId, objectTypeId, populateOptions, handle.Get());
  schedules = ScheduledObjects::GetSchedulesByObjectId(objectId, handle.Get());
}

ObjectInfo ObjectInfo::Load(int64_t objectId, Db* db) {
  ObjectInfo object;
  object.Get(objectId, db, false);
  return object;
}

std::optional<ObjectInfo> ObjectInfo::GetFullObject(int64_t objectId, Db* db, bool populateOptions) {
  // This tests only the type bits in the id. If the type is known but the row is missing, the
  // caller still gets a record, with objectId 0.
  if (GetObjectTypeIdByObjectId(objectId) == 0) return std::nullopt;
  const DbLease handle(db);
  ObjectInfo object;
  object.Get(objectId, handle.Get(), populateOptions);
  object.mappedObjects = ObjectMapping::GetByObjectTypeId(object.objectTypeId);
  // The mappings belong to the type; only this step adds the links of this one object, so it needs
  // the loaded id.
  for (ObjectMapping& mapping : object.mappedObjects) mapping.LoadLinks(object.objectId, *handle);
  object.assetTypes = ObjectTypeAsset::GetObjectTypeAssetByObjectTypeId(object.objectTypeId, handle.Get());
  return object;
}

bool ObjectInfo::Exists(int64_t objectId, Db* db, bool allowDeleted) {
  if (objectId <= 0) return false;
  // With allowDeleted set the bracket holds for every row, so only the id counts.
  return GetScalar({"select true from cms.objectinfo where objectid = @objectid and (@deleted or not isdeleted)",
                    {{"@objectid", objectId}, {"@deleted", allowDeleted}}},
                   db)
      .ToBool();
}

void ObjectInfo::Insert(int64_t typeId, int64_t loginId, const String& comment, Db* db) {
  const DbLease handle(db);
  try {
    // The values go first because storing them yields the object id, which the row, the workflow,
    // the history and the schedule all need.
    objectId = ObjectProperty::InsertValues(properties, typeId, *handle);
  } catch (const std::exception& error) {
    Log::G().Write(error);
    throw ContentError(fmt::format("Failed to insert object properties.\n{}", error.what()));
  }
  objectTypeId = typeId;
  // The fields from here to the stamp must be set before the row is written, since the row takes
  // them over. Keeping the same whole-second stamp in the record also lets it be updated later
  // without a reload.
  objectTypeNumber = Util::GetObjectTypeNumber(objectId);
  modifiedBy = origModifiedBy = loginId;
  modifiedOn = origModifiedOnDate = WholeSeconds(Clock::Now());

  // This calls the inherited Insert, which writes only the row.
  Step("Failed to insert object info.", [&] { Insert(handle.Get()); });
  Step("Failed to insert the workflow for object.", [&] {
    WorkflowHistory::CreateWorkFlowHistoryForObject(*this, std::nullopt, loginId, "", WorkflowStatus::None,
                                                    handle.Get());
  });
  Step("Failed to insert the object history record for object.", [&] {
    ObjectHistory::CreateObjectHistory(objectId, objectTypeNumber, loginId, comment, Operations::Add, handle.Get());
  });
  // Runs outside Step, so a failure here reaches the caller as it was thrown.
  InsertDefaultSchedule(loginId, handle.Get());
}

void ObjectInfo::InsertDefaultSchedule(int64_t loginId, Db* db) const {
  // The temporary lease lives until the end of the full expression, and so for the whole call.
  Schedule::LinkToDefault(objectId, ObjectType::Require(objectTypeId).typeNumber, loginId, *DbLease(db));
}

// The checks come before the first write, so a rejected record leaves the database untouched. The
// new stamp is always at least a second past the old one: with an old stamp of 12:00:05 and
// modifiedOn at 12:00:05.4, it becomes 12:00:06.
void ObjectInfo::Update(int64_t typeId, int64_t loginId, const String& comment, Db* db) {
  ObjectProperty::RequireFullyRead(properties);
  // Only the first problem is reported; the editor sees the next one after another attempt.
  if (const auto problems = ValidateProperties(true); !problems.empty())
    throw ContentError("Error updating parameter" + problems.front());

  // Later than the old stamp even within its second, or a second editor who holds that would still get through.
  const DateTime newStamp = std::max(WholeSeconds(modifiedOn), WholeSeconds(origModifiedOnDate).AddSeconds(1));
  const DbLease handle(db);
  // The row goes first, so that a stale record is turned away before its property values overwrite
  // newer ones.
  if (!UpdateRowIfUnchanged(*this, loginId, newStamp, *handle)) {
    throw ContentError(
        "Failed to update objectinfo because the record has been changed since the last update. Please reload the "
        "page.");
  }
  // Lets the same record be saved again. If a later step throws and the caller rolls back, the
  // record is left with a stamp that the row does not have, so it must be reloaded or discarded.
  origModifiedOnDate = newStamp;

  Step("Failed to update object properties.",
       [&] { ObjectProperty::UpdateValues(properties, objectId, typeId, *handle); });
  Step("Failed to insert record for object history.", [&] {
    ObjectHistory::CreateObjectHistory(objectId, objectTypeNumber, loginId, comment, Operations::Update, handle.Get());
  });
}

// The stamp is not checked, so a deletion goes through even if somebody has saved in the meantime.
// This record keeps its old stamp and has to be reloaded before it can be updated.
bool ObjectInfo::Delete(int64_t loginId, const String& comment, std::string& errorDescription) {
  const auto mark = [&](Db& db) {
    // The stamp moves on, so that an editor who still has the object open cannot bring it back by saving.
    const std::string sql =
        "update cms.objectinfo set isdeleted = true, modloginid = @loginid, "
        "moddate = greatest(@now, moddate + interval '1 second') where objectinfoid = @id";
    // Throwing ends the transaction before a history entry is written for a row that was not
    // there.
    if (db.Update(sql, {{"@loginid", loginId}, {"@now", WholeSeconds(Clock::Now())}, {"@id", id}}) == 0)
      throw DbNotFoundException(sql);
    ObjectHistory::CreateObjectHistory(objectId, objectTypeNumber, loginId, comment, Operations::Delete, &db);
  };
  if (!TryInTransaction(mark, &errorDescription)) return false;
  isDeleted = true;
  return true;
}

std::vector<int64_t> ObjectInfo::Insert(Objects& objects, int64_t loginId, const String& comment,
                                        std::string& errorDescription) {
  // Each object is inserted under its own objectTypeId, so one batch may mix types, but that field
  // must be set beforehand.
  const auto insert = [&](ObjectInfo& object, Db& db) { object.Insert(object.objectTypeId, loginId, comment, &db); };
  if (!SaveAll(objects, errorDescription, insert)) return {};
  // The ids stand in the order of the objects. An empty batch also gives an empty result, so
  // emptiness alone does not prove a failure.
  std::vector<int64_t> ids;
  for (const ObjectInfo& object : objects) ids.push_back(object.objectId);
  return ids;
}

std::map<int64_t, int64_t> ObjectInfo::Update(Objects& objects, int64_t loginId, const String& comment,
                                              std::string& errorDescription) {
  const auto update = [&](ObjectInfo& object, Db& db) {
    // Update derives the new stamp from modifiedOn, so it is set just before. Two records of one
    // object with the same old stamp fail the whole batch, because the first save moves the stamp
    // on.
    object.modifiedOn = Clock::Now();
    object.Update(object.objectTypeId, loginId, comment, &db);
  };
  if (!SaveAll(objects, errorDescription, update)) return {};
  std::map<int64_t, int64_t> stamps;
  for (const ObjectInfo& object : objects) stamps[object.objectId] = object.OrigModifiedOn();
  return stamps;
}

}  // namespace pelluna::cms
