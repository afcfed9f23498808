/*
 * Defines a message pair that sends a list of content ids and gets back a list of PlxWebContent
 * references.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxWebContent;

struct PlxGetWebContentSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_WEB_CONTENT;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(List<PlxOID> webContentIDs) : webContentIDs(std::move(webContentIDs)) {}

    List<PlxOID> webContentIDs;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // Nothing declared here ties an entry's position to that of its id in the request.
    List<Ref<PlxWebContent>> webContents;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
