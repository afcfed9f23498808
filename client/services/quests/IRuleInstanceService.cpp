/*
 * Sends the rule queries that a quest or placed-item service inherits, each through one shared
 * template that makes the server call and picks a single field from the answer. The callers name
 * the message type and the field, and that field's type fixes what their promise yields.
 * GetInstanceData alone goes further and parses the property tree into rule data; the others hand
 * on the field as it arrived. Nothing is cached or stored here.
 */
#include "client/services/quests/IRuleInstanceService.h"

#include "client/session/ServiceManager.h"
#include "client/session/rules/RulePropertyParser.h"
#include "protocol/messages/queries/rules/PlxGetRuleCountListSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleCountSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleInfoSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleInstanceDataSvc.h"
#include "protocol/messages/queries/rules/PlxGetRuleInstanceInfoSvc.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"
#include "protocol/model/templates/PlxRuleProperty.h"

namespace pelluna {
namespace {

/// Yields one field of the answer.
template <class Svc, class Field, class... Fields>
Promise<Field> Ask(Field Svc::PlxResponse::* field, Fields... fields) {
  // The fields are taken by value, so the coroutine keeps its own copies after the method that
  // called it has returned.
  const auto answer = co_await New<ServiceManager>()->Call<Svc>(fields...);
  co_return (*answer).*field;
}

}  // namespace

Promise<List<Ref<RuleData>>> IRuleInstanceService::GetInstanceData(PlxOID instanceId, PlxOID templateId,
                                                                   PlxOID locationId, List<String> expressions,
                                                                   bool details, std::optional<int> sourceType) {
  using Svc = PlxGetRuleInstanceDataSvc;
  // The request carries sourceType unchanged, even when unset; this value just tells the parser
  // how to label what it reads.
  const auto source = sourceType ? static_cast<RuleDataSourceType>(*sourceType) : RuleDataSourceType::COMMITTED_OBJECTS;
  return Ask<Svc>(&Svc::PlxResponse::property, instanceId, templateId, locationId, expressions, details, PlxOID(),
                  sourceType)
      .Then(kNoOwner, [source](const Ref<PlxRuleProperty>& root) {
        // An answer without a root becomes an empty list, so callers can loop over the result
        // without a null check.
        return root ? RulePropertyParser::GetRuleData(root, source) : List<Ref<RuleData>>::Create();
      });
}

Promise<Ref<PlxRuleProperty>> IRuleInstanceService::GetInstanceInfo(PlxOID instanceId, PlxOID templateId,
                                                                    PlxOID locationId, List<String> expressions,
                                                                    std::optional<int> ruleType) {
  using Svc = PlxGetRuleInstanceInfoSvc;
  // Unlike GetInstanceData, this yields the property as it came, null included, and the
  // expressions go after the empty id.
  return Ask<Svc>(&Svc::PlxResponse::property, instanceId, templateId, locationId, true, PlxOID(), expressions,
                  ruleType);
}

Promise<Ref<PlxRuleProperty>> IRuleInstanceService::GetTemplateInfo(PlxOID templateId, PlxOID locationId, bool details,
                                                                    List<String> expressions,
                                                                    std::optional<int> ruleType) {
  using Svc = PlxGetRuleInfoSvc;
  return Ask<Svc>(&Svc::PlxResponse::property, templateId, details, locationId, expressions, ruleType);
}

Promise<int64_t> IRuleInstanceService::GetRuleCount(PlxOID instanceId, PlxOID templateId, PlxOID locationId,
                                                    String expression, bool evaluate, PlxOID ownerId) {
  using Svc = PlxGetRuleCountSvc;
  // The message takes ownerId before evaluate, the reverse of this method's own parameters.
  return Ask<Svc>(&Svc::PlxResponse::count, instanceId, templateId, locationId, expression, ownerId, evaluate);
}

Promise<List<Ref<PlxOIDLongPair>>> IRuleInstanceService::GetRuleCountList(List<PlxOID> instanceIds, String expression,
                                                                          bool evaluate, PlxOID ownerId) {
  using Svc = PlxGetRuleCountListSvc;
  // One request covers the whole list of instances, without the template and location that
  // GetRuleCount sends.
  return Ask<Svc>(&Svc::PlxResponse::itemPairs, instanceIds, expression, ownerId, evaluate);
}

}  // namespace pelluna
