/*
 * Defines a message pair that sends keywords with an optional faqs flag and gets back a list of
 * PlxWebContent references.
 */
#pragma once

#include <optional>

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxWebContent;

struct PlxGetWebContentByKeywordsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_WEB_CONTENT_BY_KEYWORDS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(List<String> keywords, std::optional<bool> faqs) : keywords(std::move(keywords)), faqs(faqs) {}

    List<String> keywords;
    // Has three states: empty, false and true. Converting the optional itself to bool tells
    // whether it is set, not whether the flag is true.
    std::optional<bool> faqs;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxWebContent>> webContents;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
