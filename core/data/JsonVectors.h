/*
 * Gives Vector2 and Vector3 codecs of their own, which win over the general one for types with x
 * and y because they are full specialisations. Include it before either codec is first used, since
 * a specialisation must be declared by then. Reading goes through JsonFields, so an absent member
 * keeps its value.
 */
#pragma once

#include "core/data/JsonFields.h"
#include "core/math/Vector2.h"
#include "core/math/Vector3.h"

namespace pelluna {

/// Vectors are objects with the members "x", "y" and "z".
template <>
struct JsonCodec<Vector2> {
  static void Read(const Json& json, Vector2& value) { JsonFields::Reading(json)("x", value.x)("y", value.y); }
  static Json Write(const Vector2& value) { return Json::Object().Set("x", value.x).Set("y", value.y); }
};

template <>
struct JsonCodec<Vector3> {
  static void Read(const Json& json, Vector3& value) {
    JsonFields::Reading(json)("x", value.x)("y", value.y)("z", value.z);
  }
  static Json Write(const Vector3& value) {
    return Json::Object().Set("x", value.x).Set("y", value.y).Set("z", value.z);
  }
};

}  // namespace pelluna
