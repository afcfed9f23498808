#pragma once

#include <vector>

#include "content_server/data/records/DatabaseObject.h"

namespace pelluna::cms {

class User;

enum class Operations { Add = 1, Delete = 2, Update = 3, StatusUpdate = 4, View = 5, Edit = 6, Replace = 7 };

/// One change of a content object. Lists come newest first.
class ObjectHistory : public DatabaseObject {
 public:
  ObjectHistory() : DatabaseObject("cms", "objecthistory", "objecthistoryid") {}
  const MemberList& Members() const override;

  /// Returns the new entry's id.
  static int64_t CreateObjectHistory(int64_t objectId, int objectTypeNumber, int64_t loginId, const String& comment,
                                     Operations operation, Db* db);

  /// At most 1000: the user's own, or everybody's.
  static std::vector<ObjectHistory> GetRecentChanges(const User& currentUser, bool byAll);
  /// Without the entries of logins that no longer exist.
  static std::vector<ObjectHistory> GetObjectHistory(int64_t objectId);
  /// At most 3.
  static std::vector<ObjectHistory> GetObjectAssetsHistory(int64_t objectId);

  int64_t objectHistoryId = 0;
  int64_t objectId = 0;
  int64_t objectTypeNumber = 0;
  int64_t loginId = 0;
  Operations operation = {};
  String comment;
  String assetOperation;
  String assetFileName;

  // Filled by the lists that have them.
  DateTime createDate;
  String objectName;
  String objectTypeName;
  int64_t objectTypeId = 0;
  String loginName;
  String createdByLoginName;
};

}  // namespace pelluna::cms
