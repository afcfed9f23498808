/*
 * Lists objects by release or as workflows, and moves an object through its approval workflow. The
 * approval methods change the object's fields first and then call WorkflowHistory, which records
 * the step and saves the object's row. The overloads that take a Db work on the caller's handle,
 * while those returning bool wrap the work in a transaction.
 */
#include <algorithm>

#include "content_server/data/records/objects/ObjectInfo.h"
#include "content_server/data/records/publishing/WorkflowHistory.h"
#include "content_server/data/records/system/User.h"
#include "content_server/data/util/Log.h"
#include "content_server/data/util/Util.h"
#include "core/text/Parse.h"

namespace pelluna::cms {

std::vector<double> ObjectInfo::GetReleases() {
  std::vector<double> releases;
  // The text form with seven significant digits removes the noise of widening a single-precision
  // number: 1.1 arrives as 1.10000002384 and is parsed again as 1.1.
  const auto rows = GetDb()->Fetch("select distinct releasenumber from cms.objectinfo order by 1");
  while (rows->Read()) releases.push_back(Parse::Double(fmt::format("{:.7g}", rows->GetValue(0).ToDouble())));
  return releases;
}

Objects ObjectInfo::GetObjectsByRelease(float releaseNumber, std::optional<bool> approved, bool onlyThisRevision) {
  // Written as a negation so that NaN is turned away along with 0 and negative numbers.
  if (!(releaseNumber > 0)) return {};
  const std::string sql = fmt::format(
      "select o.*, t.objecttypeid, t.description as objecttypename "
      "from cms.objectinfo o join cms.objecttypes t on t.typenumber = o.objecttype "
      "where not o.isdeleted and o.releasenumber {} @release{}",
      onlyThisRevision ? "=" : ">=", approved ? " and o.isapproved = @approved" : "");

  // One handle serves the list and the two further queries for each object.
  const DbLease handle;
  Objects objects = GetMany<ObjectInfo>({sql, {{"@release", releaseNumber}, {"@approved", approved}}}, handle.Get());
  for (ObjectInfo& object : objects) {
    object.properties = ObjectProperty::GetByObjectId(object.objectId, object.objectTypeId, true, handle.Get());
    object.schedules = ScheduledObjects::GetSchedulesByObjectId(object.objectId, handle.Get());
  }
  return objects;
}

Objects ObjectInfo::GetWorkflowLists(std::string_view search, int typeNumber) {
  const std::string sql = fmt::format(
      "select o.workflowcount, o.workflowstepid, o.name, o.description, o.tags, o.objectid, w.createdate "
      "from cms.objectinfo o join cms.workflow w on w.workflowid = o.objectid "
      "where not o.isdeleted and o.objecttype = @type{} order by upper(o.name)",
      search.empty() ? "" : " and (o.name ilike @search or o.description ilike @search or o.tags ilike @search)");
  // A failed query is logged and gives an empty list, which the caller cannot tell from a search
  // without matches.
  try {
    return GetMany<ObjectInfo>({sql, {{"@type", typeNumber}, {"@search", Util::Fix(search, false)}}});
  } catch (const std::exception& error) {
    Log::G().Write(Log::kInfo, "GetWorkflowLists failed.Query passed was: {}", sql);
    Log::G().Write(error);
    return {};
  }
}

// Removes the first workflow with the configured name; the list stays unchanged if none has it.
void ObjectInfo::RemoveDefaultWorkflowFromList(Objects& workflows) {
  const std::string defaultName = Util::GetConfig("defaultworkflow");
  const auto found = std::find_if(workflows.begin(), workflows.end(),
                                  [&](const ObjectInfo& workflow) { return workflow.name == defaultName; });
  if (found != workflows.end()) workflows.erase(found);
}

// Clears the step and saves the row, without a history entry and without touching isApproved.
void ObjectInfo::ByPassWorkflow(int64_t objectId) {
  ObjectInfo object = Load(objectId);
  object.workflowStepId.reset();
  object.Update();
}

// Approval is withdrawn first, because the calls below save the row. The first entry records the
// rejection with a comment; the second, with status None, opens the new round. Neither is given a
// step, so both fall on the workflow's first one.
void ObjectInfo::RestartWorkflow(const User& currentUser, Db& db) {
  isApproved = false;
  WorkflowHistory::CreateWorkFlowHistoryForObject(*this, std::nullopt, currentUser.loginId,
                                                  "Workflow Restarted By " + currentUser.userName,
                                                  WorkflowStatus::Rejected, &db);
  WorkflowHistory::CreateWorkFlowHistoryForObject(*this, std::nullopt, currentUser.loginId, "", WorkflowStatus::None,
                                                  &db);
}

void ObjectInfo::RestartWorkflow(int typeNumber, const User& user, Db& db) {
  const DbCommand unapproved{
      "select * from cms.objectinfo where objecttype = @type and not isdeleted and not isapproved",
      {{"@type", typeNumber}}};
  for (ObjectInfo& object : GetMany<ObjectInfo>(unapproved)) object.RestartWorkflow(user, db);
}

bool ObjectInfo::RestartWorkflow(const User& currentUser) {
  return TryInTransaction([&](Db& db) { RestartWorkflow(currentUser, db); });
}

// The flag is set before the call that saves the row. The entry is made for the object's current
// step, or for the first step if it has none.
bool ObjectInfo::DirectlyApprove(const User& currentUser) {
  return TryInTransaction([&](Db& db) {
    isApproved = true;
    WorkflowHistory::CreateWorkFlowHistoryForObject(*this, workflowStepId, currentUser.loginId,
                                                    "Directly Approved By " + currentUser.userName,
                                                    WorkflowStatus::Approved, &db);
  });
}

}  // namespace pelluna::cms
