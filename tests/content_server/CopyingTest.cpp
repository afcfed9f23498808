/*
 * Tests the three ways in which content leaves its place: cloning within a database, replication
 * to a live one, and export to XML. They share a small shop whose rows are the first in a new
 * database, which is why some queries can name file 1 or asset link 1 directly. Changes are often
 * made by plain SQL, behind the records' backs, so the tests read the result again from the
 * database. Replication is judged by comparing whole tables on both sides.
 */
#include "content_server/data/records/assets/Asset.h"
#include "content_server/data/records/objects/ObjectHistory.h"
#include "content_server/data/util/Config.h"
#include "core/data/Json.h"
#include "core/data/Xml.h"
#include "core/system/Files.h"
#include "core/time/Clock.h"
#include "tests/content_server/ContentTest.h"

namespace pelluna::cms {
namespace {

/// A store with two items and a picture.
class CopyingTest : public ContentTest {
 protected:
  // The links can be made here because the members below, which they join, are constructed before
  // this body runs.
  CopyingTest() {
    Link(store, chair, "1");
    Link(store, table, "2");
  }

  // The items go before the store, so that they are present when the links to them arrive.
  void ReplicateAll(Db& live) {
    for (const ObjectInfo* object : {&chair, &table, &store}) ObjectInfo::Replicate(object->objectId, *db, live);
  }

  void ExpectSameContent(Db& live) {
    // Whole rows are compared, so replication must carry over the keys too. Sorting by the first
    // column keeps the order of storage out of the comparison.
    for (const char* query :
         {"select * from cms.objectinfo where objecttype > 4", "select * from cms.item",
          "select * from cms.store_item_map", "select * from cms.scheduledobjects", "select * from cms.objectassets",
          "select * from cms.assets", "select * from cms.blobstore"}) {
      EXPECT_EQ(Rows(live, query + std::string(" order by 1")), Rows(query + std::string(" order by 1"))) << query;
    }
  }

  // Members are constructed in the order they are declared, so the store must stay above the
  // picture that is added to it.
  ObjectInfo chair = Add("item", "Chair", {{"price", 450}});
  ObjectInfo table = Add("item", "Table");
  ObjectInfo store = Add("store", "Shop");
  int64_t pictureId = AddAsset(store, "shop.png");
};

TEST_F(CopyingTest, ACloneGetsTheLinksAndItsOwnAssets) {
  // Linked to nothing, so the copy must not pick it up: two links are expected, not three.
  Add("item", "Not for sale");
  // Gives the original approval and a release number, so that the checks below can tell a reset
  // from a value that was never set.
  db->Update("update cms.objectinfo set isapproved = true, isactive = true, releasenumber = 2");
  db->Update("update cms.assets set filedata = 'pixels', isapproved = true");

  std::vector<std::string> errors;
  const int64_t id = ObjectInfo::Clone(store.objectId, true, kBo, " again ", errors, *db).value().objectId;
  const ObjectInfo copy = *ObjectInfo::GetFullObject(id, nullptr, false);
  EXPECT_EQ(copy.name, "Copy of Shop");
  EXPECT_TRUE(copy.isActive && !copy.isApproved && copy.releaseNumber == 0);
  const auto& links = copy.mappedObjects.at(0).mappedObjectList;
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[1].name + links[1].ordinal, "Table2");

  const auto assets = Asset::GetAllAssetsByObjectId(id, false);
  ASSERT_EQ(assets.size(), 1u);
  EXPECT_EQ(assets[0].FileName(), "shop.png");
  EXPECT_TRUE(assets[0].isScheduled && !assets[0].isApproved);
  // Two assets with two different files, both with their data: the clone copies the stored file
  // instead of sharing it.
  EXPECT_EQ(Rows("select count(distinct blobstoreid), count(filedata) from cms.assets"), "2|2");
  EXPECT_EQ(Rows("select count(*) from cms.workflowhistory where objecttype = 2"), "1");
  EXPECT_EQ(ObjectHistory::GetObjectAssetsHistory(id).at(0).assetOperation, "Add: by Cloning");

