// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/account/PlxEula.h"
#include "protocol/messages/commands/content/PlxSystemMessage.h"
#include "protocol/messages/commands/content/PlxWebContent.h"
#include "protocol/messages/commands/moderation/PlxChatChannelType.h"
#include "protocol/messages/commands/moderation/PlxDodirAction.h"
#include "protocol/messages/queries/messages/PlxGetCMSMessageSvc.h"
#include "protocol/messages/queries/messages/PlxGetCannedMessageCategoriesSvc.h"
#include "protocol/messages/queries/messages/PlxGetChatChannelTypesSvc.h"
#include "protocol/messages/queries/messages/PlxGetCmsInfractionTypesSvc.h"
#include "protocol/messages/queries/messages/PlxGetCmsNotificationsSvc.h"
#include "protocol/messages/queries/messages/PlxGetDodirActionsForNonLoggedInSessionSvc.h"
#include "protocol/messages/queries/messages/PlxGetDodirActionsSvc.h"
#include "protocol/messages/queries/messages/PlxGetEulaSvc.h"
#include "protocol/messages/queries/messages/PlxGetInboxMessageSvc.h"
#include "protocol/messages/queries/messages/PlxGetMessagesCountSvc.h"
#include "protocol/messages/queries/messages/PlxGetNotificationByPlayerIdSvc.h"
#include "protocol/messages/queries/messages/PlxGetNotificationByPlayerNotificationIdSvc.h"
#include "protocol/messages/queries/messages/PlxGetNotificationCategoriesSvc.h"
#include "protocol/messages/queries/messages/PlxGetNotificationCategorySvc.h"
#include "protocol/messages/queries/messages/PlxGetNotificationOptionByCategorySvc.h"
#include "protocol/messages/queries/messages/PlxGetNotificationOptionByPlayerNotificationOptionIdSvc.h"
#include "protocol/messages/queries/messages/PlxGetNotificationOptionsSvc.h"
#include "protocol/messages/queries/messages/PlxGetNotificationsSvc.h"
#include "protocol/messages/queries/messages/PlxGetPlayerChatHistorySvc.h"
#include "protocol/messages/queries/messages/PlxGetPlayerChatReceivedHistorySvc.h"
#include "protocol/messages/queries/messages/PlxGetPlayerDodirDataSvc.h"
#include "protocol/messages/queries/messages/PlxGetSpeechToTextSvc.h"
#include "protocol/messages/queries/messages/PlxGetSystemMessagesSvc.h"
#include "protocol/messages/queries/messages/PlxGetSystemNotificationsSvc.h"
#include "protocol/messages/queries/messages/PlxGetTextToSpeechSvc.h"
#include "protocol/messages/queries/messages/PlxGetWebContentByKeywordsSvc.h"
#include "protocol/messages/queries/messages/PlxGetWebContentSvc.h"
#include "protocol/model/notifications/PlxNotification.h"
#include "protocol/model/notifications/PlxNotificationCategory.h"
#include "protocol/model/notifications/PlxPlayerNotification.h"
#include "protocol/model/notifications/PlxPlayerNotificationOption.h"
#include "protocol/model/notifications/PlxSystemNotification.h"
#include "protocol/model/players/PlxDodirDataTO.h"
#include "protocol/model/players/PlxInfractionType.h"
#include "protocol/model/social/PlxCannedMessage.h"
#include "protocol/model/social/PlxCannedMessageCategory.h"
#include "protocol/model/social/PlxPlayerChat.h"
#include "protocol/model/social/PlxPlayerEmailMessage.h"

