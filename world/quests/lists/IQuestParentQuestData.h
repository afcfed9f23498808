#pragma once

#include <optional>

#include "client/session/rules/RuleData.h"
#include "core/async/Promise.h"

namespace pelluna {

/// A quest list whose parent has rule values of its own, such as how often its game was played.
class IQuestParentQuestData {
 public:
  virtual ~IQuestParentQuestData() = default;

  virtual Promise<List<Ref<RuleData>>> GetParentQuestData(List<String> expressions, std::optional<int> sourceType) = 0;
};

}  // namespace pelluna
