/*
 * Fetches home themes by id as seen in a public view. The request only reuses
 * PlxPublicByOIDsRequest, so a change there alters this message too.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/queries/reference/PlxPublicViewRequest.h"

namespace pelluna {

class PlxHomeTheme;

struct PlxGetPublicHomeThemesByOIDsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PUBLIC_HOME_THEMES_BY_OIDS;

  struct PlxRequest : PlxPublicByOIDsRequest {
    using PlxPublicByOIDsRequest::PlxPublicByOIDsRequest;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxHomeTheme>> themes;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
