/*
 * Fetches the announcements of one type: the request names the type, and the response carries a
 * list of refs.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxAnnouncement;

struct PlxGetAnnouncementsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_ANNOUNCEMENTS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(String type) : type(std::move(type)) {}

    // A plain string, not an enum, so neither the compiler nor this record checks its value.
    String type;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxAnnouncement>> announcements;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
