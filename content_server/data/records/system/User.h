/*
 * Maps a login record to system.logins. The key column loginid is also an ordinary member, so
 * loginId is read along with the rest, as in LoginRoleMap::GetUsersByRoleId, which selects these
 * same six columns.
 */
#pragma once

#include "content_server/data/records/DatabaseObject.h"

namespace pelluna::cms {

/// Somebody who logs in to the content server.
class User : public DatabaseObject {
 public:
  User() : DatabaseObject("system", "logins", "loginid") {}

  const MemberList& Members() const override {
    static const MemberList members =
        WithId({Column<&User::loginId>("loginid"), Column<&User::loginName>("loginname"),
                Column<&User::userName>("username"), Column<&User::email>("email"),
                Column<&User::isEnabled>("isenabled"), ReadOnly<&User::createDate>("createdate")});
    return members;
  }

  int64_t loginId = 0;
  String loginName;
  String userName;
  String email;
  bool isEnabled = false;
  DateTime createDate;
};

}  // namespace pelluna::cms
