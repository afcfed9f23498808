/*
 * Sends public and group chat lines under the channel ids that the server assigns, and loads a
 * local menu of chat lines. The ids and the menu are kept in file-level variables, so they outlive
 * a single ChatService. Initialize starts the fetch of the ids, and each send checks for its own
 * channel and fetches again if it is not there yet.
 */
#include "client/services/social/ChatService.h"

#include <map>
#include "client/session/SessionContext.h"
#include "client/session/SessionStage.h"
#include "protocol/messages/commands/moderation/PlxChatChannelType.h"

#include "core/diagnostics/Log.h"
#include "core/object/Resets.h"
#include "core/text/Text.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "protocol/messages/commands/mail/PlxSendMessageSvc.h"
#include "protocol/messages/commands/moderation/PlxProcessDodirMessageSvc.h"
#include "protocol/messages/queries/messages/PlxGetChatChannelTypesSvc.h"

namespace pelluna {

const SessionStep kSessionStep(SessionStage::Login, 40, "ChatService", [](SessionContext& root, const Ref<PlxPlayer>&) {
  root.AddService<ChatService>()->Initialize();
});

namespace {

using ChannelType = PlxChatChannelType::PlxValue;

// Both last from one login to the next.
Ref<ChatRootObject> chatStructure;
std::map<ChannelType, PlxOID> channelTypes;

// Nothing else empties these two, as they do not belong to a service object.
const Reset kReset(Reset::OnShutdown, [] {
  chatStructure = nullptr;
  channelTypes.clear();
});

PlxOID IdOf(ChannelType type) {
  // An unknown channel rejects the send rather than letting it go out without a channel id.
  if (!channelTypes.contains(type)) throw Rejected("The server has no such chat channel");
  return channelTypes.at(type);
}

}  // namespace

void ChatService::Initialize() {
  // The fetch is not awaited, so login goes on without it. When both ids are still held from an
  // earlier login, no request is made.
  if (!channelTypes.contains(ChannelType::LOCAL) || !channelTypes.contains(ChannelType::PRIVATE)) GetChatChannelTypes();
  const auto menu = Resources::Load<TextAsset>("Placeholders/chatTemplate");
  // Without the asset the menu is an empty object, not null.
  chatStructure = menu ? FromJson<Ref<ChatRootObject>>(menu->Text()) : New<ChatRootObject>();
}

const Ref<ChatRootObject>& ChatService::ChatStructure() { return chatStructure; }

Promise<> ChatService::GetChatChannelTypes() {
  const auto answer = co_await Call<PlxGetChatChannelTypesSvc>();
  for (const auto& type : answer->chatChannelTypes) {
    // An entry without v gives no key for the map and is passed over. Assignment lets a repeated
    // fetch overwrite the ids.
    if (type->v) channelTypes[*type->v] = type->oid;
  }
}

Promise<> ChatService::SendPublicMessage(String message, int chatType) {
  if (Text::IsBlank(message)) co_return;
  if (!channelTypes.contains(ChannelType::LOCAL)) co_await GetChatChannelTypes();
  // A public line has no recipients and no group, hence the empty list and the null id. IdOf
  // rejects if the fetch above brought no LOCAL channel.
  co_await Call<PlxSendMessageSvc>(message, IdOf(ChannelType::LOCAL), List<PlxOID>(), PlxOID(), chatType);
}

Promise<> ChatService::SendPrivateGroupMessage(String message, List<PlxOID> recipientIds, PlxOID groupId,
                                               int chatType) {
  if (Text::IsBlank(message)) co_return;
  // The wait is for this channel alone: having the LOCAL id is not enough to send to a group.
  if (!channelTypes.contains(ChannelType::PRIVATE_GROUP)) co_await GetChatChannelTypes();
  co_await Call<PlxSendMessageSvc>(message, IdOf(ChannelType::PRIVATE_GROUP), recipientIds, groupId, chatType);
}

Promise<> ChatService::ProcessDodirMessage() {
  co_await Call<PlxProcessDodirMessageSvc>();
  Log::Info("OnProcessDodirMessage OK");
}

void ChatService::HandleChatNotify(const PlxChatNotify& notify) {
  const auto body = notify.Body();
  if (!body || body->msg.IsNone()) Log::Error("Chat message is null!");
}

}  // namespace pelluna
