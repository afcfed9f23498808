#pragma once

#include "client/shell/hud/GUIElement.h"
#include "core/object/Event.h"
#include "engine/tween/Tween.h"
#include "world/social/keyboard/KeyboardSize.h"
#include "world/social/keyboard/VirtualKeyboard.h"

namespace pelluna {

class Button;
class ChatController;
class ChatPanel;
struct ChatSubPanel;

/// The chat dock's keyboard: hidden, showing the phrase or typed-chat bar with the emoji bar, or with its letter keys
/// up (on a phone only; elsewhere the physical keyboard types into the field). It sends typed lines through
/// OnMessageSend to the chat controller, which owns it.
class ChatKeyboard : public VirtualKeyboard {
 public:
  static void Describe(Type<ChatKeyboard>& type);

  static constexpr KeyboardSize DEFAULT_SIZE{128, 128, 180, 0};
  static constexpr float kMoveSeconds = 0.315f;
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kButtonFadeSeconds = 0.21f;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnKeyDown(const Weak<ChatKeyboardKey>& key) override;
  void OnInputFieldSelected(const String& text) override;
  void StateChange(ChatKeyboardState state, ChatKeyboardState last) override;

  void ShowKeyboard();
  void HideKeyboard(bool instant);
  void SetController(const Weak<ChatController>& controller) { chatController = controller; }
  void MessageSend();
  /// Gives back a line that the chat controller did not send (too soon after the last, or while chat is blocked), so
  /// that the child can send it again rather than lose it.
  void KeepUnsent(const String& text);
  void OnBlockerPointerDown();
  void TypeChatOnClick();
  void ButtonChatOnClick();
  void OnDictate();
  /// What dictation heard, for the input field. A failure report leaves the field as it was.
  void OnSpeechSuccess(const String& text);
  /// A spoken sentence, with a capital first letter.
  void SetInputField(const String& text);
  void OverrideKeyboardSize(KeyboardSize size) { keyboardSize = size; }
  void ResetKeyboardSize() { keyboardSize = DEFAULT_SIZE; }
  void ChatSubPanelOpen(Ref<ChatSubPanel> subPanel);
  void UpdateChatType();

  bool IsHidden() const { return isHidden; }
  float CurrentSizeNormalized() const { return currentSizeNormalized; }
  void SetCurrentSizeNormalized(float value);
  static bool IsScalingOpenKeyboard();
  static Vector3 HiddenContainerPosition() { return {0, -500, 0}; }
  static Vector3 EmojiContainerPosition() { return {0, -200, 0}; }
  static Vector3 KeyboardContainerPosition() { return {0, 0, 0}; }
  const KeyboardSize& GetKeyboardSize() const { return keyboardSize; }

  Event<String> OnMessageSend;
  Event<String> OnEmojiSend;
  Event<bool> OnVirtualKeyboardVisibilityChanged;

 private:
  void DisplayVirtualKeyboard(bool show);
  void FadeGroup(const Weak<AlphaGroup>& group, float to, float seconds);
  void SetAnimating(bool value);
  bool IsAnimating() const;
  void ShowOpenButton(bool open);
  void FocusField();
  void BuildKeys();
  void MakeRoomForKeys(bool show);

  Weak<SceneObject> openChatButton;
  Weak<SceneObject> closeChatButton;
  Weak<AlphaGroup> openCloseChatButtonGroup;
  Weak<SceneObject> typedChat;
  Weak<SceneObject> typeChatButton;
  Weak<Button> sendButton;
  Weak<SceneObject> keyboardInputBlocker;
  Weak<ChatPanel> buttonChat;
  Weak<SceneObject> buttonChatButton;
  Weak<AlphaGroup> emojiCanvasGroup;
  /// Where the keys of the built-in layout go, a row each, when it holds none.
  Weak<SceneObject> keyRows;
  String keyTemplate = "UI/Controls/Chat/ChatKeyboardKey";

  Vector2 originalHorizontalOffset;
  KeyboardSize keyboardSize = DEFAULT_SIZE;
  float originalHeight = 0;
  float currentSizeNormalized = 0;
  Weak<ChatController> chatController;
  Weak<SceneObject> speechVisualizer;
  Weak<SceneObject> originalParent;
  /// False until the first hide, at start.
  bool isHidden = false;
  /// What the HUD shows while the letter keys are up on a phone.
  PermissionSet keysRoom;
};

}  // namespace pelluna
