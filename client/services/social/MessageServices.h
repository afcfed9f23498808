#pragma once

#include "client/services/social/PlayerGameMessage.h"
#include "client/session/ServiceManager.h"
#include "core/collections/OrderedMap.h"
#include "core/object/Event.h"

namespace pelluna {

class PlxPlayerEmailMessage;

/// The inbox: the server's unread mail, and the notices that the client posts itself. A key is in it at most once.
class MessageServices : public ServiceManager {
 public:
  using Action = PlayerGameMessage::ActionType;

  Event<Ref<PlayerGameMessage>> OnMessageAdded;
  Event<Ref<PlayerGameMessage>> OnMessageRemoved;

  void Init() { RefreshMessages(); }
  /// Adds the unread mail.
  Promise<> RefreshMessages();
  /// Deletes the mail on the server, and then here.
  Promise<> MarkMessageRead(PlxOID playerMessageId);
  Promise<> ReplyToComment(PlxOID toPlayerId, String subject, String text, Ref<PlxPlayerEmailMessage> answered);

  /// Does nothing when the key is there already.
  void AddMessage(PlxOID key, Action action, const Ref<Counted>& data = nullptr);
  void RemoveMessage(PlxOID key);
  void ClearAcceptedSocialRequests();

  const OrderedMap<PlxOID, Ref<PlayerGameMessage>>& GetMessages() const { return messages; }
  int GetMessageCount() const { return messages.Count(); }
  /// Whether an award waits in the mailbox.
  bool CheckForGiftMessage() const;

 private:
  OrderedMap<PlxOID, Ref<PlayerGameMessage>> messages;
};

}  // namespace pelluna
