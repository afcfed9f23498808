/*
 * Records each move of an object in its approval workflow. CreateEntry finds the workflow of the
 * object's type, falling back to a default, and writes an entry for a step and its successor.
 * CreateWorkFlowHistoryForObject builds on it: it also moves the object to that step, saves its
 * row and logs the comment.
 */
#include "content_server/data/records/publishing/WorkflowHistory.h"

#include "content_server/data/records/Identity.h"
#include "content_server/data/records/objects/ObjectHistory.h"
#include "content_server/data/records/objects/ObjectInfo.h"
#include "content_server/data/util/Log.h"
#include "content_server/data/util/Util.h"
#include "core/text/Text.h"

namespace pelluna::cms {
namespace {

/// Asks the database, not the shared types: a type's workflow may have changed since they were read. 0 for none.
int64_t WorkflowOfType(int typeNumber, Db& db) {
  const int64_t own =
      GetScalar(
          {"select workflowid from cms.objecttypes where typenumber = @typenumber", {{"@typenumber", typeNumber}}}, &db)
          .ToInt64();
  if (own != 0) return own;

  // The default is found by name: the setting comes first, and if it is empty, the value in
  // system.config. There min reduces several matching rows to one, as the comparison needs a
  // single value.
  const int64_t fallback =
      GetScalar({"select w.workflowid from cms.workflow w join cms.objectinfo o on o.objectid = w.workflowid "
                 "where not o.isdeleted and o.name = coalesce(nullif(@name, ''), (select min(value) from system.config "
                 "where name = 'DefaultWorkflowName' and application = 'CMS'))",
                 {{"@name", Util::GetConfig("defaultworkflow")}}},
                &db)
          .ToInt64();
  if (fallback == 0) Log::G().Write(Log::kInfo, "No Default Workflow Found.");
  return fallback;
}

// Steps come in the order of their ordinals, with the id deciding ties. Deleted steps are left
// out, so they become neither first nor next.
std::vector<Identity> StepsOf(int64_t workflowId, Db& db) {
  return GetMany<Identity>(
      {"select s.workflowstepid as id from cms.workflowstep s join cms.objectinfo o on o.objectid = s.workflowstepid "
       "where s.workflowid = @workflowid and not o.isdeleted order by s.ordinal, 1",
       {{"@workflowid", workflowId}}},
      &db);
}

}  // namespace

const MemberList& WorkflowHistory::Members() const {
  static const MemberList members = WithId({
      Column<&WorkflowHistory::objectId>("objectid"),
      Column<&WorkflowHistory::objectTypeNumber>("objecttype"),
      Column<&WorkflowHistory::workflowStepId>("workflowstepid"),
      Column<&WorkflowHistory::nextStepId>("nextstepid"),
      Column<&WorkflowHistory::loginId>("loginid"),
      Column<&WorkflowHistory::comment>("comments"),
      Column<&WorkflowHistory::status>("status"),
      ReadOnly<&WorkflowHistory::createDate>("createdate"),
  });
  return members;
}

bool WorkflowHistory::CreateWorkFlowHistoryForObject(ObjectInfo& object, std::optional<int64_t> stepId, int64_t loginId,
                                                     const String& comment, WorkflowStatus status, Db* db) {
  const DbLease handle(db);
  const std::optional<int64_t> step = CreateEntry(object.objectId, stepId, loginId, comment, status, *handle);
  // Without a workflow the object keeps its old step, but its row and a non-blank comment are
  // still saved. Callers rely on this to store a changed isApproved.
  if (step) object.workflowStepId = step;
  object.Update(handle.Get());
  if (!Text::IsBlank(comment)) {
    ObjectHistory::CreateObjectHistory(object.objectId, object.objectTypeNumber, loginId, comment,
                                       Operations::StatusUpdate, handle.Get());
  }
  return step.has_value();
}

std::optional<int64_t> WorkflowHistory::CreateEntry(int64_t objectId, std::optional<int64_t> stepId, int64_t loginId,
                                                    const String& comment, WorkflowStatus status, Db& db) {
  WorkflowHistory entry;
  entry.objectId = objectId;
  entry.objectTypeNumber = Util::GetObjectTypeNumber(objectId);
  const std::vector<Identity> steps = StepsOf(WorkflowOfType(entry.objectTypeNumber, db), db);
  if (steps.empty()) return std::nullopt;

  entry.workflowStepId = stepId.value_or(steps.front().id);
  // With steps 10, 20 and 30, an entry on 20 gets 30 as its next step. The loop ends before the
  // last step, so an entry on 30 has none; the same goes for a given step that is not in the list.
  for (size_t i = 0; i + 1 < steps.size(); ++i) {
    if (steps[i].id == entry.workflowStepId) entry.nextStepId = steps[i + 1].id;
  }
  entry.loginId = loginId;
  entry.comment = comment;
  entry.status = status;
  entry.Insert(&db);
  return entry.workflowStepId;
}

}  // namespace pelluna::cms
