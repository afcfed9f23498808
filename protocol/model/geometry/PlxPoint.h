#pragma once

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// A point in server units inside a named place.
class PlxPoint : public PlxTransportObject {
 public:
  PlxOID locationID;
  int x = 0;
  int y = 0;
  int z = 0;

  std::string ToString() const override {
    return fmt::format("[locationId = {}, x = {}, y = {}, z = {} ]", locationID, x, y, z);
  }

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
