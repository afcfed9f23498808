/*
 * Holds the number of likes of one object and the time of the last one.
 */
#pragma once

#include <optional>

#include "core/time/DateTime.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxTopLike : PlxTransportObject {
  PlxOID objectID;
  int likeCount = 0;
  // Empty until a time is set.
  std::optional<DateTime> lastLikeTime;
  int likedObjectType = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
