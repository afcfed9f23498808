#pragma once

#include <optional>

#include "core/collections/List.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The body of a query for public templates: the server shows each template as a player of this language and tier,
/// born and registered on these dates, would see it, or as it will look on the preview date where previews are on.
struct PlxPublicViewRequest : PlxClientService::PlxRequest {
  PlxPublicViewRequest() = default;
  PlxPublicViewRequest(PlxOID langlocalePairID, PlxOID tierID, std::optional<DateTime> birthDate,
                       std::optional<DateTime> registrationDate, std::optional<DateTime> previewDate,
                       bool isPreviewEnabled)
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

/// The same for the templates of the given ids, which go before the view.
struct PlxPublicByOIDsRequest : PlxPublicViewRequest {
  PlxPublicByOIDsRequest() = default;
  PlxPublicByOIDsRequest(List<PlxOID> oids, PlxOID langlocalePairID, PlxOID tierID, std::optional<DateTime> birthDate,
                         std::optional<DateTime> registrationDate, std::optional<DateTime> previewDate,
                         bool isPreviewEnabled)
      : PlxPublicViewRequest(langlocalePairID, tierID, birthDate, registrationDate, previewDate, isPreviewEnabled),
        oids(std::move(oids)) {}

  List<PlxOID> oids;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
