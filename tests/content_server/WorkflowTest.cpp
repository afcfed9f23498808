/*
 * Checks how objects move through approval workflows, what happens to them when their type gets
 * another workflow, and how workflows and releases are listed. Calls go through the record
 * classes, and results are read back from the database because the records held by a test may be
 * stale. Some tests drop a table to force a failure, so those steps come last or just before the
 * checks on that failure.
 */
#include "content_server/data/records/objects/ObjectHistory.h"
#include "content_server/data/records/types/ObjectType.h"
#include "content_server/data/util/Config.h"
#include "tests/content_server/ContentTest.h"

namespace pelluna::cms {
namespace {

class WorkflowTest : public ContentTest {
 protected:
  // Adds a workflow with a single step and returns the id of the workflow, not of the step. The
  // step is named after the workflow, so StepOf can tell which workflow an object is in.
  int64_t AddWorkflow(const String& name) {
    const int64_t id = Add("workflow", name).objectId;
    Add("workflowstep", name + " step", {{"workflowid", id}, {"ordinal", 1}});
    return id;
  }

  // Reloads the object first, since the caller's copy may predate the change. An object without a
  // step leads to Load(0), whose name is null.
  static String StepOf(const ObjectInfo& object) {
    return ObjectInfo::Load(ObjectInfo::Load(object.objectId).workflowStepId.value_or(0)).name;
  }
};

TEST_F(WorkflowTest, ObjectsAreApprovedRestartedAndLetThrough) {
  ObjectInfo chair = Add("item", "Chair");
  EXPECT_TRUE(chair.DirectlyApprove(Ada()));
  EXPECT_TRUE(ObjectInfo::Load(chair.objectId).isApproved);

  EXPECT_TRUE(chair.RestartWorkflow(Ada()));
  EXPECT_FALSE(ObjectInfo::Load(chair.objectId).isApproved);
  // Creation leaves the first row and approval the second. The restart writes two: one that
  // records it and a new open row with status 0.
  EXPECT_EQ(Rows("select status, comments from cms.workflowhistory order by workflowhistoryid"),
            "0|,1|Directly Approved By Ada,2|Workflow Restarted By Ada,0|");
  EXPECT_EQ(ObjectHistory::GetObjectHistory(chair.objectId).front().operation, Operations::StatusUpdate);

  ObjectInfo::ByPassWorkflow(chair.objectId);
  EXPECT_EQ(StepOf(chair), nullptr);
}

TEST_F(WorkflowTest, ReplacingATypesWorkflowRestartsItsUnapprovedObjects) {
  const ObjectInfo draft = Add("item", "Draft item");
  ObjectInfo approved = Add("item", "Approved item");
  approved.DirectlyApprove(Ada());
  const int64_t quick = AddWorkflow("Quick"), slow = AddWorkflow("Slow");

  // The type's first workflow leaves its objects where they are, so the draft stays on "Draft".
  // Only replacing quick by slow restarts it, and setting the same workflow twice reports false.
  EXPECT_TRUE(ObjectType::UpdateWorkflowId(draft.objectTypeId, quick, Ada()));
  EXPECT_FALSE(ObjectType::UpdateWorkflowId(draft.objectTypeId, quick, Ada()));
  EXPECT_EQ(StepOf(draft), "Draft");
  EXPECT_TRUE(ObjectType::UpdateWorkflowId(draft.objectTypeId, slow, Ada()));
  EXPECT_EQ(StepOf(draft), "Slow step");
  EXPECT_EQ(StepOf(approved), "Draft");

  // Without the history table the restart fails midway. The type must then still have Slow, so its
  // own update may not survive alone.
  db->Update("drop table cms.workflowhistory");
  EXPECT_FALSE(ObjectType::UpdateWorkflowId(draft.objectTypeId, quick, Ada()));
  for (const ObjectType& type : ObjectType::GetObjectTypeWorkflow())
    EXPECT_EQ(type.workflowName.Str(), type.name == "Item" ? "Slow" : "");
  EXPECT_THROW(ObjectType::UpdateWorkflowId(5, quick, Ada()), DbNotFoundException);
}

TEST_F(WorkflowTest, WorkflowsAreListed) {
  AddWorkflow("100% sure");
  // The percent sign is matched as text. As a wildcard it would also list the default workflow.
  EXPECT_THAT(Names(ObjectInfo::GetWorkflowLists("%", 3)), ElementsAre("100% sure"));

  Objects workflows = ObjectInfo::GetWorkflowLists("", 3);
  EXPECT_EQ(workflows.size(), 2u);
  util::Config::Set("defaultworkflow", "Default Workflow");
  ObjectInfo::RemoveDefaultWorkflowFromList(workflows);
  EXPECT_THAT(Names(workflows), ElementsAre("100% sure"));

  db->Update("drop table cms.workflow");
  EXPECT_THAT(ObjectInfo::GetWorkflowLists("", 3), IsEmpty());
  EXPECT_THAT(Logged(), HasSubstr("I: GetWorkflowLists failed.Query passed was: select"));
}

TEST_F(WorkflowTest, ReleasesIncludeLaterOnes) {
  for (const char* release : {"1.1", "2.1", "3"}) Add("item", release, {{"price", 5}});
  // Takes each release number from the item's name and approves only "3".
  db->Update("update cms.objectinfo set releasenumber = name::real, isapproved = name = '3' where objecttype = 15");

  EXPECT_THAT(ObjectInfo::GetReleases(), ElementsAre(0, 1.1, 2.1, 3));
  // 2.1 has no exact binary form, so the bound must match the column's own rounding, or the item
  // at the bound would drop out.
  EXPECT_THAT(Names(ObjectInfo::GetObjectsByRelease(2.1f)), UnorderedElementsAre("2.1", "3"));
  EXPECT_THAT(Names(ObjectInfo::GetObjectsByRelease(2.1f, std::nullopt, true)), ElementsAre("2.1"));
  EXPECT_THAT(Names(ObjectInfo::GetObjectsByRelease(1, true)), ElementsAre("3"));
  // Release 0 is listed above, but it does not act as a lower bound that lets everything through.
  EXPECT_THAT(ObjectInfo::GetObjectsByRelease(0), IsEmpty());
  EXPECT_EQ(ObjectInfo::GetObjectsByRelease(3).at(0).FindProperty("price")->Value(), "5");
}

}  // namespace
}  // namespace pelluna::cms
