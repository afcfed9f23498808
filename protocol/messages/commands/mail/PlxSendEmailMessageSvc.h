/*
 * Defines the sending of a mail to several players, keeping main and cc recipients in separate
 * lists, answered by a reference to a mail message.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerEmailMessage;

/// The client does not send it.
struct PlxSendEmailMessageSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::SEND_EMAIL_MESSAGE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Lists and strings are moved into place, so a caller that passes temporaries avoids a copy.
    // The two lists share a type, and so do the two strings and the two trailing ids; a swap
    // within a pair goes unnoticed by the compiler.
    PlxRequest(List<PlxOID> toPlayerIDs, List<PlxOID> ccPlayerIDs, String subject, String message,
               PlxOID attachmentInventoryID, PlxOID cannedMessageID)
        : toPlayerIDs(std::move(toPlayerIDs)),
          ccPlayerIDs(std::move(ccPlayerIDs)),
          subject(std::move(subject)),
          message(std::move(message)),
          attachmentInventoryID(attachmentInventoryID),
          cannedMessageID(cannedMessageID) {}

    List<PlxOID> toPlayerIDs;
    List<PlxOID> ccPlayerIDs;
    String subject;
    String message;
    PlxOID attachmentInventoryID;
    PlxOID cannedMessageID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerEmailMessage> message;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
