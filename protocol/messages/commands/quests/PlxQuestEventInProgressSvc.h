/*
 * Carries no data of its own in either direction, so the message type is all that the request
 * adds.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

struct PlxQuestEventInProgressSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::QUEST_EVENT_IN_PROGRESS;

  struct PlxRequest : PlxClientService::PlxRequest {};
  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
