#pragma once

#include "protocol/model/templates/PlxRuleProperty.h"
#include "sandbox/domains/quests/Journal.h"

namespace pelluna::sandbox {

/// The template as one player gets it: with its rule tree, its steps and its lock.
Ref<PlxQuest> DescribeQuest(Catalogue& catalogue, const Ref<QuestType>& quest, const Journal& journal);

/// What events on an owned item give. The entry has the item's name.
struct ItemRules : PlxZqObject {
  PlxOID item;
  EventAwards eventAwards;
};

/// A counted objective, as the client reads it.
Ref<PlxRuleProperty> GoalRule(const Goal& goal, int progress);
/// Rules and what meeting them gives, evaluated in that order.
Ref<PlxRuleProperty> AwardRuleMap(Catalogue& catalogue, int order, List<Ref<PlxRuleProperty>> rules,
                                  const List<Award>& awards);

/// None for an item without rules.
Ref<ItemRules> RulesOfItem(Catalogue& catalogue, PlxOID itemType);

}  // namespace pelluna::sandbox
