/*
 * Covers rule sets, award sets and the maps that join them, then the dependencies between objects,
 * including those that a rule's text names. Sets are created from their members and found again by
 * those members, so the order of calls matters: a set exists for the find methods only once it was
 * created on the same connection or committed. Dependencies are read from foreign keys, link
 * tables and rule texts.
 */
#include "content_server/data/db/DbTrans.h"
#include "content_server/data/records/objects/ObjectHistory.h"
#include "content_server/data/records/rules/Hierarchy.h"
#include "content_server/data/records/rules/RuleEngine.h"
#include "tests/content_server/ContentTest.h"

namespace pelluna::cms {
namespace {

using RulesTest = ContentTest;

TEST_F(RulesTest, SetsAreFoundByExactlyTheirMembers) {
  const ObjectInfo a = Add("rule", "A"), b = Add("rule", "B"), c = Add("rule", "C");
  // Nothing here is committed, so the find calls must use this connection to see the new sets.
  const DbTrans uncommitted(*db);
  RuleEngine::CreateRuleSet({a, b, c}, *db, kAda, 1);
  RuleEngine::CreateRuleSet({a}, *db, kAda, 1);
  RuleEngine::CreateRuleSet({a, c}, *db, kAda, 1);
  // Both a larger set with a, b and c and smaller or overlapping ones exist, yet none counts as a
  // match. Sharing members is not enough.
  EXPECT_EQ(RuleEngine::FindRuleSet({a, b}, *db).objectId, 0);
  EXPECT_EQ(RuleEngine::FindRuleSet({}, *db).objectId, 0);

  RuleEngine::CreateRuleSet({a, b}, *db, kAda, 1.5f);
  // The members come in the other order, which must not matter. The name, in contrast, follows the
  // order at creation.
  const ObjectInfo found = RuleEngine::FindRuleSet({b, a}, *db);
  EXPECT_EQ(found.name, "A AND B");
  EXPECT_EQ(found.releaseNumber, 1.5f);
  EXPECT_EQ(RuleEngine::FindRuleSet({a}, *db).name, "A");
  // The table links award sets, so a rule set is refused as its owner.
  EXPECT_THROW(RuleEngine::CreateAssociation(found, {a.objectId}, "rule.award_set_award_map", *db, kAda),
               ArgumentError);
}

TEST_F(RulesTest, AwardRulesTieSetsTogetherAndAttach) {
  const ObjectInfo rules = RuleEngine::CreateRuleSet({Add("rule", "Win")}, *db, kAda, 1);
  const ObjectInfo coin = Add("award", "Coin");
  const ObjectInfo coins = RuleEngine::CreateAwardSet({coin}, *db, kAda, 1);
  const ObjectInfo gems = RuleEngine::CreateAwardSet({Add("award", "Gem")}, *db, kAda, 1);
  EXPECT_EQ(RuleEngine::FindAwardSet({coin}, *db).objectId, coins.objectId);

  // Attributes that the map does not have, such as "unknown", are skipped, while "priority" is
  // stored.
  const Node node{CreateItemInfo{{{"unknown", "1"}, {"priority", "7"}}}};
  const ObjectInfo both = RuleEngine::CreateAwarRuleMap({rules}, {coins, gems}, &node, *db, kAda, 1);
  const ObjectInfo unlock = RuleEngine::CreateAwarRuleMap({rules}, {}, nullptr, *db, kAda, 1);
  // Without awards the map takes its name from the rule sets, otherwise from the award sets.
  EXPECT_EQ(unlock.name, "Win");
  EXPECT_EQ(ObjectHistory::GetObjectHistory(both.objectId).back().comment, "Created by association:  Coin AND Gem");
  EXPECT_EQ(RuleEngine::FindAwardRuleMap({rules}, {gems, coins}, *db)->FindProperty("priority")->Value(), "7");
  // A search without a match gives an empty object with id 0, but a search without any sets gives
  // null. Callers must tell the two apart.
  EXPECT_EQ(RuleEngine::FindAwardRuleMap({rules}, {gems}, *db)->objectId, 0);
  EXPECT_FALSE(RuleEngine::FindAwardRuleMap({}, {}, *db));

  const ObjectInfo ruled = Add("ruled_object", "Door", {{"object_id", 42}});
  const ObjectInfo state = Add("state_object", "Door state", {{"object_id", 42}});
  RuleEngine::AttachAwardRuleMap(ruled.objectId, true, {unlock.objectId}, *db, kAda, 2);
  // Both calls pass the id of the door. With false the map goes to the state object that shares
  // its object_id 42, and that object moves to release 3.
  RuleEngine::AttachAwardRuleMap(ruled.objectId, false, {both.objectId}, *db, kAda, 3);
  EXPECT_THAT(Names(ObjectInfo::GetDependencies(ruled.objectId)), ElementsAre("Win"));
  EXPECT_THAT(Names(ObjectInfo::GetDependencies(state.objectId)), ElementsAre("Coin AND Gem"));
  EXPECT_EQ(ObjectInfo::Load(state.objectId).releaseNumber, 3);
}

TEST_F(RulesTest, DependenciesRunBothWays) {
  const ObjectInfo goods = Add("itemcategory", "Goods");
  const ObjectInfo seats = Add("itemcategory", "Seats", {{"parentid", goods.objectId}});
  // The price holds the id of "Goods" as a plain number. It is no foreign key, so it must not turn
  // up as a dependency of the chair.
  const ObjectInfo chair = Add("item", "Chair", {{"itemcategoryid", seats.objectId}, {"price", goods.objectId}});
  const ObjectInfo shop = Add("store", "Shop");
  Link(shop, chair);
  Add("award", "Prize", {{"itemid", chair.objectId}});
  Add("gadget", "Gadget", {{"twinid", chair.objectId}});

  const auto needs = [](const ObjectInfo& object) { return Names(ObjectInfo::GetDependencies(object.objectId)); };
  EXPECT_THAT(needs(goods), IsEmpty());
  EXPECT_THAT(needs(seats), ElementsAre("Goods"));
  // Only direct dependencies are listed: "Goods" is the parent of "Seats" and does not appear
  // here.
  EXPECT_THAT(needs(chair), ElementsAre("Seats"));
  EXPECT_THAT(needs(shop), ElementsAre("Chair"));

  const auto users = [](const ObjectInfo& object) {
    return Names(ObjectInfo::GetObjectsPointingToObject(object.objectId));
  };
  EXPECT_THAT(users(goods), ElementsAre("Seats"));
  // Finds references of both kinds: Prize and Gadget through a property, Shop through a link row.
  EXPECT_THAT(users(chair), ElementsAre("Prize", "Gadget", "Shop"));
  EXPECT_THAT(users(shop), IsEmpty());
}

TEST_F(RulesTest, RuleTextsDependOnTheHierarchiesThatTheyName) {
  Add("hierarchy", "Dogs", {{"hierarchy", "Pet.Dog"}});
  Add("hierarchy", "Cats", {{"hierarchy", "Pet.Cat"}});
  const auto needs = [&](const char* text) {
    return Names(ObjectInfo::GetDependencies(Add("rule", text, {{"ruletext", text}}).objectId));
  };

  // All three kinds of brackets can hold a name. "Complete.Success" needs no hierarchy object, but
  // only in this spelling, as the lower-case form below fails.
  EXPECT_THAT(needs("{Pet.Cat} < 2 & [Complete.Success] | <Pet.Dog>"), ElementsAre("Cats", "Dogs"));
  EXPECT_THAT(needs("[Pet]"), IsEmpty());
  EXPECT_FAILS(needs("[complete.success]"), "Missing dependency:complete.success");
  // The underscore must not match the dot in "Pet.Dog", so this name counts as missing.
  EXPECT_FAILS(needs("[Pet_Dog]"), "Missing dependency:Pet_Dog");
}

TEST_F(RulesTest, HierarchiesAreListedLevelByLevel) {
  for (const char* name : {".a.b", "a.b", "abc", "top.x.y", "top.zz", "top.q", "top.stop"})
    Add("hierarchy", name, {{"hierarchy", name}});
  // There is one entry per object, repeats included: four names below "top" give it four times.
  EXPECT_THAT(Hierarchy::GetAllHierarchy(), ElementsAre("a.b", "a.b", "abc", "top", "top", "top", "top"));
  // A child may contain its parent's name.
  EXPECT_THAT(Hierarchy::GetHierarchychildren("top"), ElementsAre("x.y", "zz", "stop"));
  EXPECT_THROW(Hierarchy::GetHierarchychildren(""), Error);
}

}  // namespace
}  // namespace pelluna::cms
