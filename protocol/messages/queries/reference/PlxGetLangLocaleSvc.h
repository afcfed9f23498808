/*
 * Fetches the language and locale pairs as one list of refs, with a request that adds no fields to
 * its base.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

struct PlxLangLocalePair;

struct PlxGetLangLocaleSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_LANG_LOCALE;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxLangLocalePair>> langLocales;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
