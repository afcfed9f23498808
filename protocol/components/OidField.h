#pragma once

#include "engine/scene/Type.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// Lets a component's field hold an id. In content it is written as the id shows itself, with or without "OID=":
/// `4-15-0-733894719`.
template <>
struct ValueTraits<PlxOID> {
  static void Describe(ValueType& type);
};

}  // namespace pelluna
