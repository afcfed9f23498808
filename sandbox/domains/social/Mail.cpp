#include "sandbox/domains/social/Mail.h"

#include "core/text/Parse.h"
#include "core/time/Clock.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/mail/PlxListInboxMessagesSvc.h"
#include "protocol/messages/commands/mail/PlxMarkInboxMessageSvc.h"
#include "protocol/messages/commands/mail/PlxSendEmailAttachmentSvc.h"
#include "protocol/messages/commands/mail/PlxSendMessageSvc.h"
#include "protocol/messages/commands/moderation/PlxChatChannelType.h"
#include "protocol/messages/commands/moderation/PlxDodirAction.h"
#include "protocol/messages/commands/moderation/PlxProcessDodirMessageSvc.h"
#include "protocol/messages/queries/messages/PlxGetChatChannelTypesSvc.h"
#include "protocol/messages/queries/messages/PlxGetDodirActionsSvc.h"
#include "protocol/messages/world/pushes/PlxChatNotify.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/notifications/PlxNotificationTypes.h"
#include "protocol/model/social/PlxPlayerEmailMessage.h"
#include "sandbox/domains/Notifications.h"
#include "sandbox/domains/places/Presence.h"
#include "sandbox/domains/players/Accounts.h"
#include "sandbox/domains/quests/Matches.h"
#include "sandbox/domains/social/Moderation.h"

namespace pelluna::sandbox {
namespace {

using Channel = PlxChatChannelType::PlxValue;

struct Mailbox : PlxTransportObject {
  static constexpr const char* kName = "mailbox";
  List<Ref<PlxPlayerEmailMessage>> messages;

  void Fields(Wire& wire) override { wire(messages); }
};

const Handler<PlxListInboxMessagesSvc> kList([](Call& call, auto& request, auto& answer) {
  answer.messages =
      call.My<Mailbox>().messages.Where([&](const auto& message) { return !request.unreadOnly || !message->read; });
});

const Handler<PlxMarkInboxMessageSvc> kMark([](Call& call, auto& request, auto&) {
  auto& messages = call.My<Mailbox>().messages;
  const auto message = messages.Find([&](const auto& each) { return each->messageID == request.playerMessageId; });
  Require(message, PlxUserAC::MESSAGING_MSG_ID_INVALID)->read = request.read;
  if (request.markDeleted) messages.Remove(message);
});

// A reply that names its own writer is meant for the game's staff, of whom a stand-in has none. One to another player
// goes only to somebody who has written to the replier, so that nobody fills the inbox of a stranger.
const Handler<PlxSendEmailAttachmentSvc> kReply([](Call& call, auto& request, auto&) {
  if (request.toPlayerID == call.player) return;
  const auto wroteToMe = [&](const auto& message) { return message->fromPlayerID == request.toPlayerID; };
  Require(request.toPlayerID && call.My<Mailbox>().messages.Any(wroteToMe), PlxUserAC::MESSAGING_TO_PLAYER_INVALID);
  SendMail(call.sandbox, call.player, request.toPlayerID, request.subject, request.message);
});

const Handler<PlxGetChatChannelTypesSvc> kGetChannels([](Call&, auto&, auto& answer) {
  for (const Channel channel : {Channel::PRIVATE, Channel::PRIVATE_GROUP, Channel::LOCAL}) {
    answer.chatChannelTypes.Add(New<PlxChatChannelType>());
    answer.chatChannelTypes.Last()->oid =
        PlxOID(4, PlxZqObjectTypes::CHAT_CHANNEL_TYPE, 0, static_cast<int>(channel) + 1);
    answer.chatChannelTypes.Last()->v = channel;
  }
});

const Handler<PlxSendMessageSvc> kChat([](Call& call, auto& request, auto& answer) {
  // A silenced player keeps the phrases of the menu, as the client shows them, but types nothing: a line sent as a
  // phrase must be the number of one, not words passed off as a phrase.
  const bool phrase = request.chatType == PlxSendMessageSvc::PIBBCHAT && Parse::TryInt64(request.message.View());
  Require(phrase || !IsSilenced(call.sandbox, call.player), PlxUserAC::DODIR_LOCKED_SEND_MESSAGE);
  const auto push =
      New<PlxChatNotify>(request.message, request.typeId, request.playerChatGroupId, call.player, nullptr, 0);
  answer.filteredMessage = request.message;
  if (!request.recipientId) {
    call.sandbox.Push(call.player, push);
    PushToOnlookers(call.sandbox, call.player, push);
    return;
  }
  // A line to a group goes only from one of the players of that party to others of them, whoever else it names.
  const Ref<Match> party = PartyOf(call.sandbox, request.playerChatGroupId);
  Require(party && party->players.Contains(call.player), PlxUserAC::PLAYER_CHAT_GROUP_INVALID);
  call.sandbox.Push(call.player, push);
  for (const PlxOID recipient : request.recipientId.Distinct()) {
    if (recipient != call.player && party->players.Contains(recipient)) call.sandbox.Push(recipient, push);
  }
});

const Handler<PlxProcessDodirMessageSvc> kAcknowledgeModeration([](Call& call, auto&, auto&) {
  if (const Ref<PlxDodirDataTO> notice = call.My<Moderation>().notice) notice->dodirConfirmed = true;
});

}  // namespace

void SendMail(Sandbox& sandbox, PlxOID from, PlxOID to, const String& subject, const String& text) {
  const auto message = New<PlxPlayerEmailMessage>();
  message->messageID = sandbox.Saved().NewId(PlxZqObjectTypes::PLAYER_RECEIVED_MESSAGES);
  message->createDate = Clock::UtcNow();
  message->fromPlayerID = from;
  message->fromPlayerName = from ? AccountOf(sandbox, from).worldName : String("Pelluna");
  message->toPlayerIDs = {to};
  message->toPlayerNames = {AccountOf(sandbox, to).worldName};
  message->subject = subject;
  message->content = text;
  sandbox.Saved().Of<Mailbox>(to).messages.Add(message);
  const auto push = Notification(PlxNotificationTypes::SEND_MESSAGE, from);
  push->Body()->objectID = message->messageID;
  sandbox.Push(to, push);
}

}  // namespace pelluna::sandbox
