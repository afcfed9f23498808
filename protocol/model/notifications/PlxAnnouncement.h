#pragma once

#include <optional>

#include "core/time/DateTime.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

class PlxAnnouncementType;
class PlxPoi;

/// An announcement or survey shown after login.
class PlxAnnouncement : public PlxAssetContainer {
 public:
  std::optional<DateTime> createDate;
  int ordinal = 0;
  Ref<PlxAnnouncementType> type;
  bool repeatRead = false;
  int readCount = 0;
  std::optional<DateTime> startDate;
  std::optional<DateTime> endDate;
  Ref<PlxPoi> poi;

  // Not on the wire.
  bool isReadThisSession = false;
  int16_t surveyAnswer = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
