#pragma once

#include <vector>

#include "content_server/data/records/DatabaseObject.h"
#include "content_server/data/records/system/Role.h"

namespace pelluna::cms {

/// A visibility level of settings. Roles are granted the levels that they may see.
class Visibility : public DatabaseObject {
 public:
  Visibility() : DatabaseObject("system", "systemvisibility", "systemvisibilityid") {}
  const MemberList& Members() const override;

  int64_t VisibilityID() const { return id; }

  static std::vector<Visibility> GetAllVisibilities();
  /// 0 when the database has no default level.
  static int64_t GetDefaultVisibilityId();
  static std::vector<Role> GetRolesByVisibility(int64_t visibility);

  /// Grants a level to a role. False after a failure, which is logged.
  [[nodiscard]] static bool SaveRelantionship(int64_t roleId, int64_t visibility);
  /// Takes a level from every role. False after a failure, which is logged.
  [[nodiscard]] static bool DeleteRelantionship(int64_t visibility);

  String name;
  String description;
  DateTime createDate;
};

}  // namespace pelluna::cms
