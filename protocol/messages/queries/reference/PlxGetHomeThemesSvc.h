/*
 * Fetches home themes with no ids and no public view, unlike PlxGetPublicHomeThemesByOIDsSvc; the
 * answer is one list of refs.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxHomeTheme;

/// The client does not send it.
struct PlxGetHomeThemesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_HOME_THEMES;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxHomeTheme>> homeThemes;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
