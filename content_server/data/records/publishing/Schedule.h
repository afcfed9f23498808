#pragma once

#include <optional>

#include "content_server/data/records/DatabaseObject.h"

namespace pelluna::cms {

/// A named set of periods during which the objects linked to it are live.
class Schedule : public DatabaseObject {
 public:
  Schedule() : DatabaseObject("cms", "schedules", "scheduleid") {}
  const MemberList& Members() const override;

  /// Nothing for an empty name. An unknown one is logged, and gives a schedule whose id is 0.
  static std::optional<Schedule> GetByName(std::string_view name);
  /// Links an object or asset to the schedule that the setting "defaultschedule" names, if there is one.
  static void LinkToDefault(int64_t objectId, int typeNumber, int64_t loginId, Db& db);

  String name;
  String description;
};

}  // namespace pelluna::cms
