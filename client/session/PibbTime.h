#pragma once

#include "core/time/DateTime.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

/// The game's clock: the time of day as the servers have it.
class PibbTime : public BaseController {
 public:
  static void Describe(Type<PibbTime>& type);

  /// The device's own time while there is no clock.
  static DateTime Time();
  /// "01:05:09 ZT"
  static String TimeString();

  void Initialize(DateTime serverTime);
  void UpdateFromHeartBeat(DateTime serverTime) { Initialize(serverTime); }

  void OnCreate() override;

 private:
  /// The server's reading less the device's, so it holds the time zone too.
  TimeSpan delta;
};

}  // namespace pelluna
