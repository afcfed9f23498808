// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/parents/PlxAddParentChildAccountSvc.h"
#include "protocol/messages/commands/parents/PlxChangeParentPasswordSvc.h"
#include "protocol/messages/commands/parents/PlxChildAccountRequest.h"
#include "protocol/messages/commands/parents/PlxDeleteParentChildAccountSvc.h"
#include "protocol/messages/commands/parents/PlxExternalSiteMapRequest.h"
#include "protocol/messages/commands/parents/PlxLinkFacebookAccountSvc.h"
#include "protocol/messages/commands/parents/PlxListFriendFacebookIDsSvc.h"
#include "protocol/messages/commands/parents/PlxListPlayerAccountsByFacebookIDsSvc.h"
#include "protocol/messages/commands/parents/PlxLoginParentSvc.h"
#include "protocol/messages/commands/parents/PlxRecoverParentCredentialsSvc.h"
#include "protocol/messages/commands/parents/PlxRegisterParentSvc.h"
#include "protocol/messages/commands/parents/PlxRemoveParentChildAccountSvc.h"
#include "protocol/messages/commands/parents/PlxSendItemToHeirloomSvc.h"
#include "protocol/messages/commands/parents/PlxSetPlayerExternalSiteMapSvc.h"
#include "protocol/messages/commands/parents/PlxUnlinkFacebookAccountSvc.h"
#include "protocol/messages/commands/parents/PlxUpdateChatBlockedByParentSvc.h"
#include "protocol/messages/commands/parents/PlxUpdateParentAccountSvc.h"
#include "protocol/messages/commands/parents/PlxUpdateParentChildAccountSvc.h"
#include "protocol/messages/commands/parents/PlxUpdateTokenPlayerExternalSiteMapSvc.h"
#include "protocol/model/players/PlxEncryptedString.h"
#include "protocol/model/players/PlxParentAccount.h"
#include "protocol/model/players/PlxPlayerAccount.h"

namespace pelluna {

// There is no child id in this list, unlike that of PlxChildAccountRequest, which starts with one.
void PlxAddParentChildAccountSvc::PlxRequest::Fields(Wire& wire) { wire(childUserName, childPassword); }

void PlxAddParentChildAccountSvc::PlxResponse::Fields(Wire& wire) { wire(playerAccount); }

// The old password goes first. Both are Strings, so a swap would compile.
void PlxChangeParentPasswordSvc::PlxRequest::Fields(Wire& wire) { wire(oldPassword, newPassword); }

// PlxDeleteParentChildAccountSvc and PlxRemoveParentChildAccountSvc inherit this list for their
// requests and declare none of their own, so a change here alters both messages.
void PlxChildAccountRequest::Fields(Wire& wire) { wire(childID, childUserName, childPassword); }

void PlxDeleteParentChildAccountSvc::PlxResponse::Fields(Wire& wire) { wire(playerAccount); }

// The last three values are Strings in a row, so only their order tells site name, site player id
// and token apart.
void PlxExternalSiteMapRequest::Fields(Wire& wire) { wire(playerId, siteName, sitePlayerId, token); }

void PlxLinkFacebookAccountSvc::PlxRequest::Fields(Wire& wire) { wire(playerID, facebookUserID); }

void PlxListFriendFacebookIDsSvc::PlxResponse::Fields(Wire& wire) { wire(friendFacebookIDs); }

void PlxListPlayerAccountsByFacebookIDsSvc::PlxRequest::Fields(Wire& wire) { wire(facebookIDs); }

// Friends go first, then the others. The two lists have the same type, so swapping them would
// compile and mix up the two groups.
void PlxListPlayerAccountsByFacebookIDsSvc::PlxResponse::Fields(Wire& wire) {
  wire(friendPlayerAccounts, nonfriendPlayerAccounts);
}

// passwordKey directly follows password and has the same type, so this order has to be kept.
void PlxLoginParentSvc::PlxRequest::Fields(Wire& wire) { wire(username, password, passwordKey, languageLocalePairID); }

// status and currentServerTime are optionals, so the wire is handed them even when they are unset.
void PlxLoginParentSvc::PlxResponse::Fields(Wire& wire) {
  wire(status, sessionID, conversationID, parentAccount, currentServerTime);
}

// The last field is spelled langLocalePairID here and languageLocalePairID in the login and
// register requests. The call passes no names, so the wire does not see the difference.
void PlxRecoverParentCredentialsSvc::PlxRequest::Fields(Wire& wire) { wire(username, emailAddress, langLocalePairID); }

void PlxRecoverParentCredentialsSvc::PlxResponse::Fields(Wire& wire) { wire(parentAccount); }

// The email address comes before the first and last names here but after them in
// PlxUpdateParentAccountSvc, so one list cannot be copied over the other. country is the one plain
// String among the encrypted texts.
void PlxRegisterParentSvc::PlxRequest::Fields(Wire& wire) {
  wire(name, password, emailAddress, firstName, lastName, country, phoneNumber, languageLocalePairID);
}

void PlxRegisterParentSvc::PlxResponse::Fields(Wire& wire) { wire(parentAccount); }

// Both flags are bools; keep goes before usePremium, as in the constructor.
void PlxSendItemToHeirloomSvc::PlxRequest::Fields(Wire& wire) { wire(playerItemID, keep, usePremium); }

void PlxSetPlayerExternalSiteMapSvc::PlxResponse::Fields(Wire& wire) { wire(success); }

void PlxUnlinkFacebookAccountSvc::PlxRequest::Fields(Wire& wire) { wire(playerID); }

void PlxUpdateChatBlockedByParentSvc::PlxRequest::Fields(Wire& wire) { wire(chatBlocked); }

// The list holds only the details themselves, with no id for the account they belong to.
void PlxUpdateParentAccountSvc::PlxRequest::Fields(Wire& wire) {
  wire(password, firstName, lastName, emailAddress, phoneNumber);
}

// The child's id leads, as in PlxChildAccountRequest, but this message keeps its own list because
// the values after it differ.
void PlxUpdateParentChildAccountSvc::PlxRequest::Fields(Wire& wire) {
  wire(childID, password, nickname, allowOpenChat);
}

void PlxUpdateParentChildAccountSvc::PlxResponse::Fields(Wire& wire) { wire(playerAccount); }

void PlxUpdateTokenPlayerExternalSiteMapSvc::PlxResponse::Fields(Wire& wire) { wire(success); }

}  // namespace pelluna