namespace pelluna {

void PlxGetCMSMessageSvc::PlxRequest::Fields(Wire& wire) { wire(messageID); }

void PlxGetCMSMessageSvc::PlxResponse::Fields(Wire& wire) { wire(message); }

void PlxGetCannedMessageCategoriesSvc::PlxResponse::Fields(Wire& wire) { wire(cannedMessageCategories); }

void PlxGetChatChannelTypesSvc::PlxResponse::Fields(Wire& wire) { wire(chatChannelTypes); }

void PlxGetCmsInfractionTypesSvc::PlxResponse::Fields(Wire& wire) { wire(infractionTypes); }

void PlxGetCmsNotificationsSvc::PlxResponse::Fields(Wire& wire) { wire(notifications); }

void PlxGetDodirActionsForNonLoggedInSessionSvc::PlxRequest::Fields(Wire& wire) { wire(playerID); }

void PlxGetDodirActionsForNonLoggedInSessionSvc::PlxResponse::Fields(Wire& wire) { wire(dodirActions); }

void PlxGetDodirActionsSvc::PlxResponse::Fields(Wire& wire) { wire(dodirActions); }

void PlxGetEulaSvc::PlxRequest::Fields(Wire& wire) { wire(version); }

void PlxGetEulaSvc::PlxResponse::Fields(Wire& wire) { wire(eula); }

void PlxGetInboxMessageSvc::PlxRequest::Fields(Wire& wire) { wire(playerMessageIDs); }

void PlxGetInboxMessageSvc::PlxResponse::Fields(Wire& wire) { wire(messages); }

void PlxGetMessagesCountSvc::PlxResponse::Fields(Wire& wire) { wire(friendRequestsCount, messagesCount); }

void PlxGetNotificationByPlayerIdSvc::PlxResponse::Fields(Wire& wire) { wire(playerNotifications); }

void PlxGetNotificationByPlayerNotificationIdSvc::PlxRequest::Fields(Wire& wire) { wire(playerNotificationID); }

void PlxGetNotificationByPlayerNotificationIdSvc::PlxResponse::Fields(Wire& wire) { wire(playerNotification); }

void PlxGetNotificationCategoriesSvc::PlxResponse::Fields(Wire& wire) { wire(notificationCategories); }

void PlxGetNotificationCategorySvc::PlxRequest::Fields(Wire& wire) { wire(notificationCategoryID); }

void PlxGetNotificationCategorySvc::PlxResponse::Fields(Wire& wire) { wire(notificationCategory); }

void PlxGetNotificationOptionByCategorySvc::PlxRequest::Fields(Wire& wire) { wire(notificationCategoryID); }

void PlxGetNotificationOptionByCategorySvc::PlxResponse::Fields(Wire& wire) { wire(playerNotificationOption); }

void PlxGetNotificationOptionByPlayerNotificationOptionIdSvc::PlxRequest::Fields(Wire& wire) {
  wire(playerNotificationOptionID);
}

void PlxGetNotificationOptionByPlayerNotificationOptionIdSvc::PlxResponse::Fields(Wire& wire) {
  wire(playerNotificationOption);
}

void PlxGetNotificationOptionsSvc::PlxResponse::Fields(Wire& wire) { wire(playerNotificationOptions); }

void PlxGetNotificationsSvc::PlxRequest::Fields(Wire& wire) { wire(notificationCategoryID); }

void PlxGetNotificationsSvc::PlxResponse::Fields(Wire& wire) { wire(playerNotifications); }

void PlxGetPlayerChatHistorySvc::PlxRequest::Fields(Wire& wire) { wire(startTS, endTS, pageStart, pageSize); }

void PlxGetPlayerChatHistorySvc::PlxResponse::Fields(Wire& wire) { wire(playerChatList); }

void PlxGetPlayerChatReceivedHistorySvc::PlxRequest::Fields(Wire& wire) {
  wire(senderPlayerID, receiverPlayerID, startTS, endTS, pageStart, pageSize, searchFlags);
}

void PlxGetPlayerChatReceivedHistorySvc::PlxResponse::Fields(Wire& wire) { wire(playerChatList); }

void PlxGetPlayerDodirDataSvc::PlxRequest::Fields(Wire& wire) { wire(username); }

void PlxGetPlayerDodirDataSvc::PlxResponse::Fields(Wire& wire) { wire(playerID, dodirDataTO, currentServerTime); }

void PlxGetSpeechToTextSvc::PlxRequest::Fields(Wire& wire) { wire(data); }

void PlxGetSpeechToTextSvc::PlxResponse::Fields(Wire& wire) { wire(text); }

void PlxGetSystemMessagesSvc::PlxResponse::Fields(Wire& wire) { wire(systemMessages); }

void PlxGetSystemNotificationsSvc::PlxResponse::Fields(Wire& wire) { wire(systemNotifications); }

void PlxGetTextToSpeechSvc::PlxRequest::Fields(Wire& wire) { wire(text, objectId); }

void PlxGetTextToSpeechSvc::PlxResponse::Fields(Wire& wire) { wire(data); }

void PlxGetWebContentByKeywordsSvc::PlxRequest::Fields(Wire& wire) { wire(keywords, faqs); }

void PlxGetWebContentByKeywordsSvc::PlxResponse::Fields(Wire& wire) { wire(webContents); }

void PlxGetWebContentSvc::PlxRequest::Fields(Wire& wire) { wire(webContentIDs); }

void PlxGetWebContentSvc::PlxResponse::Fields(Wire& wire) { wire(webContents); }

}  // namespace pelluna
