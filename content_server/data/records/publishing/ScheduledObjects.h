#pragma once

#include <optional>
#include <vector>

#include "content_server/data/records/DatabaseObject.h"

namespace pelluna::cms {

/// The link of an object or an asset to a schedule.
class ScheduledObjects : public DatabaseObject {
 public:
  ScheduledObjects() : DatabaseObject("cms", "scheduledobjects", "scheduledobjectid") {}
  const MemberList& Members() const override;

  /// Ordered by the schedules' names.
  static std::vector<ScheduledObjects> GetSchedulesByObjectId(int64_t objectId, Db* db = nullptr);
  /// Does nothing unless the schedule, the object and the type are all above 0.
  static void SaveDefaultSchedules(int64_t scheduleId, int64_t objectId, int typeNumber, int64_t loginId, Db& db);

  /// Inserts this link with its key, in the place of any between the same object and schedule.
  void Replicate(Db& db);

  std::optional<int64_t> scheduledObjectId;
  int64_t scheduleId = 0;
  int64_t objectId = 0;
  int32_t objectTypeNumber = 0;
  int64_t loginId = 0;
  String scheduleName;
  String scheduleDescription;
};

}  // namespace pelluna::cms
