/*
 * Pairs an accent template with the origin and rarity one pet has for it;
 * PlxPlayerAvatar::GetAccents builds these and fills a missing rarity from the template.
 */
#pragma once

#include "core/object/Ref.h"
#include "core/text/String.h"
#include "protocol/model/PlxOID.h"

#include <optional>

namespace pelluna {

class PlxAvatarAccent;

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
