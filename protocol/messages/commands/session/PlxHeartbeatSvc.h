#pragma once

#include <optional>

#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// Keeps the session alive: activity counts the frames with input, inactivityTime the seconds since the last.
struct PlxHeartbeatSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::HEARTBEAT;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    /// The player's coordinates are taken and neither kept nor sent.
    PlxRequest(int activity, float /*xCoordinate*/, float /*yCoordinate*/, float /*zCoordinate*/,
               int64_t inactivityTime)
        : activity(activity), inactivityTime(inactivityTime) {}

    int activity = 0;            // frames with a key, button or touch held since the last answered heartbeat
    int64_t inactivityTime = 0;  // whole seconds since the last of those frames

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    std::optional<DateTime> currentServerTime;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
