/*
 * Finds objects by adoption number: one number goes in and a list of ids comes out.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxGetObjectIdsByAdoptionNumberSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_OBJECT_IDS_BY_ADOPTION_NUMBER;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(int16_t adoptionNumber) : adoptionNumber(adoptionNumber) {}

    // Holds -32768 to 32767; a larger int given to the constructor is narrowed, so 40000 would
    // arrive as -25536.
    int16_t adoptionNumber = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<PlxOID> objectIDs;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
