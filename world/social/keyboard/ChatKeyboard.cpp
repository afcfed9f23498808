/*
 * Slides the chat dock between three resting places, lowered, emoji bar and letter keys, and turns
 * input into lines raised on OnMessageSend. Selecting the field, tapping the blocker, Tab and the
 * phrase-chat button all go through StateChange, which leaves the movement to
 * DisplayVirtualKeyboard. The moves share the chat controller's animation flag, which holds back
 * key presses, sending and Update until a move ends. SetCurrentSizeNormalized works from
 * measurements taken once in Start, so Start has to run before the dock is resized.
 */
#include "world/social/keyboard/ChatKeyboard.h"

#include "client/session/AnalyticsUtility.h"
#include "client/session/SessionManager.h"
#include "client/session/forms/ChatSubPanel.h"
#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/help/SpeechViewer.h"
#include "client/shell/hud/GUIStackController.h"
#include "core/diagnostics/Failure.h"
#include "core/text/Text.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/AlphaGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/layout/LayoutItem.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/pointer/Focus.h"
#include "world/social/chat/ChatController.h"
#include "world/social/chat/ChatPanel.h"
#include "world/social/keyboard/ChatKeyboardKey.h"
#include "world/social/keyboard/ChatKeyboardKeysData.h"

namespace pelluna {
namespace {

constexpr float kParentDepth = -315;

// Any other name, an empty one included, gets the general symbols glyph, so each key that is built
// receives some icon.
String IconFor(const String& spriteName) {
  if (spriteName == "shift") return "⬆️";
  if (spriteName == "backspace") return "⬅️";
  if (spriteName == "emoji") return "😀";
  return "🔣";
}

}  // namespace

PELLUNA_COMPONENT(ChatKeyboard);

void ChatKeyboard::Describe(Type<ChatKeyboard>& type) {
  using Self = ChatKeyboard;
  type.Field("openChatButton", &Self::openChatButton)
      .Field("closeChatButton", &Self::closeChatButton)
      .Field("openCloseChatButtonGroup", &Self::openCloseChatButtonGroup)
      .Field("typedChat", &Self::typedChat)
      .Field("typeChatButton", &Self::typeChatButton)
      .Field("sendButton", &Self::sendButton)
      .Field("keyboardInputBlocker", &Self::keyboardInputBlocker)
      .Field("buttonChat", &Self::buttonChat)
      .Field("buttonChatButton", &Self::buttonChatButton)
      .Field("emojiCanvasGroup", &Self::emojiCanvasGroup)
      .Field("keyRows", &Self::keyRows)
      .Field("keyTemplate", &Self::keyTemplate);
  type.Operation("MessageSend", &Self::MessageSend)
      .Operation("OnBlockerPointerDown", &Self::OnBlockerPointerDown)
      .Operation("TypeChatOnClick", &Self::TypeChatOnClick)
      .Operation("ButtonChatOnClick", &Self::ButtonChatOnClick)
      .Operation("OnDictate", &Self::OnDictate)
      .Operation("ChatSubPanelOpen", &Self::ChatSubPanelOpen);
}

// This one test decides whether letter keys appear on screen at all: where it is false,
// StateChange never raises them and SetCurrentSizeNormalized keeps the dock at its original size.
bool ChatKeyboard::IsScalingOpenKeyboard() { return Input::IsMobile(); }

void ChatKeyboard::Start() {
  VirtualKeyboard::Start();
  if (sendButton) sendButton->onClick.Add(this, &ChatKeyboard::MessageSend);
  Object()->SetActive(true);
  if (const auto parent = Object()->Parent()) {
    const Vector3 at = parent->LocalPosition();
    parent->SetLocalPosition({at.x, at.y, kParentDepth});
    // Raising the letter keys moves the dock's parent under another canvas, so the place to return
    // to is the parent's own parent. It is recorded here, before any such move.
    originalParent = parent->Parent();
  }
  // These measurements are the base for all later sizing. Taken while the dock was stretched, they
  // would make the stretched size the new resting size.
  originalHorizontalOffset = {rectTransform->LowerOffset().x, rectTransform->UpperOffset().x};
  originalHeight = rectTransform->Height();
  keyboardSize = DEFAULT_SIZE;
  BuildKeys();
  HideKeyboard(true);
}

void ChatKeyboard::BuildKeys() {
  // Rows already placed under keyRows are left alone, which also makes a second call harmless.
  if (!keyRows || keyRows->ChildCount() > 0) return;
  const Ref<Template> key = Resources::Load<Template>(keyTemplate);
  if (!key) return;
  for (const ChatKeyboardRowData& row : ChatKeyboardKeysData::Option1().rows) {
    const Weak<SceneObject> line = SceneObject::Create("Row", keyRows);
    UiRect::Of(line);
    line->AddComponent<RowLayout>()->SetSpacing(6);
    // The rows share the panel's height, which grows with the dock, so that no band of it stays empty.
    line->AddComponent<LayoutItem>()->SetGrow(1);
    for (const ChatKeyboardKeyData& data : row.keys) {
      const auto made = Instantiate(key, line)->GetComponent<ChatKeyboardKey>();
      made->Setup(this, data, IconFor(data.spriteName));
      // In the emoji state the letter keys are down and have no labels of their own, so the keys
      // are given the normal ones, ready for when they first rise.
      made->Relabel(keyboardState == ChatKeyboardState::Emoji ? ChatKeyboardState::Normal : keyboardState);
    }
  }
}

// The flag belongs to the chat controller, not to the keyboard. Without a controller this is false
// and SetAnimating does nothing, so input is not held back during a move.
bool ChatKeyboard::IsAnimating() const { return chatController && chatController->IsInAnimation(); }

void ChatKeyboard::SetAnimating(bool value) {
  if (chatController) chatController->SetInAnimation(value);
}

void ChatKeyboard::ShowOpenButton(bool open) {
  if (openChatButton) openChatButton->SetActive(open);
  if (closeChatButton) closeChatButton->SetActive(!open);
}

void ChatKeyboard::FocusField() {
  if (inputField) Focus::Set(inputField->Object());
}

// Brings a lowered dock up to the emoji bar, with an empty field and the letter keys faded out at
// once. A dock that is already up is left as it is, along with any text in its field.
void ChatKeyboard::ShowKeyboard() {
  if (!isHidden) return;
  Tween::Cancel(Object());
  SetAnimating(true);
  // The state is set directly: StateChange would take its emoji branch, drop the focus and raise
  // the visibility event for letter keys that were not up.
  keyboardState = ChatKeyboardState::Emoji;
  SetCanvasAlpha(emojiCanvasGroup, 1);
  SetCanvasAlpha(keyboardCanvasGroup, 0);
  if (inputField) inputField->SetText("");
  if (buttonChat && chatController) buttonChat->OpenPanel(chatController->GetData(chatController->ActiveChatBar()));
  UpdateChatType();
  Tween::MoveLocal(Object(), EmojiContainerPosition(), kMoveSeconds).SetEase(Ease::InOutSine).OnComplete(this, [this] {
    SetAnimating(false);
    ShowOpenButton(false);
    // On a phone, selecting the field in the emoji state raises the letter keys, so the field is
    // focused unasked only elsewhere.
    if (!Input::IsMobile()) FocusField();
  });
  // Set when the move starts, not when it ends, so that HideKeyboard can turn the dock back
  // halfway up.
  isHidden = false;
}

// Lowers the dock, either in one step, as Start does, or by a move. The instant form sets the same
// end values that the animated form reaches through its tweens and completion callback.
void ChatKeyboard::HideKeyboard(bool instant) {
  if (isHidden) return;
  MakeRoomForKeys(false);
  Tween::Cancel(Object());
  if (openCloseChatButtonGroup) Tween::Cancel(openCloseChatButtonGroup->Object());
  if (keyboardInputBlocker) keyboardInputBlocker->SetActive(false);
  if (instant) {
    Object()->SetLocalPosition(HiddenContainerPosition());
    SetAnimating(false);
    if (buttonChat) buttonChat->DisableChatPanel();
    ShowOpenButton(true);
    SetCanvasAlpha(openCloseChatButtonGroup, 1);
    SetCurrentSizeNormalized(0);
  } else {
    SetAnimating(true);
    Tween::MoveLocal(Object(), HiddenContainerPosition(), kMoveSeconds)
        .SetEase(Ease::InOutSine)
        .OnComplete(this, [this] {
          // The chat panel stays enabled until the dock is down, so it does not vanish on the way,
          // and the open button appears only then.
          SetAnimating(false);
          if (buttonChat) buttonChat->DisableChatPanel();
          ShowOpenButton(true);
        });
    Tween::Value(this, currentSizeNormalized, 0.0f, kMoveSeconds, &ChatKeyboard::SetCurrentSizeNormalized);
    if (Input::IsMobile() && openCloseChatButtonGroup) {
      openCloseChatButtonGroup->SetInteractable(false);
      FadeGroup(openCloseChatButtonGroup, 1, kButtonFadeSeconds);
    }
  }
  // Focus is dropped only if this dock's field holds it; another control that has it keeps it.
  if (Focus::Current() && inputField && Focus::Current() == inputField->Object()) Focus::Set(nullptr);
  isHidden = true;
}

void ChatKeyboard::OnDestroy() {
  // The keyboard may be destroyed with its letter keys up, so any limit it still holds on the HUD
  // is handed back first.
  MakeRoomForKeys(false);
  VirtualKeyboard::OnDestroy();
}

// The grown dock reaches over the columns at both sides of the HUD and up past its middle: while the letter keys are
// up, only the pieces along the top stay, so that none shows half under the keys with its word cut.
void ChatKeyboard::MakeRoomForKeys(bool show) {
  const Weak<GUIStackController> stack = GUIStackController::Current();
  // keysRoom doubles as the record that a limit is in force: a second show adds no other, and a
  // hide without one does nothing.
  if (show && !keysRoom && stack && IsScalingOpenKeyboard()) {
    keysRoom = stack->KeepOnly({GUIElement::PetPortrait, GUIElement::TopBar, GUIElement::PetCareMeter,
                                GUIElement::OptionsButton, GUIElement::FriendsButton, GUIElement::ZoomButton,
                                GUIElement::ChatMenu});
  } else if (!show && keysRoom) {
    if (stack) stack->RemovePermissions(keysRoom);
    // Cleared even when the stack has gone, so that a later show can ask for room again.
    keysRoom = {};
  }
}

void ChatKeyboard::FadeGroup(const Weak<AlphaGroup>& group, float to, float seconds) {
  if (!group) return;
  // The fade starts from the present alpha, not from a fixed end, so one that follows an
  // interrupted fade does not jump.
  Tween::Value(this, group->Alpha(), to, seconds, [group](float alpha) {
    SetCanvasAlpha(group, alpha);
  }).SetEase(Ease::InOutSine);
}

void ChatKeyboard::DisplayVirtualKeyboard(bool show) {
  // The letter keys come and go within a dock that shows. One that is hidden, or on its way down, as after a tap on the
  // phrase-chat button just after "Close", stays so: a move to the emoji bar would bring it back up under a close
  // button that no longer closes it, with no button to open it again.
  if (isHidden) {
    if (show) return;
    if (keyboardInputBlocker) keyboardInputBlocker->SetActive(false);
    const Weak<SceneObject> parent = Object()->Parent();
    // HideKeyboard does not move the dock's parent back, so a dock lowered with its letter keys up
    // is still under the top canvas. It goes home here.
    if (parent && originalParent && parent->Parent() != originalParent) {
      if (keyboardInputBlocker) keyboardInputBlocker->SetParent(originalParent, Keep::Local);
      parent->SetParent(originalParent, Keep::Local);
    }
    OnVirtualKeyboardVisibilityChanged.Raise(false);
    return;
  }
  if (keyboardInputBlocker) keyboardInputBlocker->SetActive(show);
  MakeRoomForKeys(show);
  Tween::Cancel(Object());
  const Weak<SceneObject> parent = Object()->Parent();
  if (show) {
    // Under the topmost canvas the keys are not confined to the dock's usual place in the scene.
    // Keep::Local carries the local placement over, including the depth set in Start. With no
    // stack or canvas, the dock rises where it is.
    if (const auto stack = GUIStackController::Current()) {
      if (const auto top = stack->TopmostCanvas()) {
        if (keyboardInputBlocker) keyboardInputBlocker->SetParent(top, Keep::Local);
        if (parent) parent->SetParent(top, Keep::Local);
      }
    }
    SetAnimating(true);
    // A group that is already at its target alpha gets no fade.
    if (emojiCanvasGroup && emojiCanvasGroup->Alpha() > 0) FadeGroup(emojiCanvasGroup, 0, kFadeSeconds);
    if (keyboardCanvasGroup && keyboardCanvasGroup->Alpha() < 1) FadeGroup(keyboardCanvasGroup, 1, kFadeSeconds);
    Tween::MoveLocal(Object(), KeyboardContainerPosition(), kMoveSeconds)
        .SetEase(Ease::InOutSine)
        .OnComplete(this, [this] { SetAnimating(false); });
    // The growth takes as long as the slide, kMoveSeconds for both, so the dock reaches full size
    // as it arrives.
    Tween::Value(this, currentSizeNormalized, 1.0f, kMoveSeconds, &ChatKeyboard::SetCurrentSizeNormalized);
    if (Input::IsMobile() && openCloseChatButtonGroup) {
      openCloseChatButtonGroup->SetInteractable(false);
      FadeGroup(openCloseChatButtonGroup, 0, kButtonFadeSeconds);
    }
  } else {
    if (parent && originalParent && parent->Parent() != originalParent) {
      if (keyboardInputBlocker) keyboardInputBlocker->SetParent(originalParent, Keep::Local);
      parent->SetParent(originalParent, Keep::Local);
    }
    SetAnimating(true);
    if (emojiCanvasGroup && emojiCanvasGroup->Alpha() < 1) FadeGroup(emojiCanvasGroup, 1, kFadeSeconds);
    if (keyboardCanvasGroup && keyboardCanvasGroup->Alpha() > 0) FadeGroup(keyboardCanvasGroup, 0, kFadeSeconds);
    Tween::MoveLocal(Object(), EmojiContainerPosition(), kMoveSeconds)
        .SetEase(Ease::InOutSine)
        .OnComplete(this, [this] { SetAnimating(false); });
    Tween::Value(this, currentSizeNormalized, 0.0f, kMoveSeconds, &ChatKeyboard::SetCurrentSizeNormalized);
    if (Input::IsMobile() && openCloseChatButtonGroup) {
      openCloseChatButtonGroup->SetInteractable(false);
      FadeGroup(openCloseChatButtonGroup, 1, kButtonFadeSeconds);
    }
  }
  // Raised as the move begins, not when it ends; listeners that need the final size have to follow
  // CurrentSizeNormalized.
  OnVirtualKeyboardVisibilityChanged.Raise(show);
}

// Stretches the dock for a share between 0, its resting size, and 1, its full size with the letter
// keys up. The tweens call it with each step.
void ChatKeyboard::SetCurrentSizeNormalized(float value) {
  if (value == currentSizeNormalized) return;
  currentSizeNormalized = value;
  const float t = IsScalingOpenKeyboard() ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
  // Each side moves outwards by its own offset plus half the extra width. With offsetMin and
  // offsetMax 10, width 40 and t 0.5, the left edge goes 15 units left and the right edge 15 units
  // right.
  const float left = originalHorizontalOffset.x - (keyboardSize.offsetMin + keyboardSize.width / 2) * t;
  const float right = originalHorizontalOffset.y + (keyboardSize.offsetMax + keyboardSize.width / 2) * t;
  rectTransform->SetOffsets({left, rectTransform->LowerOffset().y}, {right, rectTransform->UpperOffset().y});
  // Computed from the original height, not the present one, so repeated steps do not add up: an
  // extra height of 100 gives 50 more at t 0.5, however many steps came before.
  rectTransform->SetHeight(originalHeight + keyboardSize.height * t);
}

// Entering the emoji state empties the field and lowers the keys. Leaving it raises them, on a
// phone only. A change between two letter states, such as a shift, moves nothing and goes straight
// on to the base class.
void ChatKeyboard::StateChange(ChatKeyboardState state, ChatKeyboardState last) {
  if (state == ChatKeyboardState::Emoji) {
    if (inputField) inputField->SetText("");
    // The field gives up the focus before the keys go down, as a field left selected could not be
    // selected again to bring them back.
    Focus::Set(nullptr);
    DisplayVirtualKeyboard(false);
  } else if (last == ChatKeyboardState::Emoji && IsScalingOpenKeyboard()) {
    DisplayVirtualKeyboard(true);
  }
  if (chatController) chatController->CloseSubPanel();
  VirtualKeyboard::StateChange(state, last);
}

void ChatKeyboard::OnInputFieldSelected(const String&) {
  if (IsAnimating()) return;
  if (chatController && chatController->IsEmojiInventoryOpen()) chatController->ToggleEmojiInventory();
  // This is how the letter keys come up: selecting the field in the emoji state switches to
  // normal. In any other state the selection changes nothing, so typed text is kept.
  if (keyboardState == ChatKeyboardState::Emoji) StateChange(ChatKeyboardState::Normal, keyboardState);
}

void ChatKeyboard::OnKeyDown(const Weak<ChatKeyboardKey>& key) {
  if (!IsAnimating()) VirtualKeyboard::OnKeyDown(key);
}

void ChatKeyboard::OnBlockerPointerDown() {
  if (keyboardState != ChatKeyboardState::Emoji) StateChange(ChatKeyboardState::Emoji, keyboardState);
}

void ChatKeyboard::UpdateChatType() {
  // Everything is hidden first and the fitting parts are shown after, so a part from the previous
  // mode cannot stay behind.
  for (const auto& part : {typedChat, typeChatButton}) {
    if (part) part->SetActive(false);
  }
  if (buttonChat) buttonChat->Object()->SetActive(false);
  if (!chatController) return;
  // Both the player's choice and the permission are needed; a player who chose typing but may not
  // type gets the phrase panel.
  const bool typed = chatController->IsTypeChat() && chatController->MayType();
  const bool silenced = chatController->IsPlayerSilenced();
  if (typed && typedChat) typedChat->SetActive(true);
  if (!typed && buttonChat) buttonChat->Object()->SetActive(true);
  if (buttonChatButton) buttonChatButton->SetActive(typed);
  const auto session = GetSession();
  const bool blocked = session && session->IsChatBlockedByParent();
  // The button goes only when typed chat is hidden and also blocked by the parent. With the block
  // alone it stays, and a tap on it opens the explanation in TypeChatOnClick.
  if (typeChatButton && !typed && !silenced)
    typeChatButton->SetActive(!(chatController->IsTypeChatHidden() && blocked));
}

void ChatKeyboard::TypeChatOnClick() {
  const auto session = GetSession();
  if (session && session->IsChatBlockedByParent()) {
    if (chatController) chatController->OnOpenWhatIsTypechat();
    return;
  }
  // The choice has to be stored before UpdateChatType, which reads it back from the controller.
  if (chatController) chatController->SetTypeChat(true);
  UpdateChatType();
  if (!Input::IsMobile()) FocusField();
}

void ChatKeyboard::ButtonChatOnClick() {
  if (chatController) chatController->SetTypeChat(false);
  // Letter keys that are up go down first, which also discards an unsent line; phrase chat has no
  // use for either.
  if (keyboardState != ChatKeyboardState::Emoji) StateChange(ChatKeyboardState::Emoji, keyboardState);
  UpdateChatType();
}

void ChatKeyboard::MessageSend() {
  if (IsAnimating() || isHidden || !inputField || inputField->Text().IsEmpty()) return;
  // The field is cleared before the line goes, so that a line that the controller refuses can be put back.
  const String text = inputField->Text();
  inputField->SetText("");
  OnMessageSend.Raise(text);
  // The focus returns to the field so that the next line can be typed without selecting it again.
  FocusField();
}

void ChatKeyboard::KeepUnsent(const String& text) {
  // Text entered since the line was sent wins over the returned line.
  if (inputField && inputField->Text().IsEmpty()) inputField->SetText(text);
}

void ChatKeyboard::OnDictate() {
  speechVisualizer = LoadControl::Instantiate("UI/Controls/Help/SpeechViewer", false);
  if (const auto viewer = speechVisualizer ? speechVisualizer->FindInChildren<SpeechViewer>() : nullptr)
    viewer->OnSpeechSuccess.Add(this, &ChatKeyboard::OnSpeechSuccess);
  ISpeaksAnswers::SilenceAll();
}

void ChatKeyboard::OnSpeechSuccess(const String& text) {
  // The viewer is closed before the text is examined, so a failed recognition closes it too.
  if (speechVisualizer) {
    if (const auto viewer = speechVisualizer->FindInChildren<SpeechViewer>())
      viewer->OnSpeechSuccess.Remove(this, &ChatKeyboard::OnSpeechSuccess);
    Destroy(speechVisualizer);
  }
  speechVisualizer = nullptr;
  AnalyticsUtility::OnClick(Object()->Name(), "SpeechToText");
  // A failed recognition reports itself in the text, which must not become a line that can be sent.
  if (text.View().starts_with(SpeechViewer::kError)) return;
  if (inputField) inputField->SetText(text.IsNone() ? String("") : text);
}

void ChatKeyboard::SetInputField(const String& text) {
  if (!inputField) return;
  // The first letter, which may take several bytes.
  const std::string initial = Text::Left(text.View(), 1);
  // The rest is cut by the byte length of the first letter: for "été" that is two bytes in UTF-8,
  // so it starts at byte 2. An empty text stays empty.
  inputField->SetText(Text::ToUpper(initial) + text.Str().substr(initial.size()));
}

void ChatKeyboard::ChatSubPanelOpen(Ref<ChatSubPanel> subPanel) {
  if (!chatController || !subPanel || !subPanel->panel) return;
  // The previous sub-panel is closed before the new one is recorded as current; the other way
  // round, the controller would lose track of the old one.
  chatController->CloseSubPanel();
  chatController->currentSubChatPanel = subPanel->panel;
  subPanel->panel->SetActive(true);
  subPanel->panel->Send("OpenPanel", chatController->GetData(subPanel->subPanelName));
}

void ChatKeyboard::Update() {
  if (IsAnimating() || isHidden) return;
  VirtualKeyboard::Update();
  if (Input::KeyPressed(Key::Tab)) {
    // Tab selects the field, except on a phone with the letter keys up, where it lowers them.
    if (keyboardState == ChatKeyboardState::Emoji || !Input::IsMobile()) {
      FocusField();
    } else {
      StateChange(ChatKeyboardState::Emoji, keyboardState);
    }
  } else if (Input::KeyPressed(Key::Return) || Input::KeyPressed(Key::KeypadEnter)) {
    if (inputField && Focus::Current() != inputField->Object()) FocusField();
    if (keyboardState != ChatKeyboardState::Emoji) {
      // Sending waits about two frames, some 0.033 seconds at 60 frames a second. MessageSend
      // repeats its checks then, so nothing goes out if the dock has been hidden or the field
      // emptied meanwhile.
      Tween::Call(this, 2 * Time::UnscaledDelta(), [this] { MessageSend(); });
    }
  }
}

}  // namespace pelluna
