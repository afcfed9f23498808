/*
 * Holds one message with its sender, recipient, channel and group as ids, plus two paging numbers
 * that stay 0 until something sets them.
 */
#pragma once

#include <optional>

#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// One line of the chat history.
class PlxPlayerChat : public PlxZqObject {
 public:
  PlxOID playerID;
  std::optional<DateTime> createDate;
  PlxOID recipientPlayerID;
  PlxOID chatChannelTypeID;
  String message;
  PlxOID playerChatPrivateGroupID;
  int currentPage = 0;
  int numberOfPages = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
