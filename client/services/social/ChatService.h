#pragma once

#include "client/session/ServiceManager.h"
#include "client/session/settings/ChatRootObject.h"
#include "protocol/messages/world/pushes/PlxChatNotify.h"

namespace pelluna {

/// Sends the player's chat lines, and holds the menu of ready-made ones. A blank line is not sent, and one that comes
/// before the server's channel types waits for them. A `chatType` is a constant of PlxSendMessageSvc.
class ChatService : public ServiceManager {
 public:
  void Initialize();
  /// None before Initialize.
  static const Ref<ChatRootObject>& ChatStructure();

  Promise<> SendPublicMessage(String message, int chatType);
  Promise<> SendPrivateGroupMessage(String message, List<PlxOID> recipientIds, PlxOID groupId, int chatType);
  /// Acknowledges the moderator's notice that the player was shown.
  Promise<> ProcessDodirMessage();
  /// Chat lines reach the avatars that say them; this only reports a push that came without its line.
  static void HandleChatNotify(const PlxChatNotify& notify);

 private:
  Promise<> GetChatChannelTypes();
};

}  // namespace pelluna
