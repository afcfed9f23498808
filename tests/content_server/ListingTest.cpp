/*
 * Checks the ways in which objects are listed: text search, filtered pages, state filters, lookups
 * through links, and trees. Most cases add objects, adjust columns directly in SQL that the
 * helpers do not set, and compare the names that come back. Texts from a caller take one of two
 * paths: as a filter, order, table or column they must be accepted as such or the call throws, and
 * as a search value they are compared literally.
 */
#include "content_server/data/records/objects/ObjectInfoTree.h"
#include "tests/content_server/ContentTest.h"

namespace pelluna::cms {
namespace {

class ListingTest : public ContentTest {
 protected:
  // Takes its argument by value because it fills in the type numbers. With types 14 and 15 fixed,
  // the store named "Red Store" is not found by the searches for "red".
  static std::vector<std::string> Search(ObjectSearch search) {
    search.typeNumbers = {14, 15};
    return Names(ObjectInfo::GetSearchedObjects(search));
  }

  // Page numbers start at 0. A slot whose object is null is shown as "(gap)", so it still counts
  // towards the page size.
  static std::vector<std::string> Page(int page, int size, std::string_view filter, std::string_view order) {
    std::vector<std::string> names;
    for (const auto& object : ObjectInfo::GetAllObjects(page, size, true, false, filter, order, nullptr))
      names.push_back(object ? object->name : "(gap)");
    return names;
  }
};

TEST_F(ListingTest, SearchFindsTextsWordsAndIds) {
  const ObjectInfo hat = Add("item", "Red Hat");
  for (const char* name : {"100% wool", "a_b", "axb", "Hats", "Model 4711", "me@home\\"}) Add("item", name);
  Add("store", "Red Store");
  db->Update("update cms.objectinfo set tags = 'red', releasenumber = 2.1 where name = 'axb'");
  // Leaves the hat as the only scheduled object, which is why the schedule search finds it and not
  // the tagged "axb".
  db->Update("delete from cms.scheduledobjects where objectid <> @id", {{"@id", hat.objectId}});

  // The text is trimmed and compared without regard to case. "axb" matches through its tags, so it
  // disappears once the search is limited to the name column.
  EXPECT_THAT(Search({" RED "}), ElementsAre("axb", "Red Hat"));
  EXPECT_THAT(Search({.text = "red", .column = SearchColumns::Name}), ElementsAre("Red Hat"));
  EXPECT_THAT(Search({.text = "red", .isScheduleSearch = true}), ElementsAre("Red Hat"));
  EXPECT_THAT(Search({.text = "red", .releaseNumber = "2.1"}), ElementsAre("axb"));
  // Full text search needs just one of the words: "wool" finds the first name and "hat" the other
  // two, including the plural. Punctuation is dropped.
  EXPECT_THAT(Search({.text = "wool  hat!", .isFullText = true}), ElementsAre("100% wool", "Hats", "Red Hat"));
  EXPECT_THAT(Search({"%"}), ElementsAre("100% wool"));
  EXPECT_THAT(Search({"a_b"}), ElementsAre("a_b"));
  EXPECT_THAT(Search({"@home\\"}), ElementsAre("me@home\\"));
  EXPECT_THAT(Search({.text = "4711", .isFullText = true}), ElementsAre("Model 4711"));
  // Without a usable word a full text search finds nothing, unlike the plain search below, which
  // then has no condition and lists objects.
  for (const char* words : {"!!!", "-", " ", ""}) EXPECT_THAT(Search({.text = words, .isFullText = true}), IsEmpty());
  EXPECT_THAT(Search({""}), Not(IsEmpty())) << "a plain search without text has no condition";
  EXPECT_THAT(Search({std::to_string(hat.objectId)}), ElementsAre("Red Hat"));
  EXPECT_THROW(Search({.text = "red", .releaseNumber = "1) --"}), FormatError);
  EXPECT_THROW(ObjectInfo::GetSearchedObjects({"red"}), ArgumentError);
}

TEST_F(ListingTest, PagesFollowTheFilterAndOrder) {
  for (const char* name : {"b", "d", "it's", "a", "c"}) Add("item", name);
  // No type has the number 4000, so this row cannot become an object and its slot on the page is
  // null.
  db->Update("insert into cms.objectinfo (objectid, objecttype, name) values (4000, 4000, 'typeless')");

  EXPECT_THAT(Page(0, 2, "", ""), ElementsAre("(gap)", "Default Workflow"));
  // Descending, the items are it's, d, c, b, a. Page 1 of size 2 skips two of them and gives c and
  // b.
  EXPECT_THAT(Page(1, 2, "objecttype = 15", "Name DESC"), ElementsAre("c", "b"));
  EXPECT_THAT(Page(2, 2, "objecttype=15", "isactive asc, name"), ElementsAre("it's"));
  EXPECT_THAT(
      Page(0, 9, "not isactive AND (name = 'it''s' or name in ('a', 'Draft')) and releasenumber > -0.5", "name"),
      ElementsAre("a", "it's"));
  EXPECT_THAT(Page(0, 9, "name like 'D%' and tags is null and isactive = isapproved and isdeleted <> true", ""),
              ElementsAre("Default Workflow", "Draft"));
}

TEST_F(ListingTest, HostileTextsChangeNoStatement) {
  const ObjectInfo gadget = Add("gadget", "Gadget", {{"code", "abc"}});
  const std::string hostile[] = {"'; delete from cms.objectinfo; --",
                                 "' or '1'='1",
                                 "1=1",
                                 "name = 'a' or true",
                                 "name",
                                 "objectid in (select loginid from system.logins)",
                                 "pg_sleep(9) is null",
                                 "isactive) or (isactive",
                                 "isactive -- x",
                                 "name = 'open",
                                 "objectid = 1 union select 1",
                                 "\"name\" = @limit",
                                 std::string(5000, '(')};
  for (const std::string& text : hostile) {
    // Shortens the label, since the last text is 5000 brackets long. That text must end in the
    // same ArgumentError, however deep the nesting.
    SCOPED_TRACE(text.substr(0, 60));
    EXPECT_THROW(Page(0, 9, text, ""), ArgumentError);
    // The order starts with a valid column, so the refusal has to come from reading the whole list
    // and not just its first entry.
    EXPECT_THROW(Page(0, 9, "", "name, name " + text), ArgumentError);
    EXPECT_THROW(ObjectInfo::GetLinkedObjectByObjectId(1, text, "itemid"), DbTableException);
    EXPECT_THROW(ObjectInfo::GetLinkedObjectByObjectId(1, "item", text), DbColumnException);
    EXPECT_THAT(Search({text}), IsEmpty());
    EXPECT_THAT(Search({.text = text, .isFullText = true}), IsEmpty());
    EXPECT_THAT(ObjectInfo::GetWorkflowLists(text, 3), IsEmpty());
    EXPECT_THAT(ObjectProperty::SearchByProperty(false, gadget.properties[0], text, nullptr, "", false), IsEmpty());
    EXPECT_TRUE(gadget.FindProperty("town")->Clone().PopulateOptions(text).IsEmpty());
  }
  // An empty log shows that the value searches above ran without a logged database error, besides
  // finding nothing.
  EXPECT_THAT(Logged(), IsEmpty());
  EXPECT_TRUE(ObjectInfo::Exists(gadget.objectId, nullptr, false));
}

TEST_F(ListingTest, StateFiltersFilter) {
  for (const char* name : {"both", "active", "approved", "neither", "deleted both", "deleted neither"})
    Add("item", name);
  // The patterns are not anchored, so the names set the flags: "deleted both" becomes active,
  // approved and deleted, while "neither" gets no flag.
  db->Update(
      "update cms.objectinfo set isactive = name ~ 'both|active', isapproved = name ~ 'both|approved', isdeleted = "
      "name ~ 'deleted'");
  const auto list = [](StateFilter states) { return Names(ObjectInfo::GetListByState(15, states)); };

  // An object is listed when it is on the deleted side that the filter asks for, or when one of the four states is
  // as its flag says: the state itself for a flag that is set, any other state for one that is clear.
  const struct {
    StateFilter states;
    std::vector<std::string> listed;
  } cases[] = {
      {{}, {"both", "active", "approved", "neither", "deleted both", "deleted neither"}},
      {{.activeAndApproved = true, .approvedOnly = true, .activeOnly = true},
       {"both", "active", "approved", "neither", "deleted both"}},
      {{.approvedOnly = true, .activeOnly = true, .notActiveNotApproved = true, .deleted = true},
       {"active", "approved", "neither", "deleted both", "deleted neither"}},
      {{.activeAndApproved = true, .approvedOnly = true, .activeOnly = true, .notActiveNotApproved = true},
       {"both", "active", "approved", "neither", "deleted both", "deleted neither"}},
  };
  // In the second case the deleted flag is clear, so the four objects that are not deleted are
  // listed at once. "deleted both" gets in because its state's flag is set. "deleted neither"
  // stays out: it is in none of the three states that are set, and the clear fourth flag asks for
  // any state but its own.
  for (const auto& [states, listed] : cases) EXPECT_THAT(list(states), testing::UnorderedElementsAreArray(listed));

  EXPECT_THAT(Names(ObjectInfo::GetActiveList(15)), ElementsAre("both"));
  EXPECT_THAT(Names(ObjectInfo::GetObjectInfoByObjectType(15)), ElementsAre("active", "approved", "both", "neither"));
  // The draft is never saved. It only supplies the type's id, which this call takes instead of the
  // number 15.
  EXPECT_EQ(ObjectInfo::GetNoDeletedObjectsByObjectType(Draft("item", "").objectTypeId).size(), 4u);
}

TEST_F(ListingTest, ObjectsAreFoundThroughAssetsAndLinks) {
  const ObjectInfo chair = Add("item", "Chair");
  Link(Add("store", "A"), chair);
  Link(Add("store", "B"), chair);
  const int64_t assetId = AddAsset(chair, "chair.png");

  EXPECT_THAT(Names(ObjectInfo::GetObjectsByAssetId(assetId)), ElementsAre("Chair"));
  // The result has one entry per link row, so a chair in two stores appears twice.
  EXPECT_THAT(Names(ObjectInfo::GetLinkedObjectByObjectId(chair.objectId, "store_item_map", "itemid")),
              ElementsAre("Chair", "Chair"));
  EXPECT_EQ(ObjectInfo::GetScheduleByObjectId(assetId), DateTime(2000, 1, 1));
  // An id without a schedule gives the minimum date and no error.
  EXPECT_EQ(ObjectInfo::GetScheduleByObjectId(1), DateTime::MinValue());
  EXPECT_EQ(ObjectInfo::GetObjectTypeId(15, chair.objectId).objectTypeId, chair.objectTypeId);
  EXPECT_EQ(ObjectInfo::GetObjectTypeNumber(chair.objectId), 15);
}

TEST_F(ListingTest, ABranchChangesWholeOrNotAtAll) {
  const ObjectInfo root = Add("itemcategory", "root");
  const ObjectInfo first = Add("itemcategory", "first", {{"parentid", root.objectId}});
  const ObjectInfo second = Add("itemcategory", "second", {{"parentid", root.objectId}});
  const ObjectInfo grandchild = Add("itemcategory", "grandchild", {{"parentid", first.objectId}});
  EXPECT_EQ(ObjectInfoTree::GetTreeByTypeNumber(3, {}).size(), 1u);
  EXPECT_THAT(ObjectInfoTree::GetTreeByTypeNumber(4000, {}), IsEmpty());

  auto roots = ObjectInfoTree::GetTreeByTypeNumber(14, {});
  ASSERT_EQ(roots.size(), 1u);
  // Builds the branch by hand: root, its two children, and a grandchild below the first. The
  // update reaches the root and its direct children, so the grandchild is the one object still
  // listed as not deleted.
  roots[0].children = {{first, {{grandchild}}}, {second}};
  EXPECT_TRUE(roots[0].UpdateFlags(UpdateTreeAction::SetDeleted));
  EXPECT_THAT(Names(ObjectInfo::GetObjectInfoByObjectType(14)), ElementsAre("grandchild"));

  // Points one child at an id that does not exist. The whole update then fails, and root and
  // "first" stay deleted although their own rows could have been changed.
  roots[0].children[1].item->id = 999;
  EXPECT_FALSE(roots[0].UpdateFlags(UpdateTreeAction::ResetDeleted));
  EXPECT_THAT(Names(ObjectInfo::GetObjectInfoByObjectType(14)), ElementsAre("grandchild"));
}

}  // namespace
}  // namespace pelluna::cms
