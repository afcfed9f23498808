/*
 * Fetches a list of views chosen by a filter string that the caller supplies.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxView;

struct PlxGetViewsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_VIEWS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(String filter) : filter(std::move(filter)) {}

    // Passed on as given: this record neither parses nor checks it, so a malformed filter is not
    // caught here.
    String filter;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxView>> views;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
