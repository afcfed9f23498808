#pragma once

#include <optional>

#include "core/object/CallbackDelegate.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class InputField;
class Label;
class PlxPlayerEmailMessage;

/// An entry of the inbox: a mail from the game, which opens in its own window.
class InboxMessage : public BaseController {
 public:
  static constexpr const char* kDetails = "UI/Controls/FriendCenter/InboxMessageDetails";

  static void Describe(Type<InboxMessage>& type);

  void SetData(const Ref<PlxPlayerEmailMessage>& mail);
  void OnReadMessage();
  void OnDeleteMessage();

 private:
  Weak<Label> subject;
  Ref<PlxPlayerEmailMessage> message;
};

/// A mail opened to be read: it is deleted once read, may be answered, and may carry a link to follow.
class InboxMessageDetails : public BaseController {
 public:
  static constexpr const char* kSecureScheme = "https://";

  static void Describe(Type<InboxMessageDetails>& type);

  /// The address that a mail's link leads to, after the link prefix: none without a prefix, without a link written with
  /// the secure scheme, or when the address has blanks or control characters, which would make it another address.
  static std::optional<String> LinkAddress(const String& content, const String& linkPrefix);

  void SetData(const Ref<PlxPlayerEmailMessage>& mail, const CallbackDelegate<>& onClose);
  void OnGo();
  void OnMessageRead();
  void OnReply();
  void OnSendReply();

  void OnDestroy() override;

 private:
  Weak<Label> subject;
  Weak<Label> from;
  Weak<InputField> content;
  Weak<SceneObject> goButton;
  Weak<SceneObject> removeButton;
  Weak<SceneObject> replyButton;
  Weak<SceneObject> sendButton;
  /// Where a mail's link is opened: an address of the secure scheme, to which the link's address is added. Empty
  /// opens no links.
  String linkPrefix;
  Ref<PlxPlayerEmailMessage> message;
  CallbackDelegate<> onCloseCallback;
};

}  // namespace pelluna
