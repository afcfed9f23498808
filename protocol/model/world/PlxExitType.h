#pragma once

namespace pelluna {

/// Why a player left a location.
struct PlxExitType {
  static constexpr int NORMAL = 1;
  static constexpr int LOGOUT = 2;
  static constexpr int FILTER = 3;
  static constexpr int DISCONN = 4;
  static constexpr int EVICT = 5;
  static constexpr int LOC_CLOSE = 6;
};

}  // namespace pelluna
