/*
 * Reads schedules by name and links new objects or assets to the configured default one.
 * LinkToDefault looks up the name in the settings and leaves the insert to ScheduledObjects.
 */
#include "content_server/data/records/publishing/Schedule.h"

#include "content_server/data/records/publishing/ScheduledObjects.h"
#include "content_server/data/util/Log.h"
#include "content_server/data/util/Util.h"

namespace pelluna::cms {

const MemberList& Schedule::Members() const {
  static const MemberList members =
      WithId({Column<&Schedule::name>("name"), Column<&Schedule::description>("description")});
  return members;
}

std::optional<Schedule> Schedule::GetByName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  Schedule schedule;
  try {
    GetDb()->Fetch(schedule, Condition("name = @name", {{"@name", name}}), BlobData::NoBlobs);
  } catch (const DbNotFoundException& error) {
    Log::G().Write(Log::kInfo, "GetById failed:{}", name);
    Log::G().Write(error);
  }
  // After a failed lookup this still has id 0, which SaveDefaultSchedules refuses, so an unknown
  // default schedule results in no link.
  return schedule;
}

void Schedule::LinkToDefault(int64_t objectId, int typeNumber, int64_t loginId, Db& db) {
  if (const std::optional<Schedule> schedule = GetByName(Util::GetConfig("defaultschedule"))) {
    ScheduledObjects::SaveDefaultSchedules(schedule->id, objectId, typeNumber, loginId, db);
  }
}

}  // namespace pelluna::cms
