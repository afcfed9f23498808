/*
 * Describes a chat search by sender, time span, page and a set of bits for the kinds of chat.
 */
#pragma once

#include <optional>

#include "core/time/DateTime.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

struct PlxChatHistorySearch : PlxZqObject {
  // The bits of searchFlags.
  static constexpr int CHAT_SEARCH_PRIVATE = 1;
  static constexpr int CHAT_SEARCH_PUBLIC = 2;
  static constexpr int CHAT_SEARCH_GROUP = 4;
  // Sets all eight low bits, more than the three named ones, which together make 7.
  static constexpr int CHAT_SEARCH_ALL = 255;

  PlxOID senderPlayerID;
  std::optional<DateTime> startTS;
  std::optional<DateTime> endTS;
  std::optional<int> pageStart;
  std::optional<int> pageSize;
  // Combine the bits with OR: private and group chat together are 1 | 4 = 5.
  int searchFlags = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
