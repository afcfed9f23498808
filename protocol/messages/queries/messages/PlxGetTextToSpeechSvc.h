/*
 * Defines a message pair that sends a text with an object id and gets back optional audio bytes.
 */
#pragma once

#include <optional>

#include "core/data/Bytes.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The answer is MPEG audio.
struct PlxGetTextToSpeechSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_TEXT_TO_SPEECH;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(String text, PlxOID objectId) : text(std::move(text)), objectId(objectId) {}

    String text;
    PlxOID objectId;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // Can be absent, so test it before handing the bytes to code that decodes them.
    std::optional<Bytes> data;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
