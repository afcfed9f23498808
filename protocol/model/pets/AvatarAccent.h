#pragma once

#include <optional>

#include "protocol/model/templates/PlxAvatarAccent.h"

namespace pelluna {

/// One accent as a particular pet carries it.
class AvatarAccent : public Counted {
 public:
  AvatarAccent(Ref<PlxAvatarAccent> avatarAccent, std::optional<int16_t> origin, std::optional<int16_t> rarity)
      : avatarAccent(std::move(avatarAccent)), origin(origin), rarity(rarity) {}

  Ref<PlxAvatarAccent> avatarAccent;
  std::optional<int16_t> origin;
  std::optional<int16_t> rarity;
};

}  // namespace pelluna
