#pragma once

#include "client/session/rules/RuleData.h"
#include "protocol/model/templates/PlxRuleProperty.h"

namespace pelluna {

/// Reads what the screens need out of the server's rule trees.
class RulePropertyParser {
 public:
  static List<Ref<RuleData>> GetRuleData(const Ref<PlxRuleProperty>& root, RuleDataSourceType sourceType);
  /// Reads "[a, b]".
  static List<String> GetListFromString(std::string_view listString);
  /// Reads a list of packed ids.
  static List<PlxOID> GetOidListFromString(std::string_view listString);
};

}  // namespace pelluna
