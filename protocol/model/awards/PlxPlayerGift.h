#pragma once

#include <optional>

#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

class PlxGiftBox;

/// A gift from a player or a character to a player.
class PlxPlayerGift : public PlxZqObject {
 public:
  Ref<PlxGiftBox> giftBox;
  PlxOID playerId;
  PlxOID toPlayerId;
  PlxOID fromPlayerAvatarId;
  PlxOID toPlayerAvatarId;
  PlxOID objectId;
  std::optional<DateTime> createDate;
  std::optional<DateTime> openDate;
  std::optional<int> giftStatusId;
  PlxOID senderPlayerGiftId;
  PlxOID npcID;
  std::optional<DateTime> expiryDate;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
