#pragma once

#include "core/async/Promise.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The item that pays for a play when the day's plays are used up.
struct GameTokens {
  static constexpr PlxOID kItem{4, 6, 0, 9390546};

  /// How many the player owns.
  static Promise<int> Count();
};

}  // namespace pelluna
