/*
 * Looks up one announcement by its id: the request carries the id, and the response holds a single
 * ref rather than a list.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxAnnouncement;

/// The client does not send it.
struct PlxGetAnnouncementSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_ANNOUNCEMENT;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Explicit, so that a bare id is not silently turned into a request.
    explicit PlxRequest(PlxOID announcementID) : announcementID(announcementID) {}

    PlxOID announcementID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxAnnouncement> announcement;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
