/*
 * Follows single objects through insert, load, update, validation, deletion and conversion to XML,
 * and looks at the rows and history each step leaves. A loaded object carries the stamp of the
 * version it was read from, and saving works only while the database still holds that version.
 * Several cases break something on purpose, such as a table, a column or the connection, to show
 * that a failed step leaves no partial data. Save, Add, Draft and EXPECT_FAILS come from the
 * shared test header.
 */
#include <barrier>
#include <future>

#include "content_server/data/db/DbTrans.h"
#include "content_server/data/records/XmlForms.h"
#include "content_server/data/records/objects/ClassTypes.h"
#include "content_server/data/records/objects/ObjectHistory.h"
#include "content_server/data/records/types/ObjectType.h"
#include "content_server/data/util/Config.h"
#include "core/text/Text.h"
#include "core/time/Clock.h"
#include "tests/content_server/ContentTest.h"

namespace pelluna::cms {
namespace {

using ObjectInfoTest = ContentTest;

// Part of the error expected when an object is saved from a version that is no longer the current
// one.
constexpr const char* kStale = "the record has been changed since the last update";

TEST_F(ObjectInfoTest, InsertWritesValuesHistoryWorkflowAndSchedule) {
  const int64_t id = Add("item", "Red Chair", {{"price", 450}, {"istradable", true}}).objectId;
  // The id joins a counter and the type number: counter 1 shifted by 20 bits is 1048576, plus type
  // 15 gives 1048591.
  EXPECT_EQ(id, 1 << 20 | 15);

  const ObjectInfo chair = ObjectInfo::Load(id);
  EXPECT_EQ(chair.name, "Red Chair");
  EXPECT_EQ(chair.objectTypeName, "Item");
  EXPECT_EQ(chair.FindProperty("price")->Value(), "450");
  EXPECT_EQ(chair.FindProperty("istradable")->Value(), "True");
  EXPECT_EQ(Rows("select itemcategoryid is null from cms.item"), "True");
  ASSERT_EQ(chair.schedules.size(), 1u);
  EXPECT_EQ(chair.schedules[0].scheduleName, "Always");
  EXPECT_EQ(ObjectInfo::Load(chair.workflowStepId.value()).name, "Draft");
  // The object itself stands at the step "Draft", while the history row already points to the step
  // that follows, with status 0.
  EXPECT_EQ(
      Rows("select o.name, h.status from cms.workflowhistory h join cms.objectinfo o on o.objectid = h.nextstepid"),
      "Review|0");

  const auto history = ObjectHistory::GetObjectHistory(id);
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0].operation, Operations::Add);
  EXPECT_EQ(history[0].loginName, "ada");
  EXPECT_EQ(history[0].comment, "made");
  EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(ObjectInfoTest, InsertDoesWithoutDefaultsButSaysWhichStepFailed) {
  // Neither name exists. A missing default is logged and left out, and the insert itself still
  // succeeds.
  util::Config::Set("defaultschedule", "Never");
  util::Config::Set("defaultworkflow", "Unknown");
  const ObjectInfo store = ObjectInfo::Load(Add("store", "Shop").objectId);
  EXPECT_THAT(store.schedules, IsEmpty());
  EXPECT_EQ(store.workflowStepId, std::nullopt);
  EXPECT_THAT(Logged(), AllOf(HasSubstr("GetById failed:Never"), HasSubstr("No Default Workflow Found.")));

  EXPECT_FAILS(Add("item", "A", {{"price", "dear"}}), "Failed to insert object properties.\nUnable to execute");
  // Removing the table makes the history step the one that fails, so the message must name that
  // step and not the properties as above.
  db->Update("drop table cms.objecthistory cascade");
  EXPECT_FAILS(Add("item", "B"), "Failed to insert the object history record for object.");
}

TEST_F(ObjectInfoTest, MissingObjectsAreEmpty) {
  // Load reports a missing object through objectId 0, whereas GetFullObject gives back nothing
  // that could be read.
  EXPECT_EQ(ObjectInfo::Load(5 << 20 | 15).objectId, 0);
  for (const int64_t id : {0, -15, 4095}) EXPECT_FALSE(ObjectInfo::GetFullObject(id, nullptr, false)) << id;
}

TEST_F(ObjectInfoTest, ExactlyOneOfTwoEditorsWinsEvenWithinOneSecond) {
  // With the clock frozen, both edits set the same modification time, so the time alone cannot
  // tell the two versions apart.
  const ManualClock frozen;
  const int64_t id = Add("item", "Chair").objectId;

  for (int round = 0; round < 5; ++round) {
    std::barrier bothHaveRead(2);
    const auto edit = [&](int64_t loginId) -> std::string {
      ObjectInfo chair = ObjectInfo::Load(id);
      chair.FindProperty("price")->value = std::to_string(loginId);
      chair.modifiedOn = Clock::Now();
      // Neither editor may write before both have read. Otherwise the second could load the first
      // one's result and both saves would rightly succeed.
      bothHaveRead.arrive_and_wait();
      std::string error;
      // Each editor writes in a transaction on the connection handed to it, so the two updates
      // really compete in the database.
      TryInTransaction([&](Db& own) { chair.Update(chair.objectTypeId, loginId, "", &own); }, &error);
      return error;
    };
    // This has to be a real thread. A deferred call would start only at get(), after edit(kBo) had
    // already blocked at the barrier waiting for its partner.
    auto ada = std::async(std::launch::async, edit, kAda);
    const std::vector<std::string> errors = {edit(kBo), ada.get()};

    EXPECT_THAT(errors, UnorderedElementsAre("", HasSubstr(kStale)));
    // Price and login must come from the same editor. If the first error is empty, Bo has won and
    // both columns hold 2, otherwise both hold 1.
    EXPECT_EQ(Rows("select price, modloginid from cms.item join cms.objectinfo on objectid = itemid"),
              errors[0].empty() ? "2|2" : "1|1");
  }
  // One entry for the insert and one for the winner of each of the five rounds; the losers leave
  // none.
  EXPECT_EQ(ObjectHistory::GetObjectHistory(id).size(), 6u);
}

TEST_F(ObjectInfoTest, AnObjectCanBeSavedAgainAndAgainUntilItIsDeleted) {
  ObjectInfo chair = Add("item", "Chair");
  chair.name = "  Ada's \\ chair ";
  chair.workflowStepId.reset();
  Save(chair);
  // The second save uses the same object without loading it again, so the first must have left it
  // with the new stamp.
  Save(chair);
  // The name loses its outer blanks but keeps quote and backslash. Tags are stored as empty text
  // instead of null, and the step that was reset reads back empty.
  EXPECT_EQ(Rows("select name, tags is null, workflowstepid from cms.objectinfo where objecttype = 15"),
            "Ada's \\ chair|False|");

  std::string error = "old";
  EXPECT_TRUE(ObjectInfo::Load(chair.objectId).Delete(kBo, "gone", error));
  EXPECT_EQ(error, "");
  // The deletion went through a separately loaded copy, so this object still has the stamp from
  // before it and is refused.
  EXPECT_FAILS(Save(chair), kStale);
  EXPECT_FALSE(ObjectInfo::Exists(chair.objectId, nullptr, false));
  EXPECT_TRUE(ObjectInfo::Exists(chair.objectId, nullptr, true));

  const auto changes = ObjectHistory::GetRecentChanges(Ada(), true);
  // One insert, two saves and one deletion make four entries, newest first. The creator is still
  // ada although Bo deleted the object.
  ASSERT_EQ(changes.size(), 4u);
  EXPECT_EQ(changes[0].operation, Operations::Delete);
  EXPECT_EQ(changes[0].createdByLoginName, "ada");
  EXPECT_EQ(ObjectHistory::GetRecentChanges(Ada(), false).size(), 3u);
}

TEST_F(ObjectInfoTest, ALostConnectionLeavesNothingHalfWritten) {
  // The last step of an insert makes the server hang up.
  db->Update(
      "create function cms.hang_up() returns trigger language plpgsql as "
      "$$ begin perform pg_terminate_backend(pg_backend_pid()); perform pg_sleep(60); end $$");
  // Schedules are written last, so the other tables already have their rows when the connection
  // ends. Terminating a backend only sends a signal; the long sleep keeps the statement from
  // finishing before it takes effect.
  db->Update("create trigger hang_up before insert on cms.scheduledobjects execute function cms.hang_up()");

  Objects objects = {Draft("gadget", "Doomed")};
  std::string error;
  EXPECT_THAT(ObjectInfo::Insert(objects, kAda, "", error), IsEmpty());
  EXPECT_THAT(error, HasSubstr("insert into cms.scheduledobjects"));
  // The object must not keep an id from the failed attempt, because the same list is inserted
  // again below.
  EXPECT_EQ(objects[0].objectId, 0);
  EXPECT_EQ(
      Rows("select (select count(*) from cms.gadget), (select count(*) from cms.gadgetextra), (select count(*) from "
           "cms.objecthistory), "
           "(select count(*) from cms.workflowhistory), (select count(*) from cms.objectinfo where objecttype = 2000)"),
      "0|0|0|0|0");

  db->Update("drop trigger hang_up on cms.scheduledobjects");
  EXPECT_EQ(ObjectInfo::Insert(objects, kAda, "", error).size(), 1u);
  // Update returns the new stamps by object id. They must equal what a fresh load reads, or the
  // next save from memory would count as stale.
  const auto stamps = ObjectInfo::Update(objects, kAda, "", error);
  EXPECT_EQ(stamps.at(objects[0].objectId), ObjectInfo::Load(objects[0].objectId).OrigModifiedOn());
}

TEST_F(ObjectInfoTest, EachTableIsReadAndWrittenOnItsOwn) {
  ObjectInfo gadget = Add("gadget", "Gadget", {{"note", "main"}});
  db->Update("delete from cms.gadgetextra");
  // Two properties share the column name "note", one in each table, so they are picked by index.
  // The second table's row has just been deleted, and the save has to create it anew.
  gadget.properties[2].value = "extra";
  Save(gadget);

  const ObjectInfo read = ObjectInfo::Load(gadget.objectId);
  EXPECT_EQ(read.properties[1].Value(), "main");
  EXPECT_EQ(read.properties[2].Value(), "extra");
  // Allows ten minutes either way, so that the clocks of program and database need not agree
  // exactly.
  EXPECT_EQ(Rows("select abs(extract(epoch from now() - touched)) < 600 from cms.gadget"), "True");
}

TEST_F(ObjectInfoTest, OnePropertyIsListedOverAllObjectsByItsLabel) {
  for (const char* code : {"abc", "a_c", "xyz"}) Add("gadget", code, {{"code", code}});
  Add("gadget", "No code");
  const int64_t type = Draft("gadget", "").objectTypeId;
  const auto codes = [&](std::string_view label, std::string_view prefix) {
    std::vector<std::string> found;
    for (const auto& [id, property] : ObjectProperty::GetByObjectIdFiltered(type, label, prefix))
      found.push_back(ObjectInfo::Load(std::stoll(id)).name + "=" + property.Value());
    return found;
  };

  // The label ignores case. An empty prefix also lists the object without a code, which any real
  // prefix leaves out.
  EXPECT_THAT(codes("CODE", ""), UnorderedElementsAre("abc=abc", "a_c=a_c", "xyz=xyz", "No code="));
  EXPECT_THAT(codes("code", "a"), UnorderedElementsAre("abc=abc", "a_c=a_c"));
  // The underscore is a plain character in the prefix; as a wildcard it would also let "abc"
  // through.
  EXPECT_THAT(codes("code", "a_"), ElementsAre("a_c=a_c"));
  EXPECT_THAT(codes("price", ""), IsEmpty());
  EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(ObjectInfoTest, APartlyReadObjectIsNotSaved) {
  const int64_t id = Add("gadget", "Gadget", {{"code", "abc"}}).objectId;
  db->Update("update cms.gadgetextra set note = 'precious'");

  ObjectInfo gadget;
  {
    // The rename is rolled back at the end of this block. Reading over the same connection sees
    // it, so the note cannot be read while the code and the schedule still can.
    DbTrans undone(*db);
    db->Update("alter table cms.gadgetextra rename note to other");
    gadget.Get(id, db.get(), false);
  }
  EXPECT_EQ(gadget.FindProperty("code")->Value(), "abc");
  EXPECT_EQ(gadget.schedules.size(), 1u);

  ObjectInfo backFromEditor = FromXml<ObjectInfo>(ToXml(gadget));
  // The mark of an incomplete read must survive the trip through XML. Without it, the empty note
  // would replace "precious" when the object comes back from an editor.
  EXPECT_FAILS(Save(backFromEditor), "could not be read");
  EXPECT_FALSE(ObjectProperty::UpdateValues(gadget.properties, id, gadget.objectTypeId));
  EXPECT_EQ(Rows("select note from cms.gadgetextra"), "precious");
}

TEST_F(ObjectInfoTest, ValuesAndLinksGoOnlyWhereTheirDefinitionsSay) {
  ObjectInfo chair = Add("item", "Chair");
  // The column name travels with the object and can be altered in memory, so it is checked against
  // the type's definition before anything is written.
  chair.FindProperty("price")->sqlColumn = "itemid";
  EXPECT_THROW(ObjectProperty::UpdateValues(chair.properties, chair.objectId, chair.objectTypeId, *db),
               DbColumnException);

  ObjectMapping items = ObjectMapping::GetByMappedObjectTypeId(chair.objectTypeId).at(0);
  // The same holds for the table of a mapping. Without the check this call would delete Ada's row
  // from the logins.
  items.mappingTable = "system.logins";
  items.objectTypeColumn = "loginid";
  EXPECT_THROW(items.DeleteObjectMappingList(kAda, *db), DbTableException);
}

TEST_F(ObjectInfoTest, ValidationReportsEachRule) {
  const auto problems = [&](Values values) { return Draft("gadget", "New", values).ValidateProperties(true); };
  // Limits are inclusive and count characters: five times "é" is 10 bytes in UTF-8 but passes the
  // limit of 5. Equal low and high values pass too, and "912" is read as 0912, December 2009.
  EXPECT_THAT(problems({{"code", "ééééé"}, {"low", 5}, {"high", 5}, {"month", "912"}, {"word", "abc"}}), IsEmpty());
  for (const char* code : {"a", "abcdef"}) {
    EXPECT_THAT(problems({{"code", code}}),
                ElementsAre("The value of Code field must be less than 5 characters and greater than 2 characters"));
  }
  // Both rules are broken here, but the pair is reported once, under Low.
  EXPECT_THAT(problems({{"low", 10}, {"high", 5}}),
              ElementsAre("The value of Low field must be less than or equal to value of High"));
  EXPECT_THAT(problems({{"high", -1}}),
              ElementsAre("The value of High field must be greater than or equal to value of Low"));
  // These are month 13, month 0, five digits, and a letter among the digits.
  for (const char* month : {"0013", "1200", "10101", "1x01"}) {
    EXPECT_THAT(problems({{"month", month}}),
                ElementsAre("Please enter a valid date between range of  2001/01-2099/12 for Month."));
  }
  EXPECT_THAT(problems({{"word", "a-c"}, {"twinid", -1}}),
              ElementsAre("Please enter a valid string Word.", "Please select an option from Twin dropdown."));
  EXPECT_THAT(Draft("hierarchy", "").ValidateProperties(true),
              ElementsAre("Name field is required.", "Hierarchy field is required."));

  ObjectInfo toys = Add("itemcategory", "Toys");
  // An object cannot be its own parent. The rule is enforced by the save and not only by the
  // separate validation call.
  toys.FindProperty("parentid")->value = std::to_string(toys.objectId);
  EXPECT_FAILS(Save(toys), "Error updating parameterPlease select a different item from Parent dropdown.");

  // The comparison ignores outer blanks and case, but the message quotes the name as it was typed.
  const ObjectInfo namesake = Draft("itemcategory", " TOYS");
  EXPECT_THAT(namesake.ValidateProperties(false),
              ElementsAre("An object with name ' TOYS' already exists, Please enter a different name."));
  db->Update("update cms.objectinfo set isdeleted = true where name = 'Toys'");
  EXPECT_THAT(namesake.ValidateProperties(false), IsEmpty());

  ObjectInfo kind = Add("objecttypeassets", "Kind", {{"objecttypeid", toys.objectTypeId}, {"assettypeid", 1}});
  // With true the saved object is accepted, with false it is taken for a new one and collides with
  // its own row. Callers have to pass the value that fits.
  EXPECT_THAT(kind.ValidateProperties(true), IsEmpty());
  EXPECT_THAT(kind.ValidateProperties(false), ElementsAre(HasSubstr("association already exists")));
}

TEST_F(ObjectInfoTest, GameIdsLeadBackToTheirObjects) {
  EXPECT_EQ(ObjectInfo::GetOID(0), "");
  // The number is built from the parts in brackets: 4 shifted by 56 bits, plus 6 shifted by 48,
  // plus 0, plus the counter 1. Type 2000 has no class, so its number is just 4 shifted by 56 plus
  // 1, without brackets.
  EXPECT_EQ(ObjectInfo::GetOID(1 << 20 | 15), "289919226011975681 (4-6-0-1)");
  EXPECT_EQ(ObjectInfo::GetOID(1 << 20 | 2000), "288230376151711745");

  int gameTypes = 0;
  for (const ObjectType& type : ObjectType::GetAllObjectTypes()) {
    if (!ParseEnum<ClassTypes>(Text::ToUpper(type.name))) continue;
    // Tries the largest counter, 40 one bits, with 200 in the eight bits between counter and type
    // number, so that a part cut short or read as signed would show.
    const int64_t id = int64_t{0xFF'FFFF'FFFF} << 20 | 200 << 12 | type.typeNumber;
    // std::stoll stops at the blank, so the part in brackets is ignored.
    EXPECT_EQ(ObjectInfo::GetIDFromOid(std::stoll(ObjectInfo::GetOID(id))), id) << type.name.Str();
    ++gameTypes;
  }
  // Guards against a loop that skips all types and passes without checking anything.
  EXPECT_GE(gameTypes, 10);
}

TEST_F(ObjectInfoTest, AnObjectCanBeEditedAsXml) {
  const ObjectInfo store = Add("store", "Shop <&>");
  Link(store, Add("item", "Chair"), "3");
  XmlElement sent = ToXml(*ObjectInfo::GetFullObject(store.objectId, nullptr, false));
  EXPECT_EQ(sent.children.front().name, "ID");
  EXPECT_EQ(sent.ChildText("IsActive"), "false");
  EXPECT_FALSE(sent.RequiredChild("mappedObjects").RequiredChild("ObjectMapping").Child("SqlSelection"));

  ObjectInfo received = FromXml<ObjectInfo>(XmlElement::Parse(sent.ToString()));
  // Equal texts show that nothing is lost on the way back, including the name's markup characters.
  EXPECT_EQ(ToXml(received).ToString(), sent.ToString());
  EXPECT_EQ(received.mappedObjects.at(0).mappedObjectList.at(0).ordinal, "3");
  EXPECT_TRUE(received.tags.IsNone());
  received.tags = "edited";
  // Saving works without another load, so the XML must carry the stamp as well.
  Save(received);
  EXPECT_EQ(ObjectInfo::Load(store.objectId).tags, "edited");

  const ObjectType item = FromXml<ObjectType>(ToXml(*ObjectType::GetByNumber(15, true)));
  EXPECT_EQ(item.Properties()->at(1).displayType, DisplayTypes::NumericBox);
  // The select text is not sent along with a type.
  EXPECT_TRUE(item.Properties()->at(0).sqlSelection.IsNone());
}

}  // namespace
}  // namespace pelluna::cms
