#pragma once

#include <optional>

#include "core/time/DateTime.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

class PlxNotification;

/// A player's setting for one kind of notification.
class PlxPlayerNotificationOption : public PlxZqObject {
 public:
  PlxOID playerId;
  Ref<PlxNotification> notification;
  std::optional<bool> isEnabled;
  std::optional<DateTime> createDate;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
