#pragma once

#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// A category of notification kinds.
class PlxNotificationCategory : public PlxZqObject {
 public:
  int ordinal = 0;
  int defaultExpiryDays = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
