#pragma once

#include <optional>

#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxItemCategory;

/// The client does not send it.
struct PlxGetPublicItemCategoriesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PUBLIC_ITEM_CATEGORIES;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID langlocalePairID, PlxOID tierID, std::optional<DateTime> birthDate,
               std::optional<DateTime> registrationDate, std::optional<DateTime> previewDate, bool isPreviewEnabled)
        : langlocalePairID(langlocalePairID),
          tierID(tierID),
          birthDate(birthDate),
          registrationDate(registrationDate),
          previewDate(previewDate),
          isPreviewEnabled(isPreviewEnabled) {}

    PlxOID langlocalePairID;
    PlxOID tierID;
    std::optional<DateTime> birthDate;
    std::optional<DateTime> registrationDate;
    std::optional<DateTime> previewDate;
    bool isPreviewEnabled = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxItemCategory>> itemCategories;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
