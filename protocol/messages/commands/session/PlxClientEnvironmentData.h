#pragma once

#include <optional>

#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/codec/PlxTransportObject.h"

namespace pelluna {

/// What the login tells the server about this device.
struct PlxClientEnvironmentData : PlxTransportObject {
  String vexoVersion;
  String userAgent;
  String screenResolution;
  String machineOs;
  std::optional<DateTime> userTime;
  int utcOffsetInMinutes = 0;
  String ipAddress;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
