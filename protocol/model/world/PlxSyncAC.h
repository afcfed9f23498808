/*
 * Extends the general codes by inheritance with the sync server's unbroken run from 551 to 560.
 */
#pragma once

#include "protocol/session/PlxAC.h"

namespace pelluna {

/// The application codes of the sync server.
struct PlxSyncAC : PlxAC {
  static constexpr int ILG_MOVE = 551;
  static constexpr int VILLAGE_UNKNOWN = 552;
  static constexpr int VILLAGE_INIT = 553;
  static constexpr int LOC_UNKNOWN = 554;
  static constexpr int USER_UNKNOWN = 555;
  static constexpr int ALREADY_STARTED = 556;
  // Not the number of PlxAppCode::ALREADY_QUEUED, which is 167.
  static constexpr int ALREADY_QUEUED = 557;
  static constexpr int SERVER_UNKNOWN = 558;
  static constexpr int REFUSED = 559;
  static constexpr int ILG_LOCATION = 560;
};

}  // namespace pelluna
