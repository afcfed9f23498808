/*
 * Defines the sending of a mail to one player, with an optional action, an inventory id for the
 * attachment and a canned message id, answered by a reference to a mail message.
 */
#pragma once

#include <optional>

#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerEmailMessage;

struct PlxSendEmailAttachmentSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::SEND_EMAIL_ATTACHMENT;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The strings are taken by value and moved into the members. Inside the initializers the names
    // mean the parameters, which are empty or unspecified after the move.
    PlxRequest(PlxOID toPlayerID, std::optional<int> action, String subject, String message,
               PlxOID attachmentInventoryID, PlxOID cannedMessageID)
        : toPlayerID(toPlayerID),
          action(action),
          subject(std::move(subject)),
          message(std::move(message)),
          attachmentInventoryID(attachmentInventoryID),
          cannedMessageID(cannedMessageID) {}

    PlxOID toPlayerID;
    // Unset by default, which is a different state from a stored 0.
    std::optional<int> action;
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
