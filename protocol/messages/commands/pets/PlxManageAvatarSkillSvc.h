#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxOIDIntPair;

/// Uses a skill item on a pet. In the answer, a pair with no value or a negative one removes that skill.
struct PlxManageAvatarSkillSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::MANAGE_AVATAR_SKILL;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerAvatarID, List<Ref<PlxOIDIntPair>> states)
        : playerAvatarID(playerAvatarID), states(std::move(states)) {}

    PlxOID playerAvatarID;
    List<Ref<PlxOIDIntPair>> states;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxOIDIntPair>> states;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
