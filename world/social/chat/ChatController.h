#pragma once

#include <cstdint>
#include <functional>

#include "client/account/guidance/IDestination.h"
#include "client/session/settings/ChatRootObject.h"
#include "client/shell/nodes/SingletonRegistry.h"
#include "protocol/components/BaseController.h"
#include "world/social/keyboard/KeyboardSize.h"

namespace pelluna {

class Button;
class ChatKeyboard;
class ChatPanel;
class EmojiDockDataContainer;
class EmojiInventoryPanel;
class HideShowDock;
class InputField;
class PlxClientNotify;
class PlxNotification;
class PlxPlayerQuestObject;
class Toggle;
struct ChatSubPanel;

/// Kinds of moderation that the chat's moderators send.
PELLUNA_ENUM(DodirActionCode, Message, Warn, Silence, UnSilence, Suspend, UnSuspend, Ban, UnBan);

/// The world screen's chat: it owns the chat dock, turns a chosen phrase, emoji or typed line into a send, guards
/// against mashing and flooding, shows what the moderators push, and opens the emoji inventory. Chat that others send
/// reaches their pets' bubbles without passing here.
class ChatController : public BaseController, public ISingleton, public IDestination {
 public:
  static void Describe(Type<ChatController>& type);

  static constexpr float kBlockSeconds = 30;
  static constexpr int kMaxSetEmojis = 12;
  static constexpr const char* kSafetyPopIn = "UI/Controls/PopIns/ChatSafetyMsg";
  static constexpr int kSafetyPopInSeconds = 10;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Register() override;
  void Unregister() override;
  bool DestinationFound(const Ref<Destination>& destination) override;
  Routine Execute(List<Ref<Destination>> path, Ref<Destination> destination) override;
  Routine Tutorial(List<Ref<Destination>> path, Ref<Destination> destination, Ref<PointerEvent> pointerData) override;

  /// Once a server day, a player of 13 or less is reminded how to chat safely as typed chat opens.
  void ShowSafetyPopIn();
  void ShowChatDock();
  void HideChatDock();
  void ShowForcedChatDock();
  void HideForcedChatDock();
  void ShowChatToggleButton();
  void HideChatToggleButton();
  void OverrideKeyboardSize(KeyboardSize size);
  void ResetKeyboardSize();
  void CloseVirtualKeyboard();
  void HideGUI();
  Weak<ChatKeyboard> Keyboard() const { return chatKeyboard; }

  /// The categories of a phrase bar by aggregate id, those of one id merged in order.
  OrderedMap<String, Ref<Category>> GetData(const String& panelName) const;

  void OpenMainPanel();
  void TypeChatOnClick();
  void OpenTypeChatPanel();
  void OnOpenWhatIsTypechat();
  void OpenWhatIsTypechat();
  void OnCloseWhatIsTypechat();
  void OnToggleWhatIsTypechat(bool value);
  void OnGoToParentsArea();

  void ToggleEmojiInventory();
  void CloseSubPanel();
  void ChatSubPanelOpen(Ref<ChatSubPanel> subPanel);

  /// A phrase by its text entry's name or id, or an emoji by its item's id.
  void ChatMsgSelected(String msgName);
  /// What the typed-chat field holds.
  void SendTypedChatMsg();
  void SendTypedChatMsg(String text);
  void SendMessage(const String& text, int chatType);
  void SetChatSendDelegate(std::function<void(String, int)> callback) { chatSendDelegate = std::move(callback); }
  void ClearChatSendDelegate() { chatSendDelegate = nullptr; }

  void SetDockDataContainer(const Weak<EmojiDockDataContainer>& container);
  void OnDockContainerQuestItemUpdated(Ref<PlxPlayerQuestObject> questItem, int delta);

  /// By the moderators, until a time of the server's clock.
  bool IsPlayerSilenced() const;
  /// Typed lines need chat to be allowed, and by the parent, and the player not to be silenced.
  bool MayType() const;

  bool IsInAnimation() const { return isInAnimation; }
  void SetInAnimation(bool value) { isInAnimation = value; }
  bool IsBringVirtualKeyboardToFront() const { return bringVirtualKeyboardToFront; }
  void SetBringVirtualKeyboardToFront(bool value) { bringVirtualKeyboardToFront = value; }
  bool IsHidden() const;
  bool IsEmojiInventoryOpen() const;
  bool IsEmojiInventoryEditing() const;
  uint8_t SetEmojisCount() const;
  uint8_t MaxSetEmojisCount() const;
  const Weak<EmojiDockDataContainer>& GetEmojiDockDataContainer() const { return emojiDockDataContainer; }
  String ActiveChatBar() const;
  void SetActiveChatBar(const String& value) { activeChatBar = value; }
  bool CanSendMessage() const { return sendIntervalTimer <= 0 && blockedTimer <= 0; }
  bool IsTypeChat() const;
  void SetTypeChat(bool value);
  bool IsWhatIsTypeChatShown() const;
  void SetWhatIsTypeChatShown(bool value);
  bool IsChatWarningShown() const;
  void SetChatWarningShown(bool value);
  bool IsTypeChatHidden() const;
  float BlockedTimer() const { return blockedTimer; }

  Weak<SceneObject> currentSubChatPanel;
  float sendMessageInterval = 0.5f;
  uint8_t messageSpamThreshold = 30;
  uint8_t mashCountThreshold = 10;

 private:
  String Key(std::string_view prefix) const;
  /// Both tell the player when they block.
  bool MashBlocks();
  bool FloodBlocks();
  void ShowBlock();
  void StepTimers(float seconds);
  void OnVirtualKeyboardVisibilityChanged(bool shown);
  void OnDodirActionNotify(Ref<PlxClientNotify> push);
  void AcknowledgeDodir(bool);
  void LogOutAndAcknowledge(bool);
  bool IsChatBlockedByParent() const;

  Weak<SceneObject> openChatButton;
  Weak<SceneObject> minimizeChatButton;
  Weak<ChatPanel> mainChatPanel;
  Weak<SceneObject> emojiPanel;
  Weak<SceneObject> emojiButton;
  Weak<SceneObject> typedChatPanel;
  Weak<InputField> typedChatInput;
  Weak<SceneObject> typedChatButton;
  Weak<Button> sendOpenChatButton;
  Weak<SceneObject> whatIsTypechat;
  Weak<SceneObject> whatIsTypechatContent;
  Weak<SceneObject> whatIsTypechatDisabledContent;
  Weak<Toggle> whatIsTypechatToggle;
  Weak<SceneObject> toggleChatButton;
  Weak<ChatKeyboard> chatKeyboard;
  Weak<SceneObject> emojiDataContainerParent;

  Weak<EmojiInventoryPanel> emojiInventory;
  Weak<EmojiDockDataContainer> emojiDockDataContainer;
  String activeChatBar;
  Ref<ChatRootObject> chatJSON;
  String originalTypedChatInputText;
  float sendIntervalTimer = 0;
  float spamResetTimer = 0;
  uint8_t spamCount = 0;
  float mashResetTimer = 0;
  uint8_t mashCount = 0;
  float blockedTimer = 0;
  bool lastHideShowDockHiddenState = false;
  Weak<HideShowDock> hideShowDock;
  Weak<SceneObject> previousSibling;
  std::function<void(String, int)> chatSendDelegate;
  Ref<PlxNotification> dodirMessageActionNotification;
  bool isInAnimation = false;
  bool bringVirtualKeyboardToFront = false;
};

}  // namespace pelluna
