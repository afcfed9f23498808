/*
 * Names the numbers that identify a push in a message header. They have meaning only together with
 * the service class: MessageTables picks a table by class before it compares types, so the same
 * number can stand for another message in PlxSyncMessageTypes. Both ends must agree on them, so an
 * existing value can't be changed on one side alone.
 */
#pragma once

namespace pelluna {

/// The message types of the servers' pushes.
struct PlxClientMessageTypes {
  // The first four numbers match those in PlxSyncMessageTypes, but the lists part after that.
  // SERVER_CHANGE_OBJECT is 5 here and 6 there, and CHAT is 8 here and 9 there, so constants of
  // the two structs are not interchangeable.
  static constexpr int ADD_OBJECT = 1;
  static constexpr int MOVE_OBJECT = 2;
  static constexpr int REMOVE_OBJECT = 3;
  static constexpr int CHANGE_OBJECT = 4;
  static constexpr int SERVER_CHANGE_OBJECT = 5;
  static constexpr int MOVE_PLAYER = 6;
  static constexpr int REMOVE_PLAYER = 7;
  static constexpr int CHAT = 8;
  static constexpr int START_EVENT = 9;
  static constexpr int STOP_EVENT = 10;
  static constexpr int EMOTE = 11;
  static constexpr int CHANGE_WEIGHT = 12;
  static constexpr int PAUSE = 13;
  static constexpr int RESUME = 14;
  // 15 has no name in this list, and the numbering goes on at 16. Don't close the gap: moving the
  // later types down would change what their numbers mean to the other end.
  static constexpr int NOTIFICATION = 16;
  static constexpr int CHANGE_SERVER = 17;
  static constexpr int SEND_NOTIFY = 18;
  static constexpr int INT_LIST = 19;
  static constexpr int ADD_PLAYER = 20;
  static constexpr int UPDATE_NPCS = 21;
  static constexpr int STOP_NPC = 22;
  static constexpr int MINIMAP = 23;
  static constexpr int POS_RECAP = 24;
  static constexpr int ACTION = 25;
  static constexpr int EVICT = 26;
  static constexpr int ONLINE_STATUS = 27;
  static constexpr int CHANGE_OBJECT_STATE = 28;
  static constexpr int RESERVE_OBJECT = 29;
  static constexpr int CHANGE_OBJECT_PARENT = 30;
  static constexpr int DESTROY_OBJECT = 31;
  static constexpr int CHANGE_PLAYER_STAT = 32;
  static constexpr int CHANGE_PLAYER_INFO = 33;
  static constexpr int REFRESH_QUEST_PARENT = 34;
  static constexpr int KICK_OUT_FROM_LOCATION = 35;
  // Equals the highest type above, KICK_OUT_FROM_LOCATION, and is no message of its own. Raise it
  // when a type with a higher number is added. As 15 is unused, it is not the count of types
  // either.
  static constexpr int MAX_TYPE = 35;
};

}  // namespace pelluna
