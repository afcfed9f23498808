#pragma once

#include <optional>

#include "content_server/data/records/DatabaseObject.h"

namespace pelluna::cms {

class ObjectInfo;

enum class WorkflowStatus { None = 0, Approved = 1, Rejected = 2 };

/// One move of an object or an asset in its approval workflow.
class WorkflowHistory : public DatabaseObject {
 public:
  WorkflowHistory() : DatabaseObject("cms", "workflowhistory", "workflowhistoryid") {}
  const MemberList& Members() const override;

  /// Puts the object on a step of its type's workflow, the first unless one is given, and saves its row. A comment
  /// also goes into the object's history. False when there is no workflow with steps.
  static bool CreateWorkFlowHistoryForObject(ObjectInfo& object, std::optional<int64_t> stepId, int64_t loginId,
                                             const String& comment, WorkflowStatus status, Db* db);

  /// Writes the entry alone, and returns its step.
  static std::optional<int64_t> CreateEntry(int64_t objectId, std::optional<int64_t> stepId, int64_t loginId,
                                            const String& comment, WorkflowStatus status, Db& db);

  int64_t objectId = 0;
  int32_t objectTypeNumber = 0;
  int64_t workflowStepId = 0;
  std::optional<int64_t> nextStepId;
  int64_t loginId = 0;
  String comment;
  WorkflowStatus status = WorkflowStatus::None;
  DateTime createDate;
};

}  // namespace pelluna::cms
