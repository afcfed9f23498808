#pragma once

#include <deque>

#include "core/object/Event.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The party's own chat: the latest lines of its players, each in a bubble with who said it.
class KindleGalaChat : public BaseController {
 public:
  static void Describe(Type<KindleGalaChat>& type);

  void OnChatNotify(PlxOID senderID, const String& message);
  void CreateChatBubble(const String& sender, const String& message, bool me);
  void ClearChat();
  int Count() const { return static_cast<int>(messagesQueue.size()); }

  void OnCreate() override;

  Event<> onMessageCreated;
  int maxMessagesCount = 20;

 private:
  Weak<SceneObject> content;
  Weak<SceneObject> chatBubbleTemplate;
  std::deque<Weak<SceneObject>> messagesQueue;
};

}  // namespace pelluna
