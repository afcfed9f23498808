/*
 * Keeps the link rows between logins and roles. Reading works in both directions: the rows of a
 * login, or the users who hold a role. Saving replaces a login's rows as a whole instead of
 * comparing old and new.
 */
#include "content_server/data/records/system/LoginRoleMap.h"

#include "core/text/Parse.h"

namespace pelluna::cms {

const MemberList& LoginRoleMap::Members() const {
  static const MemberList members = WithId({
      Column<&LoginRoleMap::loginId>("loginid"),
      Column<&LoginRoleMap::roleId>("roleid"),
      ReadOnly<&LoginRoleMap::createDate>("createdate"),
  });
  return members;
}

std::vector<LoginRoleMap> LoginRoleMap::GetLoginRoleMapByLoginId(int64_t loginId) {
  return GetMany<LoginRoleMap>(
      {"select loginrolemapid, loginid, roleid, createdate from system.loginrolemap where loginid = @loginid",
       {{"@loginid", loginId}}});
}

void LoginRoleMap::SaveLoginRoleMap(std::vector<LoginRoleMap>& roles, int64_t loginId, Db& db) {
  // The old rows go first, so an empty list leaves the login without roles. Only this delete uses
  // loginId: each new row is stored with the loginId it carries, which the caller must have set.
  DeleteLoginRoleMaps(loginId, db);
  for (LoginRoleMap& role : roles) role.Insert(&db);
}

void LoginRoleMap::DeleteLoginRoleMaps(int64_t loginId, Db& db) {
  db.Update("delete from system.loginrolemap where loginid = @loginid", {{"@loginid", loginId}});
}

std::vector<User> LoginRoleMap::GetUsersByRoleId(std::string_view roleId) {
  if (roleId.empty()) return {};
  return GetMany<User>(
      {"select l.username, l.email, l.loginid, l.loginname, l.isenabled, l.createdate "
       "from system.logins l join system.loginrolemap m using (loginid) "
       "where m.roleid = @roleid and l.isenabled order by upper(l.username)",
       {{"@roleid", Parse::Int64(roleId)}}});
}

}  // namespace pelluna::cms
