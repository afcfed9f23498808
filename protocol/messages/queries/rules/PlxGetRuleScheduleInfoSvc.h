/*
 * Declares a call that asks for rule schedules without any parameter and gets back a list of
 * entries.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxOIDListOfCTSIntervalPair;

/// The client does not send it.
struct PlxGetRuleScheduleInfoSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_RULE_SCHEDULE_INFO;

  // Adds no fields, so it needs no Fields override.
  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxOIDListOfCTSIntervalPair>> entries;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
