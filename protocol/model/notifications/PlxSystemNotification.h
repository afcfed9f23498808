/*
 * Describes a broadcast by notification id, optional start and end times, a textual interval and a
 * group filter.
 */
#pragma once

#include <optional>

#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// A scheduled notification to everybody.
class PlxSystemNotification : public PlxAssetContainer {
 public:
  // An id, not a Ref: the kind must be looked up.
  PlxOID notificationID;
  std::optional<DateTime> startTime;
  std::optional<DateTime> endTime;
  String interval;
  String groupFilter;
  bool isChat = false;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
