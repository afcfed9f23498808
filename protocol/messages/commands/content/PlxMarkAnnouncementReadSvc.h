/*
 * Sets the read state of one announcement and can carry a survey answer with it.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxMarkAnnouncementReadSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::MARK_ANNOUNCEMENT_READ;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID announcementID, bool read, int16_t surveyAnswer)
        : announcementID(announcementID), read(read), surveyAnswer(surveyAnswer) {}

    PlxOID announcementID;
    bool read = false;
    // A 16-bit number with no separate state for a missing answer: 0 is what is sent when none is
    // set.
    int16_t surveyAnswer = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
