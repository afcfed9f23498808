/*
 * Records what was done to objects and lists it again, newest first. The three listings read
 * different sources, so each fills only the read-only fields that its query returns, and the rest
 * keep their defaults. Entries with equal times are ordered by falling key, which keeps the order
 * stable.
 */
#include "content_server/data/records/objects/ObjectHistory.h"

#include "content_server/data/records/system/User.h"

namespace pelluna::cms {

const MemberList& ObjectHistory::Members() const {
  static const MemberList members = WithId({
      Column<&ObjectHistory::objectHistoryId>("objecthistoryid"),
      Column<&ObjectHistory::objectId>("objectid"),
      Column<&ObjectHistory::objectTypeNumber>("objecttype"),
      Column<&ObjectHistory::loginId>("loginid"),
      Column<&ObjectHistory::operation>("operation"),
      Column<&ObjectHistory::comment>("comments"),
      Column<&ObjectHistory::assetOperation>("assetoperation"),
      Column<&ObjectHistory::assetFileName>("assetfilename"),
      ReadOnly<&ObjectHistory::createDate>("createdate"),
      ReadOnly<&ObjectHistory::objectName>("objectname"),
      ReadOnly<&ObjectHistory::objectTypeName>("objecttypename"),
      ReadOnly<&ObjectHistory::objectTypeId>("objecttypeid"),
      ReadOnly<&ObjectHistory::loginName>("loginname"),
      ReadOnly<&ObjectHistory::createdByLoginName>("createdbyloginname"),
  });
  return members;
}

int64_t ObjectHistory::CreateObjectHistory(int64_t objectId, int objectTypeNumber, int64_t loginId,
                                           const String& comment, Operations operation, Db* db) {
  ObjectHistory entry;
  entry.objectId = objectId;
  entry.objectTypeNumber = objectTypeNumber;
  entry.loginId = loginId;
  entry.comment = comment;
  entry.operation = operation;
  // The asset fields stay at their defaults, and the creation time is not written from here, since
  // its column is read-only.
  entry.Insert(db);
  return entry.objectHistoryId;
}

std::vector<ObjectHistory> ObjectHistory::GetRecentChanges(const User& currentUser, bool byAll) {
  // With @all true the login no longer matters; otherwise only the user's own changes are listed.
  // The limit of 1000 applies after sorting, so the oldest are cut.
  return GetMany<ObjectHistory>(
      {"select * from cms.getrecentchanges where @all or loginid = @loginid "
       "order by createdate desc, objecthistoryid desc limit 1000",
       {{"@all", byAll}, {"@loginid", currentUser.loginId}}});
}

std::vector<ObjectHistory> ObjectHistory::GetObjectHistory(int64_t objectId) {
  // The inner join gives the login name but also leaves out an entry whose login row does not
  // exist.
  return GetMany<ObjectHistory>(
      {"select h.*, l.loginname from cms.objecthistory h join system.logins l using (loginid) "
       "where h.objectid = @objectid order by h.createdate desc, h.objecthistoryid desc",
       {{"@objectid", objectId}}});
}

std::vector<ObjectHistory> ObjectHistory::GetObjectAssetsHistory(int64_t objectId) {
  return GetMany<ObjectHistory>(
      {"select * from cms.get_assets_history where objectid = @objectid "
       "order by createdate desc, objecthistoryid desc limit 3",
       {{"@objectid", objectId}}});
}

}  // namespace pelluna::cms
