/*
 * Tells a tap from a hold with a timed routine: pressing starts it, and releasing stops it and
 * sends a phrase only if the time had not run out. When it does run out, the category's sub-panel
 * is shown and reported to the enclosing keyboard, or else to the chat. The random draw is static
 * and needs only a scene object and a category, so SubChatButton uses it too.
 */
#include "world/social/chat/ChatLongPressScript.h"

#include "client/session/forms/ChatSubPanel.h"
#include "core/math/Random.h"
#include "world/social/chat/ChatController.h"
#include "world/social/keyboard/ChatKeyboard.h"

namespace pelluna {

PELLUNA_COMPONENT(ChatLongPressScript);

void ChatLongPressScript::Describe(Type<ChatLongPressScript>& type) {
  using Self = ChatLongPressScript;
  type.Field("seconds", &Self::seconds).Field("subPanel", &Self::subPanel).Field("moreIndicator", &Self::moreIndicator);
}

void ChatLongPressScript::SetCategory(const Ref<Category>& value) {
  category = value;
  if (category && !category->subPanel.IsEmpty() && moreIndicator) moreIndicator->SetActive(true);
}

void ChatLongPressScript::OnPointerDown(const Ref<PointerEvent>&) {
  isDown = true;
  StartRoutine("LongPress", WaitForLongPress());
}

Routine ChatLongPressScript::WaitForLongPress() {
  co_await Seconds(seconds);
  if (!isDown) co_return;
  // Set before the checks below, so holding a button whose category has no sub-panel still counts
  // as a hold and its release sends nothing.
  isLongPress = true;
  if (!category || category->subPanel.IsEmpty() || !subPanel) co_return;
  subPanel->SetActive(true);
  const auto opened = New<ChatSubPanel>(subPanel, category->subPanel);
  // The keyboard shows it when it holds the bar, else the chat itself.
  if (const auto keyboard = FindInParents<ChatKeyboard>()) {
    keyboard->ChatSubPanelOpen(opened);
  } else if (const auto chat = FindInParents<ChatController>()) {
    chat->ChatSubPanelOpen(opened);
  }
}

void ChatLongPressScript::OnPointerUp(const Ref<PointerEvent>&) {
  isDown = false;
  StopRoutine("LongPress");
  if (!isLongPress) SendRandomPhrase(Object(), category);
  isLongPress = false;
}

void ChatLongPressScript::SendRandomPhrase(const Weak<SceneObject>& from, const Ref<Category>& category) {
  if (!category || category->content.IsEmpty()) return;
  const String phrase = category->content[Random::Shared().Range(0, category->content.Count())];
  from->SendUp("ChatMsgSelected", phrase);
}

}  // namespace pelluna
