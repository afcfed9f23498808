#pragma once

namespace pelluna {

/// How a player came into a location.
struct PlxEntranceType {
  static constexpr int ILG = 0;
  static constexpr int NORMAL = 1;
  static constexpr int LOGIN = 2;
  static constexpr int FILTER = 3;
  static constexpr int RECONNECT = 4;
};

}  // namespace pelluna
