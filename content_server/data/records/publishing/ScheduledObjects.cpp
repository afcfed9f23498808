/*
 * Reads, creates and replicates the links that tie objects and assets to schedules. The name and
 * description in a link come from a join with the schedules; they are read-only members, as the
 * table of links does not hold them.
 */
#include "content_server/data/records/publishing/ScheduledObjects.h"

namespace pelluna::cms {

const MemberList& ScheduledObjects::Members() const {
  static const MemberList members = WithId({
      Column<&ScheduledObjects::scheduledObjectId>("scheduledobjectid"),
      Column<&ScheduledObjects::scheduleId>("scheduleid"),
      Column<&ScheduledObjects::objectId>("objectid"),
      Column<&ScheduledObjects::objectTypeNumber>("objecttype"),
      Column<&ScheduledObjects::loginId>("loginid"),
      ReadOnly<&ScheduledObjects::scheduleName>("name"),
      ReadOnly<&ScheduledObjects::scheduleDescription>("description"),
  });
  return members;
}

std::vector<ScheduledObjects> ScheduledObjects::GetSchedulesByObjectId(int64_t objectId, Db* db) {
  // An outer join, because a link may have been replicated ahead of its schedule.
  return GetMany<ScheduledObjects>(
      {"select l.*, s.name, s.description from cms.scheduledobjects l left join cms.schedules s using (scheduleid) "
       "where l.objectid = @objectid order by upper(s.name), s.description",
       {{"@objectid", objectId}}},
      db);
}

void ScheduledObjects::SaveDefaultSchedules(int64_t scheduleId, int64_t objectId, int typeNumber, int64_t loginId,
                                            Db& db) {
  // Also catches the id 0 that Schedule::GetByName gives for an unknown name.
  if (scheduleId <= 0 || objectId <= 0 || typeNumber <= 0) return;
  ScheduledObjects link;
  link.scheduleId = scheduleId;
  link.objectId = objectId;
  link.objectTypeNumber = typeNumber;
  link.loginId = loginId;
  link.Insert(&db);
}

void ScheduledObjects::Replicate(Db& db) {
  // The old link is found by object and schedule, since the destination may hold the same pair
  // under another key. Deleting it first keeps the insert from leaving two links for one pair.
  db.Delete(*this, Condition("objectid = @objectid and scheduleid = @scheduleid",
                             {{"@objectid", objectId}, {"@scheduleid", scheduleId}}));
  Insert(db, true);
}

}  // namespace pelluna::cms
