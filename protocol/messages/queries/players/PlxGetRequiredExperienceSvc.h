#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxPlayerExperienceLevel;

/// The client does not send it.
struct PlxGetRequiredExperienceSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_REQUIRED_EXPERIENCE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(int16_t level) : level(level) {}

    int16_t level = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    int minExperience = 0;
    int maxExperience = 0;
    int minTimePlayed = 0;
    int maxTimePlayed = 0;
    Ref<PlxPlayerExperienceLevel> playerExperienceLevel;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
