/*
 * Extends the codes inherited from PlxAC with those of the location services. The struct holds no
 * state: each code is a compile-time constant, read as PlxLocationAC::OCCUPIED. The values run
 * from 501 to 541 without a gap or a repeat, so 542 is the next one free in this struct.
 */
#pragma once

#include "protocol/session/PlxAC.h"

namespace pelluna {

/// The application codes of the location services.
struct PlxLocationAC : PlxAC {
  static constexpr int LOC_UNKNOWN = 501;
  static constexpr int BUILDING_UNKNOWN = 502;
  static constexpr int LOC_CLOSING = 503;
  static constexpr int SYNC_NOTIFY_FAIL = 504;
  // Codes 505 to 511 concern NPCs.
  static constexpr int NPC_ALREADY_ACTIVE = 505;
  static constexpr int NPC_NOT_ACTIVE = 506;
  static constexpr int NPC_SCRIPT_COMPLETE = 507;
  static constexpr int NPC_SCRIPT_GEN = 508;
  static constexpr int NPC_IS_NOT_FOUND = 509;
  static constexpr int NPC_AGENT_PAUSED = 510;
  static constexpr int NPC_AGENT_RESUMED = 511;
  // One code for each cache operation: put, get and remove.
  static constexpr int DCACHE_PUT_FAIL = 512;
  static constexpr int DCACHE_GET_FAIL = 513;
  static constexpr int DCACHE_REMOVE_FAIL = 514;
  // Codes 515 to 518 are named for actions, not failures, so a code from this struct does not by
  // itself mean an error.
  static constexpr int ADD_USER_STORE_ITEM = 515;
  static constexpr int UPDATE_USER_STORE_ITEM = 516;
  static constexpr int REMOVE_USER_STORE_ITEM = 517;
  static constexpr int PURCHASE_USER_STORE_ITEM = 518;
  static constexpr int US_INVALID_ITEM = 519;
  static constexpr int US_PRICE_MISMATCH = 520;
  static constexpr int OCCUPIED = 521;
  static constexpr int ROLE_CATEOGRY_VIOLATION = 522;
  static constexpr int NOT_OWNER = 523;
  static constexpr int NO_ROLE_ASSIGNED = 524;
  static constexpr int VILLAGE_ROLE_EMPTY = 525;
  static constexpr int VILLAGE_NOT_PRIVATE = 526;
  static constexpr int KICKED_NOT_IN_VILLAGE = 527;
  static constexpr int UPDATE_VILLAGE_ROLE_FAILED = 528;
  static constexpr int VILLAGE_ROLE_PLAYER_NOT_FOUND = 529;
  static constexpr int NO_MAYOR_ASSIGNED = 530;
  static constexpr int ITEM_NOT_IN_VILLAGE = 531;
  static constexpr int NOT_INVITED_TO_VILLAGE = 532;
  static constexpr int SENDER_NOT_IN_VILLAGE = 533;
  static constexpr int PUBLIC_CLOSED_VILLAGE = 534;
  // The quest codes are not contiguous: 537 to 539 concern homes, so a range test from 535 to 541
  // would catch those too.
  static constexpr int QUEST_NOT_ACTIVE = 535;
  static constexpr int PLAYER_NOT_QUEST_PARTICIPANT = 536;
  static constexpr int PLAYER_HOME_LOCKED = 537;
  static constexpr int HOME_INVITE_EXPIRED = 538;
  static constexpr int NOT_INVITED_TO_HOME = 539;
  static constexpr int QUEST_PLAYER_CAPACITY_LIMIT_REACHED = 540;
  static constexpr int QUEST_MIN_TO_START_NOT_REACHED = 541;
};

}  // namespace pelluna
