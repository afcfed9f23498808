#pragma once

#include "protocol/codec/Wire.h"

namespace pelluna {

struct PlxTopLike : PlxTransportObject {
  PlxOID objectID;
  int likeCount = 0;
  std::optional<DateTime> lastLikeTime;
  int likedObjectType = 0;

  void Fields(Wire& wire) override { wire(objectID, likeCount, lastLikeTime, likedObjectType); }
};

}  // namespace pelluna
