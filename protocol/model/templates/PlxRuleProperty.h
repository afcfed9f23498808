#pragma once

#include "core/collections/List.h"
#include "core/collections/Map.h"
#include "core/text/String.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// One node of a rule tree. It carries the values and interprets none of them.
class PlxRuleProperty : public PlxTransportObject {
 public:
  static constexpr const char* DESCRIPTION = "a";
  static constexpr const char* MAPS = "b";
  static constexpr const char* COUNT = "c";
  static constexpr const char* COUNT_EXPRESSION = "d";
  static constexpr const char* TEMPLATE_IDS = "e";
  static constexpr const char* TEMPLATES = "f";
  static constexpr const char* TEMPLATE_EXRESSION = "g";
  static constexpr const char* EVALUATION_ORDER = "h";
  static constexpr const char* WEIGHT = "i";
  static constexpr const char* NAME = "j";
  static constexpr const char* COMPLETION_EVENT_NAME = "k";
  static constexpr const char* REPEAT_COUNT = "l";
  static constexpr const char* CURRENT_COUNT = "m";
  static constexpr const char* SATISFIED = "n";
  static constexpr const char* ATTRIBUTES = "o";
  static constexpr const char* TEMPLATE_ID = "p";
  static constexpr const char* X = "q";
  static constexpr const char* Y = "r";
  static constexpr const char* Z = "s";
  static constexpr const char* UNLOCKED = "t";
  static constexpr const char* EXPRESSION = "u";
  static constexpr const char* NOT = "v";
  static constexpr const char* OPERATOR = "x";
  static constexpr const char* PERSISTABLE = "y";
  static constexpr const char* IDS = "z";
  static constexpr const char* OIDS = "1";
  static constexpr const char* PARENT_ID = "2";
  static constexpr const char* AWARD_SETS = "3";
  static constexpr const char* RULE_SETS = "4";
  static constexpr const char* AWARDS = "5";
  static constexpr const char* CHILDREN = "6";
  static constexpr const char* RULES = "7";
  static constexpr const char* REGISTERED = "8";
  static constexpr const char* COMMITTED = "9";
  static constexpr const char* OBJECTS = "0";
  static constexpr const char* UNLOCK_MAPS = "B";
  static constexpr const char* AWARD_RULE_MAP = "C";
  static constexpr const char* AWARD = "D";
  static constexpr const char* RANK = "E";

  PlxOID ID;
  PlxOID parentID;
  List<String> components;  ///< The node's path in the tree.
  List<String> parentComponents;
  Map<String, String> properties;                         ///< By the one-letter keys above.
  Map<String, List<Ref<PlxRuleProperty>>> childrenGroup;  ///< By the one-letter keys above.

  /// The long name of a key; the key itself when it has none; "Unknown" for none.
  static String Lookup(const String& key);

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
