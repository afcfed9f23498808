/*
 * Carries one code with its text, as MessageHeader lists them in an answer with several errors,
 * and names codes that such an entry may hold. The general codes come in through PlxCommonAC. The
 * ones added here are plain integers, so the compiler does not tell them from codes of PlxAC or
 * PlxSyncAC, and a number has a meaning only together with the struct it is compared against.
 */
#pragma once

#include "core/text/String.h"
#include "protocol/session/PlxCommonAC.h"

namespace pelluna {

/// One entry of an answer's list of application codes, and the codes that such entries carry.
struct PlxAppCode : PlxCommonAC {
  PlxAppCode() = default;
  PlxAppCode(int code, String str) : code(code), str(std::move(str)) {}

  // A default entry holds ILG, which is -1, and not OK, so an entry that was never filled does not
  // pass for success. CodeList adds such an entry before it reads the code and text into it.
  int code = ILG;
  String str;

  // PlxAC calls this number LOCK and the next one NO_LOCK.
  static constexpr int INTERLOCK = 12;
  static constexpr int NO_INTERLOCK = 13;
  static constexpr int INVALID_USER = 100;
  static constexpr int INVALID_NAME = 101;
  static constexpr int INVALID_RELATIONSHIP = 102;
  static constexpr int INVALID_PRIMARY_KEY = 103;
  // Separate from INVALID_PIN, which is 126.
  static constexpr int PIN_MISMATCH = 104;
  static constexpr int SITE_CREATION_FAILED = 105;
  static constexpr int INVALID_ITEM = 106;
  static constexpr int NOT_SELLABLE_ITEM = 107;
  // A different code from INVALID_ITEM_OR_BUILDING_PLACEMENT, 172; a test for one does not catch
  // the other.
  static constexpr int INVALID_PLACEMENT = 109;
  // One letter apart from INSUFFICIENT_FUNDS, which is 181; a test for this one misses that one.
  static constexpr int INSUFFICIENT_FUND = 110;
  static constexpr int INVALID_INVENTORY_SEARCH = 111;
  static constexpr int INVENTORY_ITEM_NOT_EXIST = 113;
  static constexpr int NOT_LOG_IN = 114;
  static constexpr int DUPLICATE_NICKNAME = 115;
  static constexpr int PLAYER_CREATION_FAILED = 116;
  static constexpr int PLAYER_DELETION_FAILED = 117;
  // Not the same as INVALID_AUTH, 169, nor as the general AUTH, 42.
  static constexpr int INVALID_AUTHENTICATION = 118;
  static constexpr int BLANK_CREDENTIALS = 119;
  static constexpr int INVALID_SITE_INFO = 120;
  static constexpr int INVALID_INVENTORY_ORDINAL = 121;
  static constexpr int CREATE_PLAYER_ACCOUNT_FAILED = 125;
  static constexpr int INVALID_PIN = 126;
  static constexpr int INVALID_ASSET = 127;
  static constexpr int BACKPACK_IS_FULL = 128;
  static constexpr int NO_ACTIVE_VILLAGER = 129;
  static constexpr int ITEM_NOT_IN_CONTAINER_OR_BACKPACK = 130;
  static constexpr int ITEMS_IN_SAME_CONTAINER_OR_BACKPACK = 131;
  static constexpr int INVENTORY_TYPE_IS_NULL = 132;
  static constexpr int INVENTORY_TYPES_NOT_SAME = 133;
  static constexpr int SWAPPED_ITEMS_ARE_SAME = 134;
  static constexpr int ITEM_NOT_OWNED_BY_SESSION_PLAYER = 135;
  static constexpr int INVALID_SITE_CONTENT = 136;
  static constexpr int STARTER_TOWN_ID_NOT_CONFIGURED = 137;
  static constexpr int PRESENTABLE_SLOTS_USED_UP = 138;
  static constexpr int INVALID_GAME_ID = 139;
  static constexpr int INVALID_TOKEN = 140;
  static constexpr int TOO_MANY_POINTS = 141;
  static constexpr int NO_CHECKPOINT = 142;
  static constexpr int INAVLID_ACTION = 143;
  static constexpr int NAME_CANNOT_BE_EMPTY = 160;
  static constexpr int NOT_ACCEPT_PRESENTABLE_ITEM = 161;
  static constexpr int PLAYER_HAS_NO_HOME_VILLAGE = 162;
  static constexpr int ONLY_ONE_SEARCH_CRITERION_ALLOWED = 163;
  static constexpr int ONE_SEARCH_CRITERION_MUST_BE_PROVIDED = 164;
  static constexpr int INVALID_ITEM_RELATION_NAME = 165;
  // The sync server's code of the same name is PlxSyncAC::ALREADY_QUEUED, 557.
  static constexpr int ALREADY_QUEUED = 167;
  static constexpr int INVALID_COOLDOWN = 168;
  static constexpr int INVALID_AUTH = 169;
  static constexpr int INSUFFICIENT_PERMISSION = 170;
  static constexpr int ALREADY_HAVE_A_TOURIST = 171;
  static constexpr int INVALID_ITEM_OR_BUILDING_PLACEMENT = 172;
  static constexpr int NOT_ENOUGH_SPACE = 173;
  static constexpr int CRAFTING_FAIL = 174;
  static constexpr int CHILD_ALREADY_PLACED = 175;
  static constexpr int SLOT_ALREADY_USED = 176;
  static constexpr int SLOT_NOT_ON_PARENT = 177;
  static constexpr int INCOMPATIBLE_SLOT = 178;
  static constexpr int PARENT_NOT_CRAFTABLE = 179;
  static constexpr int INVALID_OUTFIT_NO = 180;
  static constexpr int INSUFFICIENT_FUNDS = 181;
  static constexpr int INAPPROPRIATE_LANGUAGE = 182;
  static constexpr int INVALID_VILLAGE_NAME = 183;
  static constexpr int PENDING_VILLAGE_EXISTS = 184;
  static constexpr int CREATE_VILLAGE_FAILED = 185;
  static constexpr int PLAYER_DOES_NOT_OWN_INVENTORY = 200;
  static constexpr int NOT_EMOTE_INVENTORY = 201;
  static constexpr int INVALID_EMOTE = 202;
  static constexpr int INVALID_PLAYER_EMOTE_ID = 203;
  // The codes that PlxSyncAC adds, 551 to 560, fall between this number and the next, so they
  // coincide with none of the codes added here.
  static constexpr int INTERNAL_ERROR = 500;
  static constexpr int TEST_ERROR_CODE = 9999;
};

}  // namespace pelluna
