/*
 * Keeps the inbox as an ordered map from key to entry, and raises an event when an entry really
 * enters or leaves it. Unread mail from the server goes in through the same AddMessage that takes
 * the client's own notices, so both share one set of keys. Deleting a mail goes to the server
 * first, and the local entry follows once the answer has come.
 */
#include "client/services/social/MessageServices.h"

#include "client/session/SessionContext.h"
#include "client/session/SessionStage.h"
#include "protocol/messages/commands/mail/PlxListInboxMessagesSvc.h"
#include "protocol/messages/commands/mail/PlxMarkInboxMessageSvc.h"
#include "protocol/messages/commands/mail/PlxSendEmailAttachmentSvc.h"
#include "protocol/model/social/PlxCannedMessage.h"
#include "protocol/model/social/PlxPlayerEmailMessage.h"

namespace pelluna {

const SessionStep kSessionStep(SessionStage::Welcome, 30, "MessageServices",
                               [](SessionContext& root, const Ref<PlxPlayer>&) {
                                 root.AddService<MessageServices>()->Init();
                               });

namespace {

constexpr int kPageSize = 100;
constexpr int kSendReply = 2;

}  // namespace

Promise<> MessageServices::RefreshMessages() {
  // A single page is requested, so mail beyond the first hundred is not loaded here. On a repeated
  // refresh, mail that is already held keeps its old entry and raises no event.
  const auto answer =
      co_await Call<PlxListInboxMessagesSvc>(/*unreadOnly=*/true, /*subjectOnly=*/false, /*pageNo=*/0, kPageSize);
  for (const auto& mail : answer->messages) AddMessage(mail->messageID, Action::INBOX_MESSAGE, mail);
}

Promise<> MessageServices::MarkMessageRead(PlxOID playerMessageId) {
  co_await Call<PlxMarkInboxMessageSvc>(playerMessageId, /*read=*/true, /*markDeleted=*/true);
  // Reached only after the answer, so a mail whose call throws stays in the inbox.
  RemoveMessage(playerMessageId);
}

Promise<> MessageServices::ReplyToComment(PlxOID toPlayerId, String subject, String text,
                                          Ref<PlxPlayerEmailMessage> answered) {
  // A mail without a canned message sends a default id. `answered` must not be null, since its
  // attachment goes back with the reply too.
  const PlxOID cannedId = answered->cannedMessage ? answered->cannedMessage->oid : PlxOID();
  co_await Call<PlxSendEmailAttachmentSvc>(toPlayerId, kSendReply, subject, text, answered->attachmentObjectID,
                                           cannedId);
}

void MessageServices::AddMessage(PlxOID key, Action action, const Ref<Counted>& data) {
  const auto message = New<PlayerGameMessage>(key, action, data);
  if (messages.TryAdd(key, message)) OnMessageAdded.Raise(message);
}

void MessageServices::RemoveMessage(PlxOID key) {
  // Fetched before the removal, because listeners are handed the entry that has just gone. An
  // unknown key raises nothing.
  const auto message = messages.Get(key);
  if (messages.Remove(key)) OnMessageRemoved.Raise(message);
}

void MessageServices::ClearAcceptedSocialRequests() {
  for (const auto& message : messages.Values()) {
    if (message->action == Action::SOCIAL_REQUEST_SENT) RemoveMessage(message->oid);
  }
}

bool MessageServices::CheckForGiftMessage() const {
  return messages.Values().Any([](const auto& message) { return message->action == Action::MAILBOX_AWARD; });
}

}  // namespace pelluna
