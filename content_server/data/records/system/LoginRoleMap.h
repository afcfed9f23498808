#pragma once

#include <vector>

#include "content_server/data/records/DatabaseObject.h"
#include "content_server/data/records/system/User.h"

namespace pelluna::cms {

/// One role of one login.
class LoginRoleMap : public DatabaseObject {
 public:
  LoginRoleMap() : DatabaseObject("system", "loginrolemap", "loginrolemapid") {}
  const MemberList& Members() const override;

  static std::vector<LoginRoleMap> GetLoginRoleMapByLoginId(int64_t loginId);
  /// Replaces all of a login's roles. The transaction is the caller's.
  static void SaveLoginRoleMap(std::vector<LoginRoleMap>& roles, int64_t loginId, Db& db);
  static void DeleteLoginRoleMaps(int64_t loginId, Db& db);
  /// The enabled holders of a role, whose id is given in decimal. None for an empty text.
  static std::vector<User> GetUsersByRoleId(std::string_view roleId);

  int64_t loginId = 0;
  int64_t roleId = 0;
  DateTime createDate;
};

}  // namespace pelluna::cms
