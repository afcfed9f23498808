#pragma once

#include "core/object/Ref.h"
#include "core/text/String.h"

namespace pelluna {

/// One step of a guided path.
struct Destination : Counted {
  String type;
  String name;
};

}  // namespace pelluna
