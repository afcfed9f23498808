/*
 * Checks how type, property and link definitions are looked up and used, mostly against the
 * database behind ContentTest. Types are fetched by number or table name, their properties carry
 * select texts from which foreign keys and option lists are derived, and mappings write and delete
 * link rows. The link case at the end is one sequence, whose expected release numbers, rows and
 * counts depend on the saves before them.
 */
#include <future>

#include "content_server/data/records/objects/ObjectHistory.h"
#include "content_server/data/records/types/ObjectType.h"
#include "tests/content_server/ContentTest.h"

namespace pelluna::cms {
namespace {

using DefinitionsTest = ContentTest;

TEST_F(DefinitionsTest, TypesAreSharedBetweenThreads) {
  // Reads one copied type and one shared type, so that copying and looking up can overlap on two
  // threads. The result is the column name twice.
  const auto parentColumn = [] {
    return ObjectType(*ObjectType::GetByNumber(14, true)).ParentProperty()->SqlColumn() +
           ObjectType::GetByNumber(14)->ParentProperty()->SqlColumn();
  };
  auto other = std::async(std::launch::async, parentColumn);
  EXPECT_EQ(parentColumn(), other.get());
  EXPECT_EQ(ObjectType::GetByTableName("ITEMCATEGORY")->ParentProperty()->SqlColumn(), "parentid");
  EXPECT_FALSE(ObjectType::GetByNumber(15, true)->HasTreeRelationship());
  EXPECT_EQ(ObjectType::GetByNumber(4000, true), nullptr);
  EXPECT_THROW(ObjectType().HasTreeRelationship(), InvalidOperationError);
}

TEST_F(DefinitionsTest, TheTypeFilterOffersManagedTypes) {
  std::vector<std::string> choices;
  for (const ObjectType* type : ObjectType::GetAllObjectType()) choices.push_back(type->description);
  EXPECT_EQ(choices.front(), "All");
  EXPECT_THAT(std::vector(choices.end() - 5, choices.end()),
              ElementsAre("Ruled object", "Schedule", "State object", "Store", "Test Gadget"));
}

TEST(ObjectPropertyText, TheForeignKeyComesFromTheSelection) {
  // Expected texts are table, blank, key, so two empty results give " ". In the first case the
  // alias "o." is cut off, FROM matches in capitals, and a newline or tab separates words like a
  // blank.
  const std::pair<const char*, const char*> cases[] = {
      {"select o.objectid,o.name\nFROM\tcms.objectinfo o", "cms.objectinfo objectid"},
      {"select id from t", "t id"},
      {"select .id from", " .id"},
      {"", " "},
  };
  for (const auto& [selection, expected] : cases) {
    ObjectProperty property;
    property.sqlSelection = selection;
    EXPECT_EQ(property.GetForeignTable() + ' ' + property.GetForeignKey(), expected);
  }
}

TEST_F(DefinitionsTest, ListsGetTheirOptions) {
  ObjectInfo gadget;
  gadget.Get(Add("gadget", "Gadget", {{"region", "s"}}).objectId, nullptr, true);
  const auto regions = gadget.FindProperty("region")->OptionListReplacement();
  ASSERT_EQ(regions.size(), 2u);
  EXPECT_EQ(regions[1].dictionaryKey + regions[1].dictionaryValue, "sSouth");
  EXPECT_THAT(*gadget.FindProperty("town")->optionList, ElementsAre(testing::Pair("Dune", "Dune")));

  const auto optionsOf = [&](const char* column) {
    return ObjectProperty::GetPropertyOptionByObjectTypeId(
        std::to_string(gadget.objectTypeId), std::to_string(gadget.FindProperty(column)->objectPropertyId));
  };
  // An empty list differs from no list: town has a value with count 0, while code has no value.
  EXPECT_EQ(optionsOf("twinid").value().Count(), 1);
  EXPECT_EQ(optionsOf("town").value().Count(), 0);
  EXPECT_FALSE(optionsOf("code"));

  ObjectProperty repeating;
  // Key 1 comes twice. Its first pair stays, and the repeat ends the filling with a logged error,
  // so key 2 is missing too.
  repeating.sqlSelection = "values (1, 'a'), (1, 'b'), (2, 'c')";
  repeating.PopulateOptions();
  EXPECT_THAT(*repeating.optionList, ElementsAre(testing::Pair("1", "a")));
  EXPECT_THAT(Logged(), HasSubstr(" E: "));
}

TEST_F(DefinitionsTest, LinksAreSavedCountedAndDeleted) {
  const ObjectInfo shop = Add("store", "Shop"), chair = Add("item", "Chair");
  Add("item", "Table");
  const ObjectMapping items = ObjectMapping::GetByObjectTypeId(shop.objectTypeId).at(0);
  EXPECT_FALSE(ObjectMapping::HasObjectMapping(chair.objectTypeId));
  // The mapping belongs to the store type, so an item is refused as its owner.
  EXPECT_FALSE(ObjectMapping::SaveObjectMapping(items.objectMappingId, chair, 2, shop.objectId, kAda, nullptr));

  EXPECT_TRUE(ObjectMapping::SaveObjectMapping(items.objectMappingId, shop, 2, chair.objectId, kAda, nullptr));
  EXPECT_EQ(ObjectInfo::Load(shop.objectId).releaseNumber, 2);
  Link(shop, chair, " 5 ");
  Link(shop, chair);
  // Saving the same pair repeatedly leaves one row. The ordinal " 5 " is stored as 5 and survives
  // the later call that passes none.
  EXPECT_EQ(Rows("select minval, maxval, ordinal from cms.store_item_map"), "0|0|5");
  EXPECT_EQ(ObjectHistory::GetObjectHistory(shop.objectId).front().comment, "Change Items");

  MappedObjects broken;
  // An ordinal that is no number makes the save return false, and the shop stays at release 2
  // instead of moving to 9.
  broken.ordinal = "first";
  EXPECT_FALSE(items.SaveObjectMapping(shop.objectId, 9, broken, kAda));
  EXPECT_EQ(ObjectInfo::Load(shop.objectId).releaseNumber, 2);

  // Gives the pair a second row that differs in its flag. The candidates still number two, one per
  // item, and the link reports 2 duplicates.
  db->Update(
      "insert into cms.store_item_map (storeid, itemid, flag) select storeid, itemid, true from cms.store_item_map");
  const auto candidates = items.GetAllObjectMappingsList(shop.objectId);
  ASSERT_EQ(candidates.size(), 2u);
  EXPECT_TRUE(candidates[0].isSelected && !candidates[1].isSelected);
  MappedObjects link = items.GetObjectMappings(shop.objectId).at(0);
  EXPECT_EQ(link.duplicates, 2);

  const auto count = [&] {
    return ObjectMapping::GetCount("select count(*) from cms.store_item_map where storeid = {0}", shop.objectId);
  };
  items.DeleteObjectMappingItem(shop.objectId, link, *db);
  // The flag value is needed to delete a single row: without it the call throws and removes
  // nothing, so one of two rows is left.
  link.boolVal.reset();
  EXPECT_THROW(items.DeleteObjectMappingItem(shop.objectId, link, *db), DbException);
  EXPECT_EQ(count(), 1);
  items.DeleteObjectMappingList(shop.objectId, *db);
  EXPECT_EQ(count(), 0);
}

}  // namespace
}  // namespace pelluna::cms
