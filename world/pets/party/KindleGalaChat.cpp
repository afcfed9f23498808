/*
 * Shows incoming chat lines as bubbles and keeps only the latest ones. OnChatNotify finds the
 * sender's name, at once for the player and through a lookup for others, and passes it to
 * CreateChatBubble. That method trims the queue, copies the template and raises onMessageCreated,
 * which OnCreate has tied to the scrolling. The queue mirrors the bubbles on screen, so both must
 * be changed together.
 */
#include "world/pets/party/KindleGalaChat.h"

#include "client/services/players/OtherPlayerServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/shell/scrolling/UIScrollKeepAtBottom.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/model/players/PlxPlayer.h"
#include "world/characters/players/PlayerInstancesController.h"

namespace pelluna {

namespace {

/// Those of the scene's other players, who know whom they have looked up already.
Ref<OtherPlayerServices> OtherPlayers() {
  const auto instances = FindInScene<PlayerInstancesController>();
  return instances && instances->otherPlayerServices ? instances->otherPlayerServices : New<OtherPlayerServices>();
}

}  // namespace

PELLUNA_COMPONENT(KindleGalaChat);

void KindleGalaChat::Describe(Type<KindleGalaChat>& type) {
  using Self = KindleGalaChat;
  type.Field("content", &Self::content).Field("chatBubbleTemplate", &Self::chatBubbleTemplate);
  type.Field("maxMessagesCount", &Self::maxMessagesCount);
  // These two are used below without a check of their own.
  type.Required("content", "chatBubbleTemplate");
}

void KindleGalaChat::OnCreate() {
  BaseController::OnCreate();
  chatBubbleTemplate->SetActive(false);
  // However few lines the box has room for, each new one is scrolled into view, unless the player has scrolled up.
  if (const auto keep = Object()->FindInChildren<UIScrollKeepAtBottom>(Inactive::Include))
    onMessageCreated.Add(keep, &UIScrollKeepAtBottom::Execute);
}

void KindleGalaChat::OnChatNotify(PlxOID senderID, const String& message) {
  const auto session = GetSession();
  if (session && session->Player() && senderID == session->Player()->oid)
    return CreateChatBubble("You say:", message, true);
  const auto others = OtherPlayers();
  if (!others) return;
  // The bubble is made when the name arrives. The message is copied into the callback because the
  // reference may no longer be valid by then.
  others->GetOtherPlayerDetails(senderID, -1).Done(this, [this, message](const auto& details) {
    CreateChatBubble((details ? details->WorldName() : String()) + " says:", message, false);
  });
}

void KindleGalaChat::CreateChatBubble(const String& sender, const String& message, bool me) {
  // Makes room before adding: with a limit of 20 and 20 bubbles, the oldest goes and the new one
  // is again the 20th. With a limit of 0 the queue is emptied, and the newest line still appears.
  while (static_cast<int>(messagesQueue.size()) >= maxMessagesCount && !messagesQueue.empty()) {
    if (messagesQueue.front()) Destroy(messagesQueue.front());
    messagesQueue.pop_front();
  }
  const Weak<SceneObject> bubble = Instantiate(chatBubbleTemplate, content, Keep::Local);
  // The template was switched off in OnCreate, so its copy has to be switched on.
  bubble->SetActive(true);
  if (const auto who = bubble->FindDescendant("Who")) {
    if (const auto label = who->GetComponent<Label>()) label->SetText(sender);
  }
  if (const auto words = bubble->FindDescendant("Words")) {
    if (const auto label = words->GetComponent<Label>()) label->SetText(message);
  }
  if (const auto mine = bubble->FindDescendant("Mine")) mine->SetActive(me);
  messagesQueue.push_back(bubble);
  if (Object()->IsActive()) onMessageCreated.Raise();
}

void KindleGalaChat::ClearChat() {
  for (const auto& child : content->Children()) {
    // The template may sit among the content's children and is spared, since later bubbles are
    // copied from it.
    if (child != chatBubbleTemplate) Destroy(child);
  }
  // Otherwise the destroyed bubbles would still count towards the limit and in Count.
  messagesQueue.clear();
}

}  // namespace pelluna
