// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/mail/PlxAcceptPrivateChatGroupInviteSvc.h"
#include "protocol/messages/commands/mail/PlxDeclinePrivateChatGroupInviteSvc.h"
#include "protocol/messages/commands/mail/PlxFindPrivateChatGroupIdSvc.h"
#include "protocol/messages/commands/mail/PlxFindPrivateChatGroupMemberSvc.h"
#include "protocol/messages/commands/mail/PlxLeavePrivateGroupSvc.h"
#include "protocol/messages/commands/mail/PlxListInboxMessagesSvc.h"
#include "protocol/messages/commands/mail/PlxListSendingPlayerAttachmentItemsSvc.h"
#include "protocol/messages/commands/mail/PlxListSentMessagesSvc.h"
#include "protocol/messages/commands/mail/PlxMarkInboxMessageSvc.h"
#include "protocol/messages/commands/mail/PlxRejoinPrivateChatGroupSvc.h"
#include "protocol/messages/commands/mail/PlxSendEmailAttachmentSvc.h"
#include "protocol/messages/commands/mail/PlxSendEmailMessageSvc.h"
#include "protocol/messages/commands/mail/PlxSendMessageSvc.h"
#include "protocol/messages/commands/mail/PlxSendPrivateChatGroupInviteSvc.h"
#include "protocol/messages/commands/mail/PlxStartPrivateChatGroupSvc.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/players/PlxDodirDataTO.h"
#include "protocol/model/social/PlxPlayerEmailMessage.h"
#include "protocol/model/social/PlxPlayerGroupMember.h"

namespace pelluna {

// Passes the members of the mail and private chat group messages to the codec, one Fields override
// for each request or response that adds members of its own. A definition makes a single call on
// the Wire, and the argument order is the order in which the Wire receives the members. Since
// Fields is virtual, code that holds only a base reference still reaches the right list. A member
// added to a record but not to its call here compiles without complaint and is not passed on.
// Empty requests and responses have no definition here and keep the inherited Fields.
void PlxAcceptPrivateChatGroupInviteSvc::PlxRequest::Fields(Wire& wire) { wire(playerChatGroupId, playerID); }

void PlxAcceptPrivateChatGroupInviteSvc::PlxResponse::Fields(Wire& wire) { wire(playerChatGroupMembers); }

void PlxDeclinePrivateChatGroupInviteSvc::PlxRequest::Fields(Wire& wire) { wire(playerChatGroupId, playerID); }

// Only the response has a list, because the request of this service adds no members.
void PlxFindPrivateChatGroupIdSvc::PlxResponse::Fields(Wire& wire) { wire(privateChatGroupId); }

void PlxFindPrivateChatGroupMemberSvc::PlxRequest::Fields(Wire& wire) { wire(playerChatGroupId, playerId); }

// Passes one Ref, where the accept and rejoin responses pass a whole List of the same type.
void PlxFindPrivateChatGroupMemberSvc::PlxResponse::Fields(Wire& wire) { wire(playerChatGroupMember); }

void PlxLeavePrivateGroupSvc::PlxRequest::Fields(Wire& wire) { wire(playerChatGroupId); }

// Starts with unreadOnly, which the sent-messages request lacks; the remaining three arguments
// match that request in name and order.
void PlxListInboxMessagesSvc::PlxRequest::Fields(Wire& wire) { wire(unreadOnly, subjectOnly, pageNo, pageSize); }

void PlxListInboxMessagesSvc::PlxResponse::Fields(Wire& wire) { wire(messages); }

void PlxListSendingPlayerAttachmentItemsSvc::PlxRequest::Fields(Wire& wire) { wire(friendPlayerID); }

void PlxListSendingPlayerAttachmentItemsSvc::PlxResponse::Fields(Wire& wire) { wire(playerItems); }

void PlxListSentMessagesSvc::PlxRequest::Fields(Wire& wire) { wire(subjectOnly, pageNo, pageSize); }

void PlxListSentMessagesSvc::PlxResponse::Fields(Wire& wire) { wire(messages); }

void PlxMarkInboxMessageSvc::PlxRequest::Fields(Wire& wire) { wire(playerMessageId, read, markDeleted); }

// Passes the item attached to the message, not the message that was marked.
void PlxMarkInboxMessageSvc::PlxResponse::Fields(Wire& wire) { wire(attachedPlayerItem); }

void PlxRejoinPrivateChatGroupSvc::PlxRequest::Fields(Wire& wire) { wire(playerChatGroupId); }

void PlxRejoinPrivateChatGroupSvc::PlxResponse::Fields(Wire& wire) { wire(playerChatGroupMembers); }

void PlxSendEmailAttachmentSvc::PlxRequest::Fields(Wire& wire) {
  // The optional action goes second and is passed as it is, so at this point an unset action still
  // differs from an action of 0.
  wire(toPlayerID, action, subject, message, attachmentInventoryID, cannedMessageID);
}

// This message is the response's Ref to a PlxPlayerEmailMessage; the request's member of the same
// name is a String.
void PlxSendEmailAttachmentSvc::PlxResponse::Fields(Wire& wire) { wire(message); }

void PlxSendEmailMessageSvc::PlxRequest::Fields(Wire& wire) {
  // Takes two recipient lists and no action, unlike the attachment request. Both lists are
  // List<PlxOID>, so swapping them would compile and turn cc players into main recipients.
  wire(toPlayerIDs, ccPlayerIDs, subject, message, attachmentInventoryID, cannedMessageID);
}

void PlxSendEmailMessageSvc::PlxResponse::Fields(Wire& wire) { wire(message); }

void PlxSendMessageSvc::PlxRequest::Fields(Wire& wire) {
  wire(message, typeId, recipientId, playerChatGroupId, chatType);
}

void PlxSendMessageSvc::PlxResponse::Fields(Wire& wire) {
  // Here recipientId is one PlxOID, while the request's recipientId is a List.
  wire(dodirDataTO, filteredMessage, categories, offenceGroup, recipientId);
}

void PlxSendPrivateChatGroupInviteSvc::PlxRequest::Fields(Wire& wire) { wire(playerChatGroupId, playerId); }

void PlxStartPrivateChatGroupSvc::PlxRequest::Fields(Wire& wire) { wire(playerIds, groupName); }

void PlxStartPrivateChatGroupSvc::PlxResponse::Fields(Wire& wire) { wire(playerChatPrivateGroupId); }

}  // namespace pelluna
