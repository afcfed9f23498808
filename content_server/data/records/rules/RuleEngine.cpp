/*
 * Finds and creates the objects that group rules and awards, and links them through mapping
 * tables. A search builds a query for the groups with exactly the given members and loads the
 * match with the lowest id. A creation first inserts the main object, named after its members, and
 * then adds one link per member through ObjectMapping. The Membership constants name the tables
 * and columns, so that searching and linking use the same tables. Writes go through the caller's
 * Db, so a caller who wants them to stand or fall together needs a transaction around them.
 */
#include "content_server/data/records/rules/RuleEngine.h"

#include "content_server/data/db/Sql.h"
#include "content_server/data/records/types/ObjectType.h"
#include "content_server/data/util/FindFirst.h"
#include "core/text/Text.h"
#include "core/time/Clock.h"

namespace pelluna::cms::RuleEngine {
namespace {

// Describes one mapping table: the column that holds the group and the column that holds its
// member. Award rules act as the group in two such tables.
struct Membership {
  std::string_view table;
  std::string_view setColumn;
  std::string_view memberColumn;
};

constexpr Membership kRulesOfSet{"rule.rule_set_rule_map", "rule_set_id", "rule_id"};
constexpr Membership kAwardsOfSet{"rule.award_set_award_map", "award_set_id", "award_id"};
constexpr Membership kRuleSetsOfAwardRule{"rule.award_rule_rule_set_map", "award_rule_id", "rule_set_id"};
constexpr Membership kAwardSetsOfAwardRule{"rule.award_rule_award_set_map", "award_rule_id", "award_set_id"};

/// A query for the sets that have these members and no others.
std::string SetsOfExactly(const Objects& members, const Membership& membership, Parameters& parameters) {
  // The ids travel as one array text, such as {7,9}, whose placeholder is used twice in the query.
  const std::string ids = Sql::Bind(parameters, '{' + Text::Join(",", GetStringIds(members)) + '}');
  // The inner select narrows the search to groups that share at least one member; the two counts
  // then demand equality. For members 7 and 9, a group of 7, 9 and 11 fails with a total of 3, and
  // a group of 7 alone fails with 1. An empty member list matches no group.
  return fmt::format(
      "select {1} from {0} where {1} in (select {1} from {0} where {2} = any ({3})) group by {1} "
      "having count(*) = {4} and count(*) filter (where {2} = any ({3})) = {4}",
      membership.table, membership.setColumn, membership.memberColumn, ids,
      Sql::Bind(parameters, static_cast<int64_t>(members.size())));
}

ObjectInfo LoadFirst(DbCommand query, Db& db) {
  // Several groups can have the same members, so the order makes the choice repeatable. It is
  // added last because it has to apply to the whole of an intersect.
  query.text += " order by 1";
  const int64_t id = GetScalar(query, &db).ToInt64();
  return id != 0 ? ObjectInfo::Load(id, &db) : ObjectInfo();
}

ObjectInfo FindSet(const Objects& members, const Membership& membership, Db& db) {
  DbCommand query;
  query.text = SetsOfExactly(members, membership, query.parameters);
  return LoadFirst(std::move(query), db);
}

}  // namespace

ObjectInfo FindRuleSet(const Objects& rules, Db& db) { return FindSet(rules, kRulesOfSet, db); }

ObjectInfo FindAwardSet(const Objects& awards, Db& db) { return FindSet(awards, kAwardsOfSet, db); }

std::optional<ObjectInfo> FindAwardRuleMap(const Objects& ruleSets, const Objects& awardSets, Db& db) {
  DbCommand query;
  std::vector<std::string> searches;
  // Both searches bind into the same parameter list, since they end up in one command.
  if (!ruleSets.empty()) searches.push_back(SetsOfExactly(ruleSets, kRuleSetsOfAwardRule, query.parameters));
  if (!awardSets.empty()) searches.push_back(SetsOfExactly(awardSets, kAwardSetsOfAwardRule, query.parameters));
  if (searches.empty()) return std::nullopt;
  // With only one search there is nothing to intersect, and the other kind of member is not looked
  // at: an award rule found by its rule sets may have any award sets.
  query.text = Text::Join(" intersect ", searches);
  return LoadFirst(std::move(query), db);
}

ObjectInfo CreateRuleSet(const Objects& rules, Db& db, int64_t loginId, float releaseNumber) {
  // The object is inserted before its links, because each link row needs the object's id.
  ObjectInfo set = CreateMainObject(rules, "rule_set", nullptr, db, loginId, releaseNumber);
  CreateAssociation(set, GetIds(rules), kRulesOfSet.table, db, loginId);
  return set;
}

ObjectInfo CreateAwardSet(const Objects& awards, Db& db, int64_t loginId, float releaseNumber) {
  ObjectInfo set = CreateMainObject(awards, "award_set", nullptr, db, loginId, releaseNumber);
  CreateAssociation(set, GetIds(awards), kAwardsOfSet.table, db, loginId);
  return set;
}

ObjectInfo CreateAwarRuleMap(const Objects& ruleSets, const Objects& awardSets, const Node* node, Db& db,
                             int64_t loginId, float releaseNumber) {
  // The award sets give the name; the rule sets do so only when there are no award sets.
  ObjectInfo awardRule =
      CreateMainObject(awardSets.empty() ? ruleSets : awardSets, "award_rule", node, db, loginId, releaseNumber);
  CreateAssociation(awardRule, GetIds(ruleSets), kRuleSetsOfAwardRule.table, db, loginId);
  CreateAssociation(awardRule, GetIds(awardSets), kAwardSetsOfAwardRule.table, db, loginId);
  return awardRule;
}

void AttachAwardRuleMap(int64_t ruledObjectId, bool isUnlock, const std::vector<int64_t>& awardRules, Db& db,
                        int64_t loginId, float releaseNumber) {
  // isUnlock picks both the target here and the mapping table below. The two must stay in step,
  // because CreateAssociation looks for the table among the mappings of the target's type.
  ObjectInfo target = ObjectInfo::Load(isUnlock ? ruledObjectId : GetStatefulFromRuledObject(ruledObjectId), &db);
  target.releaseNumber = releaseNumber;
  target.modifiedOn = Clock::Now();
  target.Update(target.objectTypeId, loginId, "Attaching new award set: ", &db);
  CreateAssociation(target, awardRules,
                    isUnlock ? "rule.ruled_object_award_rule_map" : "rule.state_object_award_rule_map", db, loginId);
}

int64_t GetStatefulFromRuledObject(int64_t ruledObjectId) {
  return GetScalar({"select s.state_object_id from rule.state_object s join rule.ruled_object r using (object_id) "
                    "where r.ruled_object_id = @id",
                    {{"@id", ruledObjectId}}})
      .ToInt64();
}

ObjectInfo CreateMainObject(const Objects& members, std::string_view tableName, const Node* node, Db& db,
                            int64_t loginId, float releaseNumber) {
  const ObjectType* type = ObjectType::GetByTableName(tableName);
  if (!type) throw ArgumentError("No object type has the table {}", tableName);
  ObjectInfo set(type->objectTypeId);
  // Members "Win" and "Trade" give "Win AND Trade".
  set.name = Text::Join(" AND ", GetNames(members));
  set.releaseNumber = releaseNumber;
  // The node's values are set before the insert, so that they are part of the record when it is
  // stored.
  if (node) ProcessPropertyChanges(*node, set);
  set.Insert(type->objectTypeId, loginId, "Created by association:  " + set.name, &db);
  return set;
}

void CreateAssociation(const ObjectInfo& set, const std::vector<int64_t>& memberIds, std::string_view mappingTable,
                       Db& db, int64_t loginId) {
  const auto mappings = ObjectMapping::GetByObjectTypeId(set.objectTypeId);
  // The table must belong to a mapping of the group's own type; otherwise nothing is linked and
  // the call throws.
  const ObjectMapping* mapping =
      FindFirst(mappings, [&](const ObjectMapping& m) { return m.mappingTable == mappingTable; });
  if (!mapping) throw ArgumentError("The type {} has no mapping in {}", set.objectTypeName, mappingTable);
  for (const int64_t memberId : memberIds) {
    // The release number 0 has no effect: given a Db, this overload only links and leaves the
    // owner's record alone. It returns false when the type looked up by the owner's id has no such
    // mapping.
    if (!ObjectMapping::SaveObjectMapping(mapping->objectMappingId, set, 0, memberId, loginId, &db)) {
      throw ArgumentError("The set '{}' has not been saved", set.name);
    }
  }
}

void ProcessPropertyChanges(const Node& node, ObjectInfo& object) {
  if (!node.onNewItem) return;
  for (const FieldChanges& change : node.onNewItem->fieldChanges) {
    // A column for which the object has no property is skipped.
    if (ObjectProperty* property = object.FindProperty(change.fieldName)) property->value = change.defaultValue;
  }
}

std::vector<int64_t> GetIds(const Objects& objects) {
  std::vector<int64_t> ids;
  for (const ObjectInfo& object : objects) ids.push_back(object.objectId);
  return ids;
}

std::vector<std::string> GetStringIds(const Objects& objects) {
  std::vector<std::string> ids;
  for (const ObjectInfo& object : objects) ids.push_back(std::to_string(object.objectId));
  return ids;
}

std::vector<std::string> GetNames(const Objects& objects) {
  std::vector<std::string> names;
  for (const ObjectInfo& object : objects) names.push_back(object.name);
  return names;
}

}  // namespace pelluna::cms::RuleEngine
