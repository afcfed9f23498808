/*
 * Passes the mail's thirteen fields to the wire in one call, with no base list before them,
 * messageID leading.
 */
#include "protocol/model/social/PlxPlayerEmailMessage.h"

#include "protocol/codec/Wire.h"
#include "protocol/model/social/PlxCannedMessage.h"

namespace pelluna {

void PlxPlayerEmailMessage::Fields(Wire& wire) {
  wire(messageID, createDate, fromPlayerID, fromPlayerName, toPlayerIDs, toPlayerNames, ccPlayerIDs, ccPlayerNames,
       subject, content, read, attachmentObjectID, cannedMessage);
}

}  // namespace pelluna
