/*
 * Names the integers that PlxNotification carries in notificationType and turns such an integer
 * back into its name. The constants are plain ints, so they compare directly with the field. They
 * run from 1 to 73 without a gap, and 0, the field's default, belongs to none of them.
 * PlxNotification::Fields puts the number on the wire, so a constant's value is part of the
 * protocol: renumbering one would change what a received record means.
 */
#pragma once

#include <string_view>

namespace pelluna {

/// The values of PlxNotification::notificationType.
struct PlxNotificationTypes {
  static constexpr int FRIEND_REQUEST_PENDING = 1;
  static constexpr int FRIEND_REQUEST_ACCEPTED = 2;
  static constexpr int FRIEND_REQUEST_DECLINED = 3;
  // The numbers follow no grouping by subject: this one sits between the friend codes, so a range
  // test such as 1 to 5 does not select one topic.
  static constexpr int REFRESH_NOTIFICATION_LIST = 4;
  static constexpr int FRIEND_DELETED = 5;
  static constexpr int JOIN_CHAT_GROUP = 6;
  static constexpr int PLAYER_LEFT_CHAT_GROUP = 7;
  static constexpr int NEW_PLAYER_JOINED = 8;
  static constexpr int PLAYER_DECLINE_REQUEST = 9;
  static constexpr int PLAYER_REJOINED = 10;
  static constexpr int SEND_GIFT = 11;
  static constexpr int ACCEPT_GIFT = 12;
  static constexpr int DECLINE_GIFT = 13;
  static constexpr int AWARD_OFFERRED = 14;
  static constexpr int QUEST_FAILED = 15;
  static constexpr int QUEST_ITEM_COLLECTED = 16;
  static constexpr int SEND_QUEST_INVITE = 17;
  static constexpr int ACCEPT_QUEST_INVITE = 18;
  static constexpr int DECLINE_QUEST_INVITE = 19;
  static constexpr int QUEST_STARTED = 20;
  static constexpr int QUEST_COMPLETED = 21;
  static constexpr int STATUS_CHANGED = 22;
  static constexpr int HOME_INVITE = 23;
  static constexpr int FORCED_LOGOUT = 24;
  static constexpr int REQUEST_EVENT = 25;
  static constexpr int ACCEPT_EVENT = 26;
  static constexpr int REJECT_EVENT = 27;
  static constexpr int SEND_VILLAGE_INVITE = 28;
  static constexpr int SYSTEM_SHUTDOWN = 29;
  static constexpr int NEW_AVATAR_REGISTERED = 30;
  static constexpr int SEND_GAME = 31;
  static constexpr int VILLAGE_KICK_OUT = 32;
  static constexpr int MAX_PLAYER_LEVEL = 33;
  static constexpr int MAX_NPC_LEVEL = 34;
  static constexpr int DYNAMIC_SURPRISE_AWARDED = 35;
  static constexpr int GIFT_PLAYER_IMMEDIATE = 36;
  static constexpr int GIFT_OTHER_IMMEDIATE = 37;
  // Replies have no fixed distance from their invites. ACCEPT_GIFT is SEND_GIFT plus 1, but this
  // is SEND_VILLAGE_INVITE plus 10 (28 and 38), so a reply cannot be computed from its invite.
  static constexpr int ACCEPT_VILLAGE_INVITE = 38;
  static constexpr int REJECT_VILLAGE_INVITE = 39;
  static constexpr int ACCEPT_HOME_INVITE = 40;
  static constexpr int REJECT_HOME_INVITE = 41;
  static constexpr int EXPIRED_GIFT = 42;
  static constexpr int MIN_PLAYERS_TO_START_REACHED = 43;
  static constexpr int NPC_ACCEPTED_REQUEST = 44;
  static constexpr int MEMBERSHIP_SUBSCRIPTION_AWARDED = 45;
  static constexpr int DODIR_MESSAGE = 46;
  static constexpr int EVENT_IN_PROGRESS = 47;
  static constexpr int EVENT_ENDED = 48;
  static constexpr int SEND_MESSAGE = 49;
  static constexpr int PLAYER_LEFT_QUEST = 50;
  static constexpr int MIN_PLAYERS_TO_START_NOT_REACHED = 51;
  static constexpr int PLAYER_CONFIRMED_QUEST = 52;
  static constexpr int OBJECT_UNPLACED = 53;
  static constexpr int MIN_PLAYERS_TO_PLAY_NOT_REACHED = 54;
  static constexpr int INVENTORY_ITEM_REMOVED = 55;
  static constexpr int TRANSACTION_ACCEPTED = 56;
  static constexpr int TRANSACTION_COMPLETED = 57;
  static constexpr int ANNOUCEMENT = 58;
  static constexpr int QUEST_MORE_PLAYERS_NEEDED = 59;
  static constexpr int QUEST_EVENT_COLLECTED = 60;
  static constexpr int SUMMON_PLAYER_TO_LOCATION = 61;
  static constexpr int SOCIAL_REQUEST_PENDING = 62;
  static constexpr int SOCIAL_REQUEST_ACCEPTED = 63;
  static constexpr int SUMMON_PLAYER_TO_LOCATION_ACCEPTED = 64;
  static constexpr int SUMMON_PLAYER_TO_LOCATION_REJECTED = 65;
  static constexpr int QUEST_ABORTED = 66;
  static constexpr int SPECIAL_EVENT = 67;
  static constexpr int SCHEDULED_EVENT = 68;
  // The third outcome of SUMMON_PLAYER_TO_LOCATION, 61, apart from accepted and rejected at 64 and
  // 65.
  static constexpr int SUMMON_PLAYER_TO_LOCATION_BLOCKED = 69;
  static constexpr int TRANSACTION_REVERT_ACCEPTED = 70;
  static constexpr int TRANSACTION_REVERT_COMPLETED = 71;
  static constexpr int QUEST_ITEM_REGISTERED = 72;
  // The highest value in use, so the next free one is 74. NameOf has to know a new constant too,
  // or its name comes back empty.
  static constexpr int QUEST_OWNERSHIP_ACQUIRED = 73;

  /// The name of the constant with that value; empty when there is none.
  static std::string_view NameOf(int type);
};

}  // namespace pelluna
