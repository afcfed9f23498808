/*
 * Carries a whole mail as plain data, from sender and recipients to text and an optional canned
 * message. Recipients sit in two pairs of parallel lists, one for "to" and one for "cc".
 */
#pragma once

#include <optional>

#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxCannedMessage;

/// An in-game mail message. Recipient ids and names are in matching order.
class PlxPlayerEmailMessage : public PlxTransportObject {
 public:
  PlxOID messageID;
  std::optional<DateTime> createDate;
  PlxOID fromPlayerID;
  String fromPlayerName;
  // Entry i here belongs to entry i of toPlayerNames, so add, remove or sort in both together.
  List<PlxOID> toPlayerIDs;
  List<String> toPlayerNames;
  List<PlxOID> ccPlayerIDs;
  List<String> ccPlayerNames;
  String subject;
  String content;
  bool read = false;
  PlxOID attachmentObjectID;
  Ref<PlxCannedMessage> cannedMessage;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
