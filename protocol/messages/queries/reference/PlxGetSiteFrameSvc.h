#pragma once

#include <optional>

#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxSiteFrame;

struct PlxGetSiteFrameSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_SITE_FRAME;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(int typeValue, PlxOID langlocalePairID, PlxOID tierID, std::optional<DateTime> birthDate,
               std::optional<DateTime> registrationDate, std::optional<DateTime> previewDate, bool isPreviewEnabled)
        : typeValue(typeValue),
          langlocalePairID(langlocalePairID),
          tierID(tierID),
          birthDate(birthDate),
          registrationDate(registrationDate),
          previewDate(previewDate),
          isPreviewEnabled(isPreviewEnabled) {}

    int typeValue = 0;
    PlxOID langlocalePairID;
    PlxOID tierID;
    std::optional<DateTime> birthDate;
    std::optional<DateTime> registrationDate;
    std::optional<DateTime> previewDate;
    bool isPreviewEnabled = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxSiteFrame> siteFrame;
    String assetDeliveryURL;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
