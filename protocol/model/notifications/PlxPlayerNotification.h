/*
 * Holds one notification addressed to a player, joining ids and text to the PlxNotification that
 * gives its kind.
 */
#pragma once

#include <optional>

#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

class PlxNotification;

/// A notification kept for a player.
class PlxPlayerNotification : public PlxZqObject {
 public:
  PlxOID fromPlayerId;
  String fromPlayerName;
  PlxOID toPlayerId;
  String villageName;
  PlxOID villageId;
  PlxOID objectId;
  String notificationText;
  Ref<PlxNotification> notification;
  bool isRead = false;
  // Both dates can be absent, so test them before reading.
  std::optional<DateTime> createDate;
  std::optional<DateTime> expiryDate;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
