/*
 * Reads visibility levels and manages which roles are granted them. The grants are rows of
 * system.configpermission that pair a role with a level; each change to them runs in its own
 * transaction and reports success as a bool.
 */
#include "content_server/data/records/system/Visibility.h"

namespace pelluna::cms {

const MemberList& Visibility::Members() const {
  static const MemberList members = WithId({
      Column<&Visibility::name>("name"),
      Column<&Visibility::description>("description"),
      Column<&Visibility::createDate>("createdate"),
  });
  return members;
}

std::vector<Visibility> Visibility::GetAllVisibilities() {
  std::vector<Visibility> levels;
  Visibility().GetAll(levels);
  return levels;
}

int64_t Visibility::GetDefaultVisibilityId() {
  // The default level is recognised by its exact name, so renaming that row makes this return 0.
  return GetScalar({"select systemvisibilityid from system.systemvisibility where name = 'Default visibility for all "
                    "the keys'"})
      .ToInt64();
}

std::vector<Role> Visibility::GetRolesByVisibility(int64_t visibility) {
  return GetMany<Role>(
      {"select r.* from system.configpermission p join system.roles r using (roleid) "
       "where p.systemvisibilityid = @visibility",
       {{"@visibility", visibility}}});
}

bool Visibility::SaveRelantionship(int64_t roleId, int64_t visibility) {
  return TryInTransaction([&](Db& db) {
    db.Update("insert into system.configpermission (roleid, systemvisibilityid) values (@roleid, @visibility)",
              {{"@roleid", roleId}, {"@visibility", visibility}});
  });
}

bool Visibility::DeleteRelantionship(int64_t visibility) {
  return TryInTransaction([&](Db& db) {
    // The number of deleted rows is not checked, so a level that no role had also gives true.
    db.Update("delete from system.configpermission where systemvisibilityid = @visibility",
              {{"@visibility", visibility}});
  });
}

}  // namespace pelluna::cms
