#pragma once

#include "protocol/codec/PlxTransportObject.h"

namespace pelluna {

/// An orientation: a unit quaternion. It travels as four signs and 16 bits each of x, y and z; the reader rebuilds w.
class PlxQth : public PlxTransportObject {
 public:
  float w = 0;
  float x = 0;
  float y = 0;
  float z = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
