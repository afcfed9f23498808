#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxAvatarShowcase;

struct PlxGetShowcaseAvatarsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_SHOWCASE_AVATARS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(int16_t rarity, int16_t size) : rarity(rarity), size(size) {}

    int16_t rarity = 0;
    int16_t size = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxAvatarShowcase>> showcase;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