  // Cloning the copy gives a name not yet taken. Cloning the store again, as below, would produce
  // "Copy of Shop" a second time and fail.
  const ObjectInfo bare = ObjectInfo::Clone(id, false, kBo, "", errors, *db).value();
  EXPECT_THAT(Asset::GetAllAssetsByObjectId(bare.objectId, false), IsEmpty());
  // An id holds the type in its low 20 bits, here 15 for an item, and the number above them. No
  // item 99 exists, and that alone adds no error: the list ends with just the name clash.
  EXPECT_FALSE(ObjectInfo::Clone(99 << 20 | 15, true, kBo, "", errors, *db));
  EXPECT_FALSE(ObjectInfo::Clone(store.objectId, true, kBo, "", errors, *db));
  EXPECT_THAT(errors, ElementsAre(HasSubstr("'Copy of Shop' already exists")));
}

TEST_F(CopyingTest, ReplicationAddsUpdatesAndRemoves) {
  const auto live = CreateLive();
  ReplicateAll(*live);
  ExpectSameContent(*live);

  chair.FindProperty("price")->value = "500";
  Save(chair);
  Link(store, chair, "9");
  // Ordinal 2 is the table's link. This and the deleted schedules make the second round remove
  // rows at the destination, not only add them.
  db->Update("delete from cms.store_item_map where ordinal = 2");
  db->Update("delete from cms.scheduledobjects where objecttype = 15");
  store.InsertDefaultSchedule(kBo, nullptr);
  // The second file in this database gets the id 2, which the next statement relies on.
  db->Update("insert into cms.blobstore (filename) values ('new.png')");
  db->Update("update cms.assets set resname = 'renamed', blobstoreid = 2, assetgroupid = 5");
  db->Update("update cms.objectassets set assetgroupid = 5");
  // Damages the destination alone, so the comparison passes only if replication writes the
  // objects' state again.
  live->Update("update cms.objectinfo set isdeleted = true");
  ReplicateAll(*live);
  ExpectSameContent(*live);

  EXPECT_FALSE(ObjectInfo::Replicate(99 << 20 | 15, *db, *live));
  EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(CopyingTest, AReplicatedAssetLivesAsLongAsSomethingUsesIt) {
  const auto live = CreateLive();
  db->Update("insert into cms.objectassets (objectid, assetid) values (@chair, @picture)",
             {{"@chair", chair.objectId}, {"@picture", pictureId}});
  // The condition sets the mark on every link, so each call describes the full state:
  // "objectassetid = 1" deletes the store's link and restores the chair's. The result shows
  // whether the live asset is deleted, whether it is current, and how many links remain.
  const auto afterRemoving = [&](const std::string& links) {
    db->Update("update cms.objectassets set isdeleted = " + links);
    ReplicateAll(*live);
    return Rows(*live,
                "select isdeleted, iscurrentversion, (select count(*) from cms.objectassets where not isdeleted) from "
                "cms.assets");
  };
  EXPECT_EQ(afterRemoving("false"), "False|True|2");
  EXPECT_EQ(afterRemoving("objectassetid = 1"), "False|True|1");
  EXPECT_EQ(afterRemoving("true"), "True|False|0");
  // One link comes back after both were gone, and the asset must come back with it.
  EXPECT_EQ(afterRemoving("objectassetid = 1"), "False|True|1");
}

TEST_F(CopyingTest, ReplicationStopsRatherThanLoseData) {
  const auto live = CreateLive();
  const ObjectInfo kind =
      Add("objecttypeassets", "Shop picture", {{"objecttypeid", store.objectTypeId}, {"assettypeid", 1}});
  // The live database does not know yet that a store may have this kind of picture. The failed
  // round must leave no asset behind, and replicating the kind lets the later rounds pass.
  EXPECT_FAILS(ReplicateAll(*live->Clone()), "Missing object asset association for: Picture");
  EXPECT_EQ(Rows(*live, "select count(*) from cms.assets"), "0");
  ObjectInfo::Replicate(kind.objectId, *db, *live);

  // At the destination, the chair's row key belongs to the table.
  live->Update("update cms.objectinfo set objectinfoid = 500 where name = 'Chair'");
  // Possible only now that the chair's row has moved to 500 and freed its key.
  live->Update("update cms.objectinfo set objectinfoid = @key where name = 'Table'", {{"@key", chair.id}});
  ReplicateAll(*live);
  // The table still sorts first, so rows are matched by object and not by row key, which would
  // give "Chair,Table".
  EXPECT_EQ(Rows(*live, "select name from cms.objectinfo where objecttype = 15 order by objectinfoid"), "Table,Chair");

  // Makes the links unreadable at the source. Taking that for an empty list would delete both
  // links from the live store.
  db->Update("alter table cms.store_item_map rename storeid to other");
  EXPECT_FAILS(ReplicateAll(*live), "its Items links could not be read");
  EXPECT_EQ(Rows(*live, "select count(*) from cms.store_item_map"), "2");
  std::vector<std::string> errors;
  EXPECT_THROW(ObjectInfo::Clone(store.objectId, false, kAda, "", errors, *db), DbException);
}

class ExportTest : public CopyingTest {
 protected:
  XmlElement Export(const ObjectInfo& object) {
    util::Config::Set("exportxml.path", folder.Path() + "\\out");
    // Loads the object again, since the tests change rows by SQL after the caller's copy was made.
    // The path is kept for finding the data file beside the XML.
    path = ObjectInfo::Load(object.objectId).Export(Asset::GetAllAssetsByObjectId(object.objectId, false));
    return XmlElement::Parse(Files::ReadText(path));
  }

  static std::vector<std::string> ChildNames(const XmlElement& element) {
    std::vector<std::string> names;
    for (const XmlElement& child : element.children) names.push_back(child.name);
    return names;
  }

  TemporaryFolder folder;
  std::string path;
};

TEST_F(ExportTest, WritesEverythingThatTheObjectRefersToOnce) {
  // The time becomes part of the file name: 13:02:03.456 is written as 1302034560, with four
  // digits for the fraction.
  const ManualClock clock(DateTime(2024, 5, 1, 13, 2, 3, 456));
  // Both items get the same category, yet the export below must contain it once, after the first
  // item that refers to it.
  db->Update("update cms.item set itemcategoryid = @id", {{"@id", Add("itemcategory", "Furniture").objectId}});
  db->Update("update cms.objectassets set assetgroupid = @id", {{"@id", Add("assetgroup", "Signs").objectId}});
  AddAsset(chair, "unused.png");
  // Both assets now use file 1, so the data file holds one entry and "unused.png" is left out.
  db->Update("update cms.assets set blobstoreid = 1, createdate = '2024-05-01 15:04:05'");

  const XmlElement root = Export(store);
  EXPECT_EQ(path, folder.PathOf("out/Export-2024-05-01-1302034560.xml"));
  // The first byte of the UTF-8 byte order mark.
  EXPECT_EQ(Files::ReadBytes(path).front(), 0xEF);
  EXPECT_THAT(ChildNames(root), ElementsAre("Info", "Store", "AssetGroup", "Item", "ItemCategory", "Item"));

  const XmlElement& shop = root.RequiredChild("Store");
  EXPECT_EQ(shop.RequiredChild("Info").ChildText("IsActive"), "False");
  EXPECT_EQ(shop.RequiredChild("Assets").RequiredChild("Asset").ChildText("CreateDate"), "2024-05-01 3:04:05 PM");
  EXPECT_EQ(shop.RequiredChild("ChildObjects").children.back().ChildText("Ordinal"), "2");
  EXPECT_THAT(ChildNames(root.RequiredChild("Item")), ElementsAre("Info", "Assets", "Schedules"));

  const Json blobs = Json::Parse(Files::ReadText(folder.PathOf("out/Export-2024-05-01-1302034560.dat")));
  EXPECT_EQ(blobs.Count(), 1);
  EXPECT_EQ(blobs["1"]["fileName"].AsString(), "shop.png");
}

TEST_F(ExportTest, SurvivesCyclesAndLabelsThatAreNoNames) {
  const ObjectInfo first = Add("gadget", "First", {{"note", "<&>"}});
  const ObjectInfo second = Add("gadget", "Second", {{"twinid", first.objectId}});
  // Closes the circle: the second gadget already points to the first, which is the one still
  // without a twin. An export that followed references blindly would not end.
  db->Update("update cms.gadget set twinid = @id where twinid is null", {{"@id", second.objectId}});

  const XmlElement root = Export(first);
  EXPECT_THAT(ChildNames(root), ElementsAre("Info", "TestGadget", "TestGadget"));
  const XmlElement& properties = root.RequiredChild("TestGadget").RequiredChild("Info").RequiredChild("Properties");
  EXPECT_EQ(properties.ChildText("SizeWeight2"), "<&>");
  // An XML name cannot begin with a digit, so an underscore goes in front.
  EXPECT_TRUE(properties.Child("_2ndnote"));
}

}  // namespace
}  // namespace pelluna::cms
