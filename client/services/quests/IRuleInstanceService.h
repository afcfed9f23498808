#pragma once

#include <optional>

#include "client/session/rules/RuleData.h"
#include "core/async/Promise.h"

namespace pelluna {

struct PlxOIDLongPair;
class PlxQuestAwardElement;
class PlxRuleProperty;

/// The questions that the server's rules answer about one instance: a player's quest or a placed item. They are the
/// same calls for both, so only reporting an event is left to the service.
class IRuleInstanceService {
 public:
  virtual ~IRuleInstanceService() = default;

  /// The instance's registered (source type 0) or committed (1, the default) objects.
  virtual Promise<List<Ref<RuleData>>> GetInstanceData(PlxOID instanceId, PlxOID templateId, PlxOID locationId,
                                                       List<String> expressions, bool details,
                                                       std::optional<int> sourceType);
  virtual Promise<Ref<PlxRuleProperty>> GetInstanceInfo(PlxOID instanceId, PlxOID templateId, PlxOID locationId,
                                                        List<String> expressions, std::optional<int> ruleType);
  virtual Promise<Ref<PlxRuleProperty>> GetTemplateInfo(PlxOID templateId, PlxOID locationId, bool details,
                                                        List<String> expressions, std::optional<int> ruleType);
  /// Yields the event's awards once they have been applied.
  virtual Promise<List<Ref<PlxQuestAwardElement>>> AddEvent(PlxOID instanceId, PlxOID templateId, String eventName,
                                                            PlxOID parentItemId) = 0;
  virtual Promise<int64_t> GetRuleCount(PlxOID instanceId, PlxOID templateId, PlxOID locationId, String expression,
                                        bool evaluate, PlxOID ownerId);
  virtual Promise<List<Ref<PlxOIDLongPair>>> GetRuleCountList(List<PlxOID> instanceIds, String expression,
                                                              bool evaluate, PlxOID ownerId);
};

}  // namespace pelluna
