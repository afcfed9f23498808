/*
 * Fetches village roles in a paged answer: the response reports the page, page count and total,
 * while the request adds no page field to its base.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxVillageRole;

/// The client does not send it.
struct PlxGetCmsVillageRolesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_CMS_VILLAGE_ROLES;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxVillageRole>> villageRoles;
    int page = 0;
    int pageCount = 0;
    int totalCount = 0;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
