/*
 * Lists a quest template's wire fields, copies them between templates and renders the quest as a
 * dotted path. Fields and Copy cover the same members after their PlxRuleContainer counterparts,
 * so they have to be extended together.
 */
#include "protocol/model/quests/PlxQuest.h"

#include "core/diagnostics/Error.h"
#include "core/text/Text.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/model/quests/PlxQuestItem.h"
#include "protocol/model/templates/PlxRuleProperty.h"

namespace pelluna {

void PlxQuest::Fields(Wire& wire) {
  PlxRuleContainer::Fields(wire);
  wire(singleSession, retainHistory, epoints, ordinal, questType, minPlayers, maxPlayers, difficultyLevel, questItems,
       contextPath, parentId, childrenIds);
}

void PlxQuest::Copy(const Ref<PlxZqObject>& source) {
  const auto other = source.As<PlxQuest>();
  // Thrown before anything is assigned, so a failed copy leaves this quest as it was.
  if (!other) throw ArgumentError("A PlxQuest can only copy another");
  PlxRuleContainer::Copy(source);
  singleSession = other->singleSession;
  retainHistory = other->retainHistory;
  epoints = other->epoints;
  ordinal = other->ordinal;
  questType = other->questType;
  minPlayers = other->minPlayers;
  maxPlayers = other->maxPlayers;
  difficultyLevel = other->difficultyLevel;
  // The list holds Refs, so both quests refer to the same PlxQuestItem objects afterwards.
  questItems = other->questItems;
  contextPath = other->contextPath;
  parentId = other->parentId;
  childrenIds = other->childrenIds;
}

std::string PlxQuest::ToString() const {
  // A quest without a rule property gives an empty string; components "a" and "b" give "a.b".
  if (!ruleProperty) return "";
  return Text::Join(".", ruleProperty->components);
}

}  // namespace pelluna
