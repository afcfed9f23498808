/*
 * Names the numbers that identify calls and notifications of the sync server. Calls and
 * notifications draw on this one list, while the header says which of the two a message is and
 * MessageTables then searches the matching table. A constant here does not make a message
 * decodable, for that also takes a row in one of those tables. The values are part of the
 * protocol, so add new ones at the end and leave the present ones alone.
 */
#pragma once

namespace pelluna {

/// The message types of the sync server. Most name traffic between servers.
struct PlxSyncMessageTypes {
  static constexpr int ADD_OBJECT = 1;
  static constexpr int MOVE_OBJECT = 2;
  static constexpr int REMOVE_OBJECT = 3;
  static constexpr int CHANGE_OBJECT = 4;
  // This entry is where the numbering leaves that of PlxClientMessageTypes, in which 5 is
  // SERVER_CHANGE_OBJECT. From here on, names found in both lists have different numbers:
  // MOVE_PLAYER is 7 here and 6 there, EVICT 20 here and 26 there.
  static constexpr int VILLAGE_HANDOFF_QUERY = 5;
  static constexpr int SERVER_CHANGE_OBJECT = 6;
  static constexpr int MOVE_PLAYER = 7;
  static constexpr int REMOVE_PLAYER = 8;
  static constexpr int CHAT = 9;
  static constexpr int START_EVENT = 10;
  static constexpr int STOP_EVENT = 11;
  static constexpr int EMOTE = 12;
  static constexpr int BIND_USER_NOTIFY = 13;
  static constexpr int PAUSE_NPC = 14;
  static constexpr int RESUME_NPC = 15;
  static constexpr int UPDATE_NPC_SCRIPT = 16;
  static constexpr int NOTIFICATION = 17;
  static constexpr int CLIENT_TEST = 18;
  static constexpr int ADD_ITEM = 19;
  static constexpr int EVICT = 20;
  static constexpr int ENTER_LOC = 21;
  static constexpr int EXIT_LOC = 22;
  static constexpr int ECHO = 23;
  static constexpr int GET_VILLAGE = 24;
  static constexpr int REFRESH = 25;
  static constexpr int BIND = 26;
  static constexpr int BIND_QUERY = 27;
  static constexpr int BIND_VILLAGE_NOTIFY = 28;
  static constexpr int VILLAGE_HANDOFF = 29;
  static constexpr int FIND_SERVER = 30;
  static constexpr int UPDATE_FILTER = 31;
  // Also a name in the client list, with the number 18. There 32 means CHANGE_PLAYER_STAT, so
  // using the constant of the wrong struct compiles, as both are plain ints, but selects another
  // message.
  static constexpr int SEND_NOTIFY = 32;
  static constexpr int LOGIN = 33;
  static constexpr int UPDATE_USER_INFO = 34;
  static constexpr int UPDATE_USER_FRIENDS = 35;
  static constexpr int UPDATE_USER_GROUPS = 36;
  static constexpr int MANAGE_USER_FRIENDS = 37;
  static constexpr int MANAGE_USER_GROUPS = 38;
  static constexpr int LIST_SERVERS = 39;
  static constexpr int LIST_VILLAGES = 40;
  static constexpr int LIST_USERS = 41;
  static constexpr int MOVE_VILLAGE = 42;
  static constexpr int START_NPCS = 43;
  static constexpr int STOP_NPCS = 44;
  static constexpr int USER_SESSION_HANDOFF = 45;
  static constexpr int EMOTE_SVC = 46;
  static constexpr int ACTION = 47;
  static constexpr int LOGOUT = 48;
  static constexpr int CLOSE_ZONE = 49;
  static constexpr int TERMINATE_USER_SESSION = 50;
  static constexpr int GET_PLAYER_COUNT = 51;
  static constexpr int UPDATE_LOCATION = 52;
  // 53 is skipped, so the numbers are not contiguous. Code that walks from 1 to MAX_TYPE has to
  // expect a number without a message.
  static constexpr int HEARTBEAT_NOTIFY = 54;
  static constexpr int RELOGIN = 55;
  static constexpr int RESERVE_OBJECT = 56;
  static constexpr int FIND_PLAYER = 57;
  static constexpr int CHANGE_OBJECT_PARENT = 58;
  static constexpr int DESTORY_OBJECT = 59;
  static constexpr int UPDATE_USER_MAX_VISIBLE = 60;
  // Repeats the highest number in use, that of UPDATE_USER_MAX_VISIBLE. It has to be raised
  // together with any type added after it.
  static constexpr int MAX_TYPE = 60;
};

}  // namespace pelluna
