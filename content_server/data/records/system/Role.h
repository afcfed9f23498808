/*
 * Maps a role record to system.roles, with roleid as its key. The column list is built on the
 * first call of Members and then shared by every instance.
 */
#pragma once

#include "content_server/data/records/DatabaseObject.h"

namespace pelluna::cms {

/// A set of rights that logins are given.
class Role : public DatabaseObject {
 public:
  Role() : DatabaseObject("system", "roles", "roleid") {}

  const MemberList& Members() const override {
    static const MemberList members =
        WithId({Column<&Role::name>("name"), Column<&Role::description>("description"),
                Column<&Role::isDeleted>("isdeleted"), ReadOnly<&Role::createDate>("createdate")});
    return members;
  }

  String name;
  String description;
  bool isDeleted = false;
  DateTime createDate;
};

}  // namespace pelluna::cms
