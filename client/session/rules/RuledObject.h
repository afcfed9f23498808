#pragma once

#include "core/collections/List.h"
#include "core/object/Ref.h"
#include "core/text/String.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// One counted objective of a quest.
struct RuledObject : Counted {
  List<PlxOID> oids;  ///< The objects that count.
  String expression;
  int64_t currentAmount = 0;
  int64_t totalAmount = 0;
  int ordinal = 0;
};

}  // namespace pelluna
