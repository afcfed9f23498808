// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/moderation/PlxAbuseReport.h"
#include "protocol/messages/commands/moderation/PlxAddPlayerInfractionSvc.h"
#include "protocol/messages/commands/moderation/PlxBadWord.h"
#include "protocol/messages/commands/moderation/PlxChatChannelType.h"
#include "protocol/messages/commands/moderation/PlxChatHistorySearch.h"
#include "protocol/messages/commands/moderation/PlxDodirAction.h"
#include "protocol/messages/commands/moderation/PlxFilterBadWordSvc.h"
#include "protocol/messages/commands/moderation/PlxManageDodirActionSvc.h"
#include "protocol/messages/commands/moderation/PlxReportAbuseSvc.h"
#include "protocol/messages/commands/moderation/PlxUpdateChatAvailabilitySvc.h"
#include "protocol/messages/commands/moderation/PlxWhiteWord.h"

namespace pelluna {

// The base's fields go to the wire first, then the record's own. The call passes no names, so
// position is what tells fields of one type apart, such as playerID and reportingPlayerID.
void PlxAbuseReport::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(playerID, subject, createDate, sessionLogID, details, respondDate, status, reportingPlayerID, isChatReport,
       infractionTypeID);
}

// Request and response bodies list only their own fields, while the PlxZqObject records also call
// the base. The infraction type is an int in this message but a PlxOID in PlxReportAbuseSvc.
void PlxAddPlayerInfractionSvc::PlxRequest::Fields(Wire& wire) {
  wire(reportedPlayerID, avatarID, details, infractionTypeID);
}

void PlxAddPlayerInfractionSvc::PlxResponse::Fields(Wire& wire) { wire(playerInfractionID); }

void PlxBadWord::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(word);
}

// v is an optional enum, so the wire is handed the unset state as well.
void PlxChatChannelType::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(v);
}

// The times and page numbers are optionals and may be unset; searchFlags is a plain int, so 0 is
// passed when no bit was chosen.
void PlxChatHistorySearch::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(senderPlayerID, startTS, endTS, pageStart, pageSize, searchFlags);
}

// The three flags stand side by side as send, receive, login; swapping two of them would still
// compile.
void PlxDodirAction::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(code, name, chatSendAllowed, chatReceiveAllowed, loginAllowed, banLength);
}

void PlxFilterBadWordSvc::PlxRequest::Fields(Wire& wire) { wire(word); }

void PlxFilterBadWordSvc::PlxResponse::Fields(Wire& wire) { wire(isBadWord); }

// Four of these values are Strings, so a swap among them compiles and shows only as wrong data.
void PlxManageDodirActionSvc::PlxRequest::Fields(Wire& wire) {
  wire(dodirCode, banLength, message, userID, sendEmail, durationDisplay);
}

void PlxReportAbuseSvc::PlxRequest::Fields(Wire& wire) { wire(infractionTypeID, subject, details, playerID, isChat); }

void PlxReportAbuseSvc::PlxResponse::Fields(Wire& wire) { wire(abuseReportID); }

// The expiry is passed whether or not chat is allowed.
void PlxUpdateChatAvailabilitySvc::PlxRequest::Fields(Wire& wire) {
  wire(playerID, kraToken, isChatAllowed, chatBlockExpiry);
}

void PlxWhiteWord::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(word);
}

}  // namespace pelluna
