#pragma once

#include "sandbox/domains/quests/Journal.h"

namespace pelluna::sandbox {

/// The template as one player gets it: with its rule tree, its steps and its lock.
Ref<PlxQuest> DescribeQuest(Catalogue& catalogue, const Ref<QuestType>& quest, const Journal& journal);

/// What events on an owned item give. The entry has the item's name.
struct ItemRules : PlxZqObject {
  PlxOID item;
  EventAwards eventAwards;
};

/// None for an item without rules.
Ref<ItemRules> RulesOfItem(Catalogue& catalogue, PlxOID itemType);

}  // namespace pelluna::sandbox
