/*
 * Shows a mail as an entry of the inbox and, when opened, in a window of its own. The entry hides
 * the preview panel and gives the window a callback that brings it back when the window is
 * destroyed. In the window a mail offers either its link or the buttons to remove and reply, and a
 * reply is typed into the field that showed the mail. Removing and replying go through the message
 * service, and the window closes once that is done.
 */
#include "world/social/inbox/InboxMessage.h"

#include "client/services/social/MessageServices.h"
#include "client/session/AnalyticsUtility.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/dialogs/OkCancelUIScript.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "core/diagnostics/Log.h"
#include "core/text/Pattern.h"
#include "core/text/Text.h"
#include "engine/platform/Browser.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/social/PlxPlayerEmailMessage.h"

namespace pelluna {
namespace {

constexpr std::string_view kLinkStart = "<link>";
constexpr std::string_view kLinkEnd = "</link>";

Ref<MessageServices> Inbox() { return BaseController::GetSessionContext()->AddService<MessageServices>(); }

void Show(const Weak<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Decides only which buttons show, and checks neither the scheme nor the order of the tags.
// Whether the link may be opened is settled by LinkAddress when the player presses the button.
bool HasLink(const String& content) {
  return content.View().find(kLinkStart) != std::string_view::npos &&
         content.View().find(kLinkEnd) != std::string_view::npos;
}

}  // namespace

PELLUNA_COMPONENT(InboxMessage);
PELLUNA_COMPONENT(InboxMessageDetails);

void InboxMessage::Describe(Type<InboxMessage>& type) {
  using Self = InboxMessage;
  type.Field("subject", &Self::subject);
  type.Operation("OnReadMessage", &Self::OnReadMessage).Operation("OnDeleteMessage", &Self::OnDeleteMessage);
}

void InboxMessage::SetData(const Ref<PlxPlayerEmailMessage>& mail) {
  message = mail;
  if (subject) subject->SetText(mail->subject);
}

void InboxMessage::OnReadMessage() {
  Object()->SendUp("SetPreviewPanelVisibility", false);
  const auto window = LoadControl::Instantiate(kDetails, true);
  if (!window) return;
  // Held weakly, because the entry can leave the inbox while its window is still open.
  const Weak<SceneObject> entry = Object();
  window->GetComponent<InboxMessageDetails>()->SetData(message, CallbackDelegate<>(this, [entry] {
                                                         if (entry) entry->SendUp("SetPreviewPanelVisibility", true);
                                                       }));
}

// Deleting makes the same call as having read the mail in its window.
void InboxMessage::OnDeleteMessage() { Inbox()->MarkMessageRead(message->messageID); }

void InboxMessageDetails::Describe(Type<InboxMessageDetails>& type) {
  using Self = InboxMessageDetails;
  type.Field("subject", &Self::subject).Field("from", &Self::from).Field("content", &Self::content);
  type.Field("goButton", &Self::goButton).Field("removeButton", &Self::removeButton);
  type.Field("replyButton", &Self::replyButton).Field("sendButton", &Self::sendButton);
  type.Field("linkPrefix", &Self::linkPrefix);
  type.Operation("OnGo", &Self::OnGo).Operation("OnMessageRead", &Self::OnMessageRead);
  type.Operation("OnReply", &Self::OnReply).Operation("OnSendReply", &Self::OnSendReply);
}

// Returns what stands between the secure scheme and the closing tag, without the scheme. The
// opening tag has 6 characters and the scheme 8, so a link that starts at position 5 has its
// address from position 19. A link with another scheme is passed over, and the first one with the
// secure scheme counts.
std::optional<String> InboxMessageDetails::LinkAddress(const String& content, const String& linkPrefix) {
  static const Pattern kPlainAddress(R"([^\s\p{Cc}\p{Z}]+)");
  // The prefix must pass the same test for blanks as the address, since the two are joined into
  // one.
  if (linkPrefix.IsEmpty() || !linkPrefix.View().starts_with(kSecureScheme) ||
      !kPlainAddress.MatchesWhole(linkPrefix.View()))
    return std::nullopt;
  const std::string_view text = content.View();
  const std::string opening = std::string(kLinkStart) + kSecureScheme;
  const size_t start = text.find(opening);
  if (start == std::string_view::npos) return std::nullopt;
  const size_t from = start + opening.size();
  // The search starts behind the opening, so a stray closing tag earlier in the mail does not cut
  // the address short.
  const size_t end = text.find(kLinkEnd, from);
  if (end == std::string_view::npos) return std::nullopt;
  const String address(text.substr(from, end - from));
  // The pattern needs at least one character, so an empty link is refused here too.
  if (!kPlainAddress.MatchesWhole(address.View())) return std::nullopt;
  return address;
}

void InboxMessageDetails::SetData(const Ref<PlxPlayerEmailMessage>& mail, const CallbackDelegate<>& onClose) {
  message = mail;
  onCloseCallback = onClose;
  if (subject) subject->SetText(mail->subject);
  if (from) from->SetText(mail->fromPlayerName);
  if (content) {
    content->SetText(mail->content);
    content->SetReadOnly(true);
  }
  // Sending becomes possible only after OnReply has opened the field for typing.
  Show(sendButton, false);
  // With a link only the go button shows; without one, remove and reply show instead.
  const bool link = HasLink(mail->content);
  Show(goButton, link);
  Show(removeButton, !link);
  Show(replyButton, !link);
}

void InboxMessageDetails::OnGo() {
  const auto address = LinkAddress(message->content, linkPrefix);
  if (!address) {
    Log::Warning("The mail's link was not opened: it needs a secure address, and a link prefix to be set");
    return;
  }
  // The address comes without its scheme, so it can follow the prefix directly.
  Browser::Open(linkPrefix + *address);
}

// The window goes with the mail: left open, it would show a mail that is no longer there, whose Done the server
// refuses.
void InboxMessageDetails::OnMessageRead() {
  // The answer may come after the player has closed the window, so the callback holds it weakly.
  const Weak<SceneObject> window = Object();
  Inbox()->MarkMessageRead(message->messageID).Done(this, [window] {
    if (!window) return;
    if (const auto panel = window->GetComponent<OkCancelUIScript>()) panel->OnCancel();
  });
}

void InboxMessageDetails::OnReply() {
  if (content) {
    // The mail's text gives way to the reply, but the mail itself stays in the message field, and
    // OnSendReply passes it along.
    content->SetText("");
    content->SetReadOnly(false);
  }
  Show(sendButton, true);
  Show(removeButton, false);
  Show(replyButton, false);
  if (subject) subject->SetText("Send Us a Reply");
}

void InboxMessageDetails::OnSendReply() {
  // Trimmed before the test, so a reply of blanks alone counts as empty. A missing field gives an
  // empty reply as well.
  const String reply(Text::Trim(content ? content->Text().View() : std::string_view()));
  if (reply.IsEmpty()) {
    SystemMessageManager::DoSystemMessage("Cannot send empty reply!", "Please type your reply and try again!", "OK");
    return;
  }
  const Weak<SceneObject> window = Object();
  Inbox()->ReplyToComment(GetSession()->Player()->oid, "", reply, message).Done(this, [window] {
    // The flag and the thanks come before the window is tested: the reply has arrived even if the
    // player has closed the window meanwhile.
    GetSession()->hasGivenFeedback = true;
    SystemMessageManager::DoSystemMessage("Thank You!", "Your reply has been received.", "Okay");
    if (!window) return;
    if (const auto panel = window->GetComponent<OkCancelUIScript>()) panel->OnCancel();
    AnalyticsUtility::OnClick(window->Name(), "SendReply");
  });
}

void InboxMessageDetails::OnDestroy() {
  // Called on destruction rather than from a button, so the preview panel comes back however the
  // window was closed.
  if (onCloseCallback) onCloseCallback();
  BaseController::OnDestroy();
}

}  // namespace pelluna
