#pragma once

#include "protocol/session/PlxCommonAC.h"

namespace pelluna {

/// The general application codes, common to both servers: those of PlxCommonAC and these.
struct PlxAC : PlxCommonAC {
  static constexpr int LOCK = 12;
  static constexpr int NO_LOCK = 13;
  static constexpr int BIND = 23;
  static constexpr int ILG_ARG = 24;
  static constexpr int INFINITE_LOOP = 25;
  static constexpr int RULE_DEFINITION = 26;
  static constexpr int EXPIRED = 44;
};

}  // namespace pelluna
