#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// The answer is MPEG audio.
struct PlxGetTextToSpeechSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_TEXT_TO_SPEECH;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(String text, PlxOID objectId) : text(std::move(text)), objectId(objectId) {}

    String text;
    PlxOID objectId;

    void Fields(Wire& wire) override { wire(text, objectId); }
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    std::optional<Bytes> data;

    void Fields(Wire& wire) override { wire(data); }
  };
};

}  // namespace pelluna
