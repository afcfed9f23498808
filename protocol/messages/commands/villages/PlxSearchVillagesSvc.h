/*
 * Asks for villages by name, one page at a time. The reply holds village references, paging
 * figures and a name.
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
struct PlxSearchVillagesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::SEARCH_VILLAGES;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Both paging numbers are int, and the page comes first: (name, 2, 20, false) asks for page 2
    // with 20 villages to a page. The name is taken by value and then moved, so a temporary String
    // is not copied a second time.
    PlxRequest(String name, int page, int pageSize, bool privateVillage)
        : name(std::move(name)), page(page), pageSize(pageSize), privateVillage(privateVillage) {}

    String name;
    int page = 0;
    int pageSize = 0;
    bool privateVillage = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxVillage>> villages;
    int page = 0;
    int pageCount = 0;
    int totalCount = 0;
    String name;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
