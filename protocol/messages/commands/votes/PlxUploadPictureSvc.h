/*
 * Carries a picture in pieces, one to a request, with a description and the IDs it belongs to. The
 * reply adds no fields.
 */
#pragma once

#include <optional>

#include "core/data/Bytes.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// Sends one piece of a picture, of at most 40,000 bytes.
struct PlxUploadPictureSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::UPLOAD_PICTURE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(String description, std::optional<Bytes> picture, bool finalChunk, PlxOID objectID, PlxOID playerQuestID,
               PlxOID questID)
        : description(std::move(description)),
          picture(std::move(picture)),
          finalChunk(finalChunk),
          objectID(objectID),
          playerQuestID(playerQuestID),
          questID(questID) {}

    String description;
    // Stored without a check of its length, so the caller does the splitting: 100,000 bytes make
    // pieces of 40,000, 40,000 and 20,000.
    std::optional<Bytes> picture;
    // True on the last piece only. No field numbers the pieces.
    bool finalChunk = false;
    PlxOID objectID;
    PlxOID playerQuestID;
    PlxOID questID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
