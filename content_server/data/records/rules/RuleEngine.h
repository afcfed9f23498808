#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content_server/data/records/objects/ObjectInfo.h"
#include "content_server/data/records/rules/Node.h"

/// Rule sets, award sets, and the award rules that tie them together. Each is a content object that consists of its
/// members, so editors look for one with exactly those members before they create it.
namespace pelluna::cms::RuleEngine {

// When there is none, these give a record whose object id is 0.
ObjectInfo FindRuleSet(const Objects& rules, Db& db);
ObjectInfo FindAwardSet(const Objects& awards, Db& db);
/// An empty list sets no condition; with both empty, the result is nothing.
std::optional<ObjectInfo> FindAwardRuleMap(const Objects& ruleSets, const Objects& awardSets, Db& db);

ObjectInfo CreateRuleSet(const Objects& rules, Db& db, int64_t loginId, float releaseNumber);
ObjectInfo CreateAwardSet(const Objects& awards, Db& db, int64_t loginId, float releaseNumber);
ObjectInfo CreateAwarRuleMap(const Objects& ruleSets, const Objects& awardSets, const Node* node, Db& db,
                             int64_t loginId, float releaseNumber);

/// Links award rules to a ruled object if they unlock it, else to its state object, and moves that to the release.
void AttachAwardRuleMap(int64_t ruledObjectId, bool isUnlock, const std::vector<int64_t>& awardRules, Db& db,
                        int64_t loginId, float releaseNumber);
/// The id of a ruled object's state object, or 0.
int64_t GetStatefulFromRuledObject(int64_t ruledObjectId);

/// Inserts an object of the type with that main table, named after the members.
ObjectInfo CreateMainObject(const Objects& members, std::string_view tableName, const Node* node, Db& db,
                            int64_t loginId, float releaseNumber);
void CreateAssociation(const ObjectInfo& set, const std::vector<int64_t>& memberIds, std::string_view mappingTable,
                       Db& db, int64_t loginId);
/// Gives a new object the values that the node asks for.
void ProcessPropertyChanges(const Node& node, ObjectInfo& object);

std::vector<int64_t> GetIds(const Objects& objects);
std::vector<std::string> GetStringIds(const Objects& objects);
std::vector<std::string> GetNames(const Objects& objects);

}  // namespace pelluna::cms::RuleEngine
