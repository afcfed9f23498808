/*
 * Feeds hand-built rule trees to RulePropertyParser's static readers and checks what they take out
 * and what they pass over. Node makes one tree node, Parent hangs children under a group key, and
 * MapOf nests two Parents with an order on the outer one, so a test's code shows the shape that a
 * reader walks. Numbers turns a list of assets into short text such as "1 2", which makes dropped
 * ids easy to see. Asset lists with unreadable ids are read leniently, while a malformed rule
 * instance is refused as a whole.
 */
#include "client/session/rules/RulePropertyParser.h"

#include <gtest/gtest.h>

#include "core/text/Text.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/templates/PlxRuleProperty.h"
#include "tests/client/support/ServiceFixture.h"

namespace pelluna {
namespace {

using Parser = RulePropertyParser;
using Tree = Parser::Tree;
using Values = Map<String, String>;
using Groups = Map<String, List<Tree>>;

// The dotted hierarchy becomes the node's components, so "Award.Item" gives two.
Tree Node(Values values, Groups groups = {}, const char* hierarchy = "Rule") {
  const auto node = New<PlxRuleProperty>();
  node->components = Text::Split(hierarchy, '.');
  node->properties = values;
  node->childrenGroup = groups;
  return node;
}

Tree Parent(const char* group, List<Tree> children, Values values = {}) {
  return Node(values, {{group, children}}, "Parent");
}

// The rules sit two levels down: under "7" in a node that itself sits under "4" in the node that
// carries the order.
Tree MapOf(const char* order, List<Tree> rules) { return Parent("4", {Parent("7", rules)}, {{"h", order}}); }

/// Number 0 is a fake id.
String Ids(const List<int>& numbers) {
  // Ids({1, 0}) gives the long form of TemplateId(1) and then 9, in brackets.
  return "[" + Text::Join(", ", numbers.Select([](int number) { return number ? TemplateId(number).ToLong() : 9; })) +
         "]";
}

List<int> Amounts(const Ref<RuledAssetSet>& set) {
  return set->ruledAssets.Select([](const auto& asset) { return asset->amount; });
}

TEST(RulePropertyParser, AnAwardsAmountsFollowItsExpressions) {
  // The count "2" is multiplied by the delta in the item's own part: "Delta:3;Delta:5" gives 2 * 3
  // and 2 * 5. Of deltas joined by "@" the last counts, so the first item of the last case gets 2
  // * 4 = 8. An item with no part, or with the garbled "Delta:3Delta:3", keeps 2, but "Delta:x"
  // gives 0.
  const std::pair<String, List<int>> cases[] = {
      {nullptr, {2, 2}}, {"Delta:3;Delta:5", {6, 10}}, {"Delta:x", {0, 2}}, {"Delta:2@Delta:4;Delta:3Delta:3", {8, 2}}};
  for (const auto& [expression, amounts] : cases) {
    const Tree award = Node({{"c", "2"}, {"e", Ids({1, 2})}, {"g", expression}});
    const auto sets = Parser::GetAwards(Node({}, {{"3", {Parent("5", {award})}}}, "C"));
    EXPECT_EQ(Amounts(sets[0]), amounts) << expression.Str();
  }
}

TEST(RulePropertyParser, AwardSetsShareTheFirstRuleAndSkipWhatIsMalformed) {
  // The quantity is larger than 32 bits can hold, and "TRUE" must read as true in spite of its
  // capitals.
  const Tree map = MapOf("3", {Node({{"u", "Win"}, {"c", "5000000000"}, {"n", "TRUE"}}), Node({{"u", "Lose"}})});
  const Tree good = Node({{"c", "1"}, {"e", Ids({1, 0}) + ",junk"}, {"g", "Attribute:A@Attribute:B@Attribute"}});
  // Of these three children the empty node makes no set. In the second, the award without a count
  // is skipped, which leaves the same good award as in the third.
  map->childrenGroup.Set("3", {Node({}), Parent("5", {Node({{"e", Ids({2})}}), good}), Parent("5", {good})});

  const auto sets = Parser::GetAwards(Parent("b", {map}));
  ASSERT_EQ(sets.Count(), 2);
  for (const auto& set : sets) {
    EXPECT_EQ(std::tie(set->expression, set->quantity, set->isSatisfied, set->ordinal),
              std::tuple("Win", 5'000'000'000, true, 3));
    // Id 9 and "junk" are dropped, as is the bare "Attribute" without a value in the next check.
    EXPECT_EQ(Numbers(set->ruledAssets), "1");
    EXPECT_EQ(set->ruledAssets[0]->ruleAttributes, (List<String>{"A", "B"}));
  }
  // With true as its second argument the unlock reader keeps the 9 that GetAwards drops.
  EXPECT_EQ(Numbers(Parser::GetUnlockAwards(Parent("B", {map}), true)[0]->ruledAssets), "1 9");
  // The map has to hang under a parent; handed over as the root it yields nothing, as null does.
  EXPECT_TRUE(Parser::GetAwards(map).IsEmpty());
  EXPECT_TRUE(Parser::GetAwards(nullptr).IsEmpty());
}

TEST(RulePropertyParser, ListsItemsByMap) {
  const Tree root = Parent("b", {MapOf("1", {Node({{"e", Ids({1, 0, 2})}, {"n", "true"}}), Node({{"e", Ids({3})}})}),
                                 Node({}), MapOf("2", {Node({{"e", "[]"}}), Node({{"e", "["}})})});
  // One list comes back per map: the empty node between them adds none, and the second map adds an
  // empty list because neither of its rules yields an id.
  EXPECT_EQ(Parser::GetItems(root, {}, false).Select(Numbers<RuledAsset>), (List<std::string>{"1 2 3", ""}));
  // With true, rules that are not marked as satisfied are left out, and item 3 goes with them.
  EXPECT_EQ(Numbers(Parser::GetItems(root, {}, true)[0]), "1 2");
}

TEST(RulePropertyParser, FiltersObjectives) {
  const auto rule = [](const char* total, String expression) {
    return Node({{"z", Ids({1})}, {"c", total}, {"u", expression}});
  };
  const Tree root = Parent("b", {MapOf("1", {rule("1", "Do.Feed")}),
                                 MapOf("999", {rule("2", "Do.Play"), rule("3", nullptr), Node({{"c", "4"}})})});
  const auto totals = [&](String filter, bool completionOnly) {
    return Parser::GetRuledObjects(root, filter, completionOnly).Select([](const auto& objective) {
      return objective->totalAmount;
    });
  };
  // The node without "z" is no objective, hence no 4 in these lists. Completion objectives are
  // those of the map with order "999". A rule without an expression passes the filter "Feed",
  // which is why 3 stays beside 1.
  EXPECT_EQ(totals(nullptr, false), (List<int64_t>{1, 2, 3}));
  EXPECT_EQ(totals(nullptr, true), (List<int64_t>{2, 3}));
  EXPECT_EQ(totals("Feed", false), (List<int64_t>{1, 3}));
}

TEST(RulePropertyParser, ReadsWhenATemplateIsOpen) {
  const auto hour = [](const char* comparison, const char* value, const char* satisfied = "true") {
    return Node({{"u", "System.Second@Stateful:Session@Evaluate:ModifiedTime.Timepart.Hour"},
                 {"x", comparison},
                 {"c", value},
                 {"n", satisfied}});
  };
  const auto unlock = [](List<Tree> rules) { return Parent("B", {MapOf("1", rules)}); };
  // A tree without rules gives 1000 and not zero.
  EXPECT_EQ(Parser::GetTimeInterval(Node({})), 1000);
  // From hour 9 to hour 17 is 8 hours, or 480 minutes; the rule marked "false" has no effect with
  // its Hour.1.
  EXPECT_EQ(
      Parser::GetTimeInterval(unlock({hour(">=", "Hour.1", "false"), hour(">=", "Hour.9"), hour("<", "Hour.17")})),
      480);
  EXPECT_EQ(Parser::GetTimeInterval(unlock({hour(">=", "Hour.0"), hour("<", "Hour.17")})), 0);
  EXPECT_THROW(Parser::GetTimeInterval(unlock({hour(">=", "Hour.9", "maybe")})), FormatError);

  const Tree start = Node({{"u", "System.Second@Stateful:Session@Evaluate:DateTime.Second"},
                           {"x", ">="},
                           {"d", "Date.Of.2024-12-01 08:00"}});
  // With no closing rule the interval runs to the start of the year 9999.
  EXPECT_EQ(Parser::GetDateInterval(unlock({start})), (List<DateTime>{DateTime(2024, 12, 1, 8), DateTime(9999, 1, 1)}));
}

TEST(RulePropertyParser, ReadsTheObjectsOfARuleInstanceAndRefusesAMalformedOne) {
  const Tree placed = Node({{"p", std::to_string(TemplateId(4).ToLong())},
                            {"c", " 2"},
                            {"q", "-150"},
                            {"E", "3"},
                            {"o", "[Red, Big]"},
                            {"PlayerID", "[" + std::to_string(TemplateId(5).ToLong()) + ", 9]"}},
                           {}, "Home.Placed");
  const Tree root = Parent("8", {placed});
  const auto data = Parser::GetRuleData(root, RuleDataSourceType::REGISTERED_OBJECTS);
  ASSERT_EQ(data.Count(), 1);
  // The space before the 2 is tolerated, and y, which the node does not give, reads as 0.
  EXPECT_EQ(std::tie(data[0]->templateId, data[0]->count, data[0]->x, data[0]->y, data[0]->rank, data[0]->hierarchy),
            std::tuple(TemplateId(4), 2, -150, 0, 3, "Home.Placed"));
  EXPECT_EQ(data[0]->attributes, (List<String>{"Red", "Big"}));
  // Player ids are taken as they come: the 9 that asset lists drop stays here.
  EXPECT_EQ(data[0]->groupPlayers, (List<PlxOID>{TemplateId(5), PlxOID(int64_t{9})}));
  // Registered objects are read from group "8" and committed ones from "9", so this root has none
  // of the latter.
  EXPECT_TRUE(Parser::GetRuleData(root, RuleDataSourceType::COMMITTED_OBJECTS).IsEmpty());

  const auto registered = Parser::GetRegisteredAwards(Parent("8", {Node({{"c", "2"}, {"p", Ids({4, 0}) + ",x"}})}));
  EXPECT_EQ(Numbers(registered), "4");
  EXPECT_EQ(registered[0]->amount, 2);

  // What the objects are and how many must be there; a missing or garbled one fails the whole reading.
  const std::pair<const char*, const char*> broken[] = {{"c", nullptr}, {"c", "two"}, {"p", nullptr},
                                                        {"r", ""},      {"E", "1st"}, {"PlayerID", "[5, x]"}};
  for (const auto& [key, value] : broken) {
    // A new node for each pass keeps the faults apart, one key at a time; a null value means that
    // the key is removed.
    const Tree node = Node({{"p", "4"}, {"c", "1"}});
    if (value) {
      node->properties.Set(key, value);
    } else {
      node->properties.Remove(key);
    }
    EXPECT_THROW(Parser::GetRuleData(Parent("9", {node}), RuleDataSourceType::COMMITTED_OBJECTS), Error) << key;
  }
  EXPECT_THROW(Parser::GetRegisteredAwards(Parent("8", {Node({{"p", "4"}})})), Error);
}

TEST(RulePropertyParser, IngredientsAreTheAwardsThatTakeAway) {
  const auto line = [](const char* hierarchy, const char* count, int item) {
    return Node({{"c", count}, {"e", Ids({item})}}, {}, hierarchy);
  };
  // The first part of the path must be "Award" in full, which leaves out "AwardSet" despite its
  // -1, and the count must be below zero, which leaves out item 1.
  const auto ingredients = Parser::GetRecipeIngredients(
      Parent("5", {line("Award", "1", 1), line("AwardSet", "-1", 2), line("Award.Item", "-3", 3)}));
  ASSERT_EQ(ingredients.Count(), 1);
  EXPECT_TRUE(ingredients[0]->Equals({TemplateId(3), -3}));
  EXPECT_THROW(Parser::GetRecipeIngredients(line("Award", "many", 1)), FormatError);
}

}  // namespace
}  // namespace pelluna
