#pragma once

#include <optional>

#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxAvatarAccent;

struct PlxGetPublicAvatarAccentsByOIDsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PUBLIC_AVATAR_ACCENTS_BY_OIDS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(List<PlxOID> oids, PlxOID langlocalePairID, PlxOID tierID, std::optional<DateTime> birthDate,
               std::optional<DateTime> registrationDate, std::optional<DateTime> previewDate, bool isPreviewEnabled)
        : oids(std::move(oids)),
          langlocalePairID(langlocalePairID),
          tierID(tierID),
          birthDate(birthDate),
          registrationDate(registrationDate),
          previewDate(previewDate),
          isPreviewEnabled(isPreviewEnabled) {}

    List<PlxOID> oids;
    PlxOID langlocalePairID;
    PlxOID tierID;
    std::optional<DateTime> birthDate;
    std::optional<DateTime> registrationDate;
    std::optional<DateTime> previewDate;
    bool isPreviewEnabled = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxAvatarAccent>> accents;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
