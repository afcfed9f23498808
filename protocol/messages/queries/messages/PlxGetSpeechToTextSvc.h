/*
 * Defines a message pair that sends optional audio bytes and gets back a text.
 */
#pragma once

#include <optional>

#include "core/data/Bytes.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// data is a WAVE file of 16-bit samples.
struct PlxGetSpeechToTextSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_SPEECH_TO_TEXT;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(std::optional<Bytes> data) : data(std::move(data)) {}

    // An empty optional and a present but zero-length Bytes are two different states; a
    // default-constructed request has the first.
    std::optional<Bytes> data;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    String text;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
