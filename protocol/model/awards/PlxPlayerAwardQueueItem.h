/*
 * Keeps a queued award as plain data, with the sender's ids beside the receiver's and the price,
 * rule texts and processed flag alongside; Fields carries it across the wire.
 */
#pragma once

#include <optional>

#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// An award waiting in a player's queue.
class PlxPlayerAwardQueueItem : public PlxZqObject {
 public:
  int quantity = 0;
  // An empty date means that none was given.
  std::optional<DateTime> createDate;
  PlxOID recieverAvatarID;
  PlxOID senderPlayerID;
  PlxOID sendingObjectID;
  PlxOID sendingObjectTypeID;
  String source;
  bool isProcessed = false;
  PlxOID awardObjectID;
  PlxOID recieverPlayerID;
  String kraUserID;
  String sendingKraUserID;
  std::optional<DateTime> expiryDate;
  int price = 0;
  String currency;
  String sku;
  String externalTransactionID;
  String ruleAttributes;
  String ruleProperties;
  String ruleContext;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
