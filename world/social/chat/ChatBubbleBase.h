#pragma once

#include <functional>

#include "core/async/Promise.h"
#include "core/text/String.h"
#include "engine/scene/Component.h"

namespace pelluna {

class Image;
class PlxItem;
class PlxOID;

/// Shows one line of chat: a ready-made phrase, sent as its id; an emoji, sent as its item's id; or typed text, with
/// an optional line before it such as the sender's name. What players typed is always shown as it stands, never as
/// markup.
class ChatBubbleBase : public Component {
 public:
  static void Describe(Type<ChatBubbleBase>& type);

  /// `fromLeft` false mirrors the bubble but not its contents; `lastSibling` draws it above its siblings, otherwise
  /// below. `onMessageReady` runs once the line shows.
  virtual void RenderChatMessage(const String& msgID, bool append, bool fromLeft = true, bool lastSibling = false,
                                 const String& preMsg = {}, std::function<void()> onMessageReady = {});
  /// Shows the bubble.
  virtual void FinalizeChatMessage();
  /// Hides the bubble and all that it showed.
  virtual void ClearFields();

  /// Replaces the object's text, or adds a line to it.
  static void SetText(const Weak<SceneObject>& object, const String& text, bool append);

  bool IsEmoji = false;

 protected:
  Weak<SceneObject> preTextFieldObject;
  Weak<SceneObject> textFieldObject;
  Weak<Image> emojiImageObject;

 private:
  void ShowText(const String& text, bool append, float side, const std::function<void()>& onMessageReady);
  /// False when the id names no emoji. A look that fails to load leaves the bubble hidden.
  Promise<bool> ShowEmoji(PlxOID item, float side, std::function<void()> onMessageReady);
};

}  // namespace pelluna
