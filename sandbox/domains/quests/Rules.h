#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/templates/PlxRuleProperty.h"
#include "sandbox/domains/quests/Journal.h"

namespace pelluna::sandbox {

/// The template as one player gets it: with its rule tree, its steps and its lock.
Ref<PlxQuest> DescribeQuest(Catalogue& catalogue, const Ref<QuestType>& quest, const Journal& journal);

/// What events on an owned item give. The entry has the item's name. A pick box also lists `choices`, of which the
/// player takes one: it is remembered when chosen, and given when the box is used up.
struct ItemRules : PlxZqObject {
  PlxOID item;
  EventAwards eventAwards;
  List<Award> choices;
};

/// The choice made for each pick box that is not used up yet: the box, and the item or stat chosen.
struct BoxPicks : PlxTransportObject {
  static constexpr const char* kName = "boxPicks";
  List<Ref<PlxOIDLongPair>> picks = List<Ref<PlxOIDLongPair>>::Create();

  void Fields(Wire& wire) override { wire(picks); }
};

/// A node of a rule tree: its hierarchy, dotted, its properties, and no children yet.
Ref<PlxRuleProperty> RuleNode(std::string_view hierarchy, Map<String, String> values = Map<String, String>::Create());
/// A node that keeps `children` under `group`.
Ref<PlxRuleProperty> RuleNodeAbove(std::string_view hierarchy, const char* group, List<Ref<PlxRuleProperty>> children);

/// A counted objective, as the client reads it.
Ref<PlxRuleProperty> GoalRule(const Goal& goal, int progress);
/// Rules and what meeting them gives, evaluated in that order.
Ref<PlxRuleProperty> AwardRuleMap(Catalogue& catalogue, int order, List<Ref<PlxRuleProperty>> rules,
                                  const List<Award>& awards);

/// None for an item without rules.
Ref<ItemRules> RulesOfItem(Catalogue& catalogue, PlxOID itemType);

}  // namespace pelluna::sandbox
