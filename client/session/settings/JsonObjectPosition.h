#pragma once

#include "core/data/JsonFields.h"
#include "protocol/model/geometry/PlxObjectPosition.h"

namespace pelluna {

/// An object with the members "x", "y" and "z", in the server's units.
template <>
struct JsonCodec<PlxObjectPosition> {
  static void Read(const Json& json, PlxObjectPosition& value) {
    JsonFields::Reading(json)("x", value.x)("y", value.y)("z", value.z);
  }
  static Json Write(const PlxObjectPosition& value) {
    return Json::Object().Set("x", value.x).Set("y", value.y).Set("z", value.z);
  }
};

}  // namespace pelluna
