#pragma once

#include "protocol/codec/Wire.h"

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

  void Fields(Wire& wire) override {
    wire(vexoVersion, userAgent, screenResolution, machineOs, userTime, utcOffsetInMinutes, ipAddress);
  }
};

}  // namespace pelluna
