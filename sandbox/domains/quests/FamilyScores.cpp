/*
 * Offers a quest's score levels as rules and pays for the one that a player claims. Both functions
 * read the player's progress afresh from the quest's statistic, and both take a quantity above 0
 * of a level's claim item in the attempt to mean that the level is claimed. Neither sets that
 * mark.
 */
#include "sandbox/domains/quests/FamilyScores.h"

#include "core/text/Text.h"
#include "sandbox/domains/players/Stats.h"

namespace pelluna::sandbox {
namespace {

using Key = PlxRuleProperty;
using Tree = Ref<PlxRuleProperty>;

Tree Rule(const String& expression, PlxOID claim, int score, int progress) {
  const auto rule = New<PlxRuleProperty>();
  rule->components = {"Rule"};
  rule->properties = Map<String, String>::Create();
  rule->properties[Key::EXPRESSION] = expression;
  rule->properties[Key::IDS] = fmt::format("[{}]", claim.ToLong());
  rule->properties[Key::OPERATOR] = ">=";
  rule->properties[Key::COUNT] = std::to_string(score);
  rule->properties[Key::CURRENT_COUNT] = std::to_string(progress);
  // Reaching the score exactly is enough, the same bound by which ClaimScoreLevel pays.
  rule->properties[Key::SATISFIED] = progress >= score ? "true" : "false";
  rule->childrenGroup = Map<String, List<Tree>>::Create();
  return rule;
}

Tree Above(const char* name, const char* group, List<Tree> children) {
  const auto node = New<PlxRuleProperty>();
  node->components = {name};
  node->properties = Map<String, String>::Create();
  node->childrenGroup = Map<String, List<Tree>>::Create();
  node->childrenGroup[group] = children;
  return node;
}

// An empty list asks for everything. Otherwise the part before any '@' must be the whole name or a
// prefix that ends at a dot: "Family.Score" asks for "Family.Score.Level1", but
// "Family.Score.Level" does not, nor does "Family.Score.Level1" ask for "Family.Score.Level10".
bool IsAsked(std::string_view name, const List<String>& expressions) {
  return expressions.IsEmpty() || expressions.Any([&](const String& expression) {
    const std::string_view asked = expression.View().substr(0, expression.View().find('@'));
    return name == asked || name.starts_with(std::string(asked) + ".");
  });
}

}  // namespace

void AddScoreLevels(Call& call, const QuestType& quest, const Attempt& attempt, const List<String>& expressions,
                    const Ref<PlxRuleProperty>& tree) {
  if (quest.scoreLevels.IsEmpty() || !tree) return;
  const int progress = StatLevel(call.sandbox, call.player, quest.scoreStat);
  auto rules = List<Tree>::Create();
  for (int index = 0; index < quest.scoreLevels.Count(); ++index) {
    const ScoreLevel& level = quest.scoreLevels[index];
    if (attempt.Quantity(level.claim) > 0) continue;
    if (IsAsked(kLevelRule, expressions)) rules.Add(Rule(kLevelRule, level.claim, level.score, progress));
    // The number comes from the full list, so once level 1 is claimed the next is still
    // "Family.Score.Level2".
    const String objective = fmt::format("{}{}", kLevelObjective, index + 1);
    if (IsAsked(objective.View(), expressions)) rules.Add(Rule(objective, level.claim, level.score, progress));
  }
  if (rules.IsEmpty()) return;
  const Tree map = Above(Key::AWARD_RULE_MAP, Key::RULE_SETS, {Above("RuleSet", Key::RULES, rules)});
  map->properties[Key::EVALUATION_ORDER] = "0";
  if (!tree->childrenGroup.Contains(Key::MAPS)) tree->childrenGroup[Key::MAPS] = List<Tree>::Create();
  // The caller's tree itself is changed, and a second call on the same tree would add a second
  // map.
  tree->childrenGroup[Key::MAPS].Add(map);
}

Granted ClaimScoreLevel(Call& call, const QuestType& quest, const Attempt& attempt, PlxOID item) {
  for (const ScoreLevel& level : quest.scoreLevels) {
    if (level.claim != item) continue;
    // This has to run before the claiming item is added to the attempt, or the level would count
    // as claimed and be refused.
    Require(attempt.Quantity(item) == 0, PlxUserAC::QUEST_ALREADY_COMPLETED);
    Require(StatLevel(call.sandbox, call.player, quest.scoreStat) >= level.score, PlxUserAC::QUEST_STATE_INVALID);
    return Grant(call.sandbox, call.player, level.awards, attempt.record->oid);
  }
  return Granted::Create();
}

}  // namespace pelluna::sandbox
