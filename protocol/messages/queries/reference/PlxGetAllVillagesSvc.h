/*
 * Asks for villages by a list of ids and a page, and answers with one page of them plus the page
 * and total counts.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxVillage;

/// The client does not send it.
struct PlxGetAllVillagesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_ALL_VILLAGES;

  struct PlxRequest : PlxClientService::PlxRequest {
    // Has to be spelled out because the constructor below suppresses the implicit one; page and
    // pageSize then start at 0.
    PlxRequest() = default;
    PlxRequest(List<PlxOID> oids, int page, int pageSize) : oids(std::move(oids)), page(page), pageSize(pageSize) {}

    List<PlxOID> oids;
    int page = 0;
    int pageSize = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxVillage>> villageList;
    int page = 0;
    int pageCount = 0;
    int totalCount = 0;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
