/*
 * Carries a moderation action on a user, with its code, length, message and mail flag; the
 * response adds no fields of its own.
 */
#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// The client does not send it.
struct PlxManageDodirActionSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::MANAGE_DODIR_ACTION;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(String dodirCode, int banLength, String message, String userID, bool sendEmail, String durationDisplay)
        : dodirCode(std::move(dodirCode)),
          banLength(banLength),
          message(std::move(message)),
          userID(std::move(userID)),
          sendEmail(sendEmail),
          durationDisplay(std::move(durationDisplay)) {}

    // A String here, whereas PlxDodirAction::code is an int.
    String dodirCode;
    int banLength = 0;
    String message;
    // Also a String, where the abuse report and infraction messages name a player by PlxOID.
    String userID;
    bool sendEmail = false;
    // Nothing here derives this text from banLength, so the caller has to fill in both.
    String durationDisplay;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
