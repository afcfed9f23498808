/*
 * Fetches a site frame of a given type for a public view, together with a URL for asset delivery.
 */
#pragma once

#include <optional>

#include "core/text/String.h"
#include "protocol/messages/queries/reference/PlxPublicViewRequest.h"

namespace pelluna {

struct PlxSiteFrame;

struct PlxGetSiteFrameSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_SITE_FRAME;

  struct PlxRequest : PlxPublicViewRequest {
    PlxRequest() = default;
    // Hands six values to the base and keeps only typeValue here. The three dates share one type,
    // so the compiler does not notice if they are swapped.
    PlxRequest(int typeValue, PlxOID langlocalePairID, PlxOID tierID, std::optional<DateTime> birthDate,
               std::optional<DateTime> registrationDate, std::optional<DateTime> previewDate, bool isPreviewEnabled)
        : PlxPublicViewRequest(langlocalePairID, tierID, birthDate, registrationDate, previewDate, isPreviewEnabled),
          typeValue(typeValue) {}

    int typeValue = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxSiteFrame> siteFrame;
    String assetDeliveryURL;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
