/*
 * Passes a rule node through the codec and turns its short property keys into readable names. The
 * two are independent: Fields moves keys and values as they are, and Lookup is static and touches
 * no node.
 */
#include "protocol/model/templates/PlxRuleProperty.h"

#include "protocol/codec/Wire.h"

namespace pelluna {

void PlxRuleProperty::Fields(Wire& wire) {
  // childrenGroup holds further nodes of this same type, so one node brings its whole subtree with
  // it.
  wire(ID, parentID, components, parentComponents, properties, childrenGroup);
}

String PlxRuleProperty::Lookup(const String& key) {
  // A key added to the header needs a row here too, or Lookup returns its bare letter.
  static constexpr std::pair<std::string_view, const char*> kNames[] = {
      {DESCRIPTION, "DESCRIPTION"},
      {MAPS, "MAPS"},
      {COUNT, "COUNT"},
      {COUNT_EXPRESSION, "COUNT_EXPRESSION"},
      {TEMPLATE_IDS, "TEMPLATE_IDS"},
      {TEMPLATES, "TEMPLATES"},
      {TEMPLATE_EXRESSION, "TEMPLATE_EXRESSION"},
      {EVALUATION_ORDER, "EVALUATION_ORDER"},
      {WEIGHT, "WEIGHT"},
      {NAME, "NAME"},
      {COMPLETION_EVENT_NAME, "COMPLETION_EVENT_NAME"},
      {REPEAT_COUNT, "REPEAT_COUNT"},
      {CURRENT_COUNT, "CURRENT_COUNT"},
      {SATISFIED, "SATISFIED"},
      {ATTRIBUTES, "ATTRIBUTES"},
      {TEMPLATE_ID, "TEMPLATE_ID"},
      {X, "X"},
      {Y, "Y"},
      {Z, "Z"},
      {UNLOCKED, "UNLOCKED"},
      {EXPRESSION, "EXPRESSION"},
      {NOT, "NOT"},
      {OPERATOR, "OPERATOR"},
      {PERSISTABLE, "PERSISTABLE"},
      {IDS, "IDS"},
      {OIDS, "OIDS"},
      {PARENT_ID, "PARENT_ID"},
      {AWARD_SETS, "AWARD_SETS"},
      {RULE_SETS, "RULE_SETS"},
      {AWARDS, "AWARDS"},
      {CHILDREN, "CHILDREN"},
      {RULES, "RULES"},
      {REGISTERED, "REGISTERED"},
      {COMMITTED, "COMMITTED"},
      {OBJECTS, "OBJECTS"},
      {UNLOCK_MAPS, "UNLOCK_MAPS"},
      {AWARD_RULE_MAP, "AWARD_RULE_MAP"},
      {AWARD, "AWARD"},
      {RANK, "RANK"}};
  if (key.IsNone()) return "Unknown";
  // Case counts: "b" is MAPS and "B" is UNLOCK_MAPS. "w" has no row, so it comes back as "w".
  for (const auto& [letter, name] : kNames) {
    if (key == letter) return name;
  }
  return key;
}

}  // namespace pelluna
