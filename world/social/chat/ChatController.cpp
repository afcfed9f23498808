/*
 * Runs the chat dock: it turns picked phrases, emojis and typed lines into sent messages and
 * chooses which panel the player sees. The send handlers pass through MashBlocks, the send
 * interval and FloodBlocks, whose timers Update runs down each frame, and end in SendMessage.
 * Whether typing is offered depends on a stored preference, the parent's block and any silence.
 * Moderation pushes write a silence into the player info, and acknowledging one reopens the main
 * panel so that the choice is made again. Start subscribes to the keyboard and to those pushes,
 * and OnDestroy takes these subscriptions off.
 */
#include "world/social/chat/ChatController.h"

#include "client/account/logout/LogoutController.h"
#include "client/services/reference/CMSServices.h"
#include "client/services/social/ChatService.h"
#include "client/session/PibbTime.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/TemplateCacheService.h"
#include "client/session/forms/ChatSubPanel.h"
#include "client/session/settings/Destination.h"
#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/hud/GUIStackController.h"
#include "client/shell/loaders/LogoutLoader.h"
#include "client/shell/widgets/FocustextOnEnable.h"
#include "client/shell/widgets/TweenReference.h"
#include "core/diagnostics/Log.h"
#include "core/text/Parse.h"
#include "core/text/Text.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "protocol/messages/commands/mail/PlxSendMessageSvc.h"
#include "protocol/messages/commands/moderation/PlxDodirAction.h"
#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "protocol/model/notifications/PlxNotificationTypes.h"
#include "protocol/model/players/PlxDodirDataTO.h"
#include "protocol/model/players/PlxPlayerInfoTO.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "world/items/dock/HideShowDock.h"
#include "world/quests/containers/EmojiDockDataContainer.h"
#include "world/quests/containers/EmojiDockQuestListController.h"
#include "world/quests/framework/QuestController.h"
#include "world/social/chat/ChatPanel.h"
#include "world/social/emoji/EmojiInventoryPanel.h"
#include "world/social/keyboard/ChatKeyboard.h"
#include "world/social/popins/PopInsController.h"

namespace pelluna {
namespace {

constexpr const char* kBlockTitle = "Please use our chat buttons properly";
// The length of the block itself comes from kBlockSeconds, so a change to that constant must be
// carried into this text as well.
constexpr const char* kBlockText =
    "Your chat will now be disabled for 30 seconds. No chat can then be sent for 30 seconds.";
constexpr const char* kEmojiInventoryTemplate = "UI/Controls/Emojis/EmojiInventoryPanelUI";
constexpr float kWhatIsTypechatDelay = 0.1f;
/// The stored date's binary form marks it as universal time in its two top bits.
constexpr int64_t kUniversalKind = int64_t{1} << 62;
// Keeps the low 62 bits, which hold the ticks, and drops both kind bits in one step.
constexpr int64_t kTicksMask = kUniversalKind - 1;

Ref<PlxPlayerInfoTO> PlayerInfo() {
  const auto session = BaseController::GetSession();
  return session ? session->PlayerInfoTO() : nullptr;
}

}  // namespace

PELLUNA_COMPONENT(ChatController);

void ChatController::Describe(Type<ChatController>& type) {
  using Self = ChatController;
  type.Field("openChatButton", &Self::openChatButton)
      .Field("minimizeChatButton", &Self::minimizeChatButton)
      .Field("mainChatPanel", &Self::mainChatPanel)
      .Field("emojiPanel", &Self::emojiPanel)
      .Field("emojiButton", &Self::emojiButton)
      .Field("typedChatPanel", &Self::typedChatPanel)
      .Field("typedChatInput", &Self::typedChatInput)
      .Field("typedChatButton", &Self::typedChatButton)
      .Field("sendOpenChatButton", &Self::sendOpenChatButton)
      .Field("whatIsTypechat", &Self::whatIsTypechat)
      .Field("whatIsTypechatContent", &Self::whatIsTypechatContent)
      .Field("whatIsTypechatDisabledContent", &Self::whatIsTypechatDisabledContent)
      .Field("whatIsTypechatToggle", &Self::whatIsTypechatToggle)
      .Field("toggleChatButton", &Self::toggleChatButton)
      .Field("chatKeyboard", &Self::chatKeyboard)
      .Field("emojiDataContainerParent", &Self::emojiDataContainerParent)
      .Field("sendMessageInterval", &Self::sendMessageInterval);
  type.Operation("ShowChatDock", &Self::ShowChatDock)
      .Operation("HideChatDock", &Self::HideChatDock)
      .Operation("HideGUI", &Self::HideGUI)
      .Operation("OpenMainPanel", &Self::OpenMainPanel)
      .Operation("TypeChatOnClick", &Self::TypeChatOnClick)
      .Operation("OpenTypeChatPanel", &Self::OpenTypeChatPanel)
      .Operation("OnOpenWhatIsTypechat", &Self::OnOpenWhatIsTypechat)
      .Operation("OnCloseWhatIsTypechat", &Self::OnCloseWhatIsTypechat)
      .Operation("OnToggleWhatIsTypechat", &Self::OnToggleWhatIsTypechat)
      .Operation("OnGoToParentsArea", &Self::OnGoToParentsArea)
      .Operation("ToggleEmojiInventory", &Self::ToggleEmojiInventory)
      .Operation("CloseSubPanel", &Self::CloseSubPanel)
      .Operation("ChatMsgSelected", &Self::ChatMsgSelected)
      .Operation("SendTypedChatMsg", Overload<>(&Self::SendTypedChatMsg))
      .Operation("SetActiveChatBar", &Self::SetActiveChatBar);
}

void ChatController::Start() {
  chatJSON = ChatService::ChatStructure();
  // Kept so that the field can be put back to its starting text after a send and when the typing
  // panel opens.
  if (typedChatInput) originalTypedChatInputText = typedChatInput->Text();
  if (const auto context = GetSessionContext()) {
    context->GetService<CMSServices>()->GetNotifications().Done(this, [this](const List<Ref<PlxNotification>>& all) {
      // Until this answer arrives dodirMessageActionNotification is empty, and OnDodirActionNotify
      // ignores what is pushed in the meantime.
      dodirMessageActionNotification = all.Find([](const Ref<PlxNotification>& each) {
        return each && each->notificationType == PlxNotificationTypes::DODIR_MESSAGE;
      });
    });
  }
  if (whatIsTypechatToggle) whatIsTypechatToggle->onChanged.Add(this, &ChatController::OnToggleWhatIsTypechat);
  Subscribe(PlxNotificationNotify::kChannel, {this, &ChatController::OnDodirActionNotify});
  if (chatKeyboard) {
    chatKeyboard->SetController(this);
    chatKeyboard->OnMessageSend.Add(this, Overload<String>(&ChatController::SendTypedChatMsg));
    chatKeyboard->OnEmojiSend.Add(this, &ChatController::ChatMsgSelected);
    chatKeyboard->OnVirtualKeyboardVisibilityChanged.Add(this, &ChatController::OnVirtualKeyboardVisibilityChanged);
  }
  hideShowDock = FindInScene<HideShowDock>();
  if (const auto parent = Object()->Parent(); parent && Object()->SiblingIndex() > 0) {
    // Remembers the neighbour and not an index, because siblings may come and go before
    // OnVirtualKeyboardVisibilityChanged restores the place. An object that starts first among its
    // siblings has no neighbour and is not moved back.
    previousSibling = parent->Child(Object()->SiblingIndex() - 1);
  }
  bringVirtualKeyboardToFront = false;
  Register();
}

void ChatController::OnDestroy() {
  Unregister();
  // OpenWhatIsTypechat may have moved the card under the canvas, where it would outlive this
  // object if it were not destroyed here.
  if (whatIsTypechat) Destroy(whatIsTypechat);
  UnSubscribe(PlxNotificationNotify::kChannel, {this, &ChatController::OnDodirActionNotify});
  if (chatKeyboard) {
    chatKeyboard->OnMessageSend.Remove(this, Overload<String>(&ChatController::SendTypedChatMsg));
    chatKeyboard->OnEmojiSend.Remove(this, &ChatController::ChatMsgSelected);
    chatKeyboard->OnVirtualKeyboardVisibilityChanged.Remove(this, &ChatController::OnVirtualKeyboardVisibilityChanged);
  }
  // Passing null drops the handler from the current container's quest controller.
  SetDockDataContainer(nullptr);
  BaseController::OnDestroy();
}

void ChatController::Register() { SingletonRegistry::Register<ChatController>(this); }
void ChatController::Unregister() { SingletonRegistry::UnRegister<ChatController>(this); }

// Preferences

String ChatController::Key(std::string_view prefix) const {
  const auto session = GetSession();
  return String(std::string(prefix) + (session && session->PlayerInfoTO() ? session->GetWorldName().Str() : ""));
}

bool ChatController::IsTypeChat() const { return StoredSettings::GetInt(Key("ChatType").View(), 1) == 1; }
void ChatController::SetTypeChat(bool value) { StoredSettings::SetInt(Key("ChatType").View(), value ? 1 : 0); }

bool ChatController::IsWhatIsTypeChatShown() const {
  return StoredSettings::GetInt(Key("TypeChatInfoShown").View(), 0) == 1;
}
void ChatController::SetWhatIsTypeChatShown(bool value) {
  StoredSettings::SetInt(Key("TypeChatInfoShown").View(), value ? 1 : 0);
}

bool ChatController::IsTypeChatHidden() const { return StoredSettings::GetInt(Key("TypeChatHidden").View(), 0) == 1; }

bool ChatController::IsChatWarningShown() const {
  // A setting that was never stored does not parse as a number and so counts as never shown. The
  // range is tested on the masked ticks, before a date is made from them.
  const auto stored = Parse::TryInt64(StoredSettings::GetString(Key("IsChatWarningShown").View()).View());
  // A time that no clock can show, as an edited or damaged settings file may hold, counts as never shown.
  if (!stored || (*stored & kTicksMask) > DateTime::kMaxTicks) return false;
  const DateTime shownAt = DateTime::FromTicks(*stored & kTicksMask);
  // Compares whole days, so the warning counts as shown until the day ends: one seen at 23:50 may
  // appear again at 00:10.
  return PibbTime::Time().Date() <= shownAt.Date();
}

void ChatController::SetChatWarningShown(bool value) {
  // The mark cannot be cleared through this method; it lapses by itself when the day changes.
  if (!value) return;
  StoredSettings::SetString(Key("IsChatWarningShown").View(),
                            String(std::to_string(PibbTime::Time().Ticks() | kUniversalKind)));
}

String ChatController::ActiveChatBar() const {
  return activeChatBar.IsEmpty() ? String("genericSiteFrame") : activeChatBar;
}

bool ChatController::IsHidden() const { return !chatKeyboard || chatKeyboard->IsHidden(); }

bool ChatController::IsEmojiInventoryOpen() const { return static_cast<bool>(emojiInventory); }

bool ChatController::IsEmojiInventoryEditing() const {
  return emojiInventory && emojiInventory->State() == EmojiInventoryState::Setup;
}

// Reads a count and sets nothing, despite the name: it tells how many emojis the dock's container
// holds, or 0 with no container.
uint8_t ChatController::SetEmojisCount() const {
  return emojiDockDataContainer ? static_cast<uint8_t>(emojiDockDataContainer->GetCount()) : 0;
}

uint8_t ChatController::MaxSetEmojisCount() const {
  return emojiDockDataContainer ? static_cast<uint8_t>(emojiDockDataContainer->GetCapacity()) : 0;
}

bool ChatController::IsChatBlockedByParent() const {
  const auto info = PlayerInfo();
  return info && info->chatBlockedParent;
}

// A silence holds when the player info names an action, that action's template is found, its code
// is Silence and its expiry lies ahead. If one of these is missing, the player counts as not
// silenced.
bool ChatController::IsPlayerSilenced() const {
  const auto info = PlayerInfo();
  const Ref<PlxDodirDataTO> data = info ? info->dodirDataTO : nullptr;
  if (!data || !data->dodirActionID || !data->dodirExpiryDate) return false;
  const auto context = GetSessionContext();
  const auto action =
      context ? context->GetService<TemplateCacheService>()->GetDodirActionTemplateByOID(data->dodirActionID) : nullptr;
  // The server's clock, so that a device set back cannot shorten a silence.
  return action && action->code == static_cast<int>(DodirActionCode::Silence) &&
         PibbTime::Time() < *data->dodirExpiryDate;
}

bool ChatController::MayType() const {
  const auto session = GetSession();
  return session && session->PlayerInfoTO() && session->IsChatAllowed() && !IsPlayerSilenced();
}

// Phrase bars

OrderedMap<String, Ref<Category>> ChatController::GetData(const String& panelName) const {
  OrderedMap<String, Ref<Category>> merged;
  if (!chatJSON) return merged;
  const Ref<Chatbar> bar =
      chatJSON->Chatbars.Find([&](const Ref<Chatbar>& each) { return each && each->name == panelName; });
  if (!bar) return merged;
  for (const String& name : bar->categories) {
    for (const Ref<Category>& category : chatJSON->Categories) {
      if (!category || category->name != name) continue;
      if (const Ref<Category>* entry = merged.Find(category->aggregateId)) {
        // A copy, so that the menu itself stays as it was loaded.
        const auto joined = New<Category>(**entry);
        joined->content = List<String>::Create();
        joined->content.AddRange((*entry)->content);
        joined->content.AddRange(category->content);
        merged.Set(category->aggregateId, joined);
      } else {
        merged.Add(category->aggregateId, category);
      }
    }
  }
  return merged;
}

// Sending

void ChatController::ShowBlock() {
  SystemMessageManager::DoSystemMessage(kBlockTitle, kBlockText, "Okay", SystemMessageManager::NEGATIVE_FEEBACK_BUTTON,
                                        {}, SystemMessageManager::kDefaultSkin, SystemMessageManager::kNoticeTemplate,
                                        "Cancel");
}

// Counts presses that come within sendMessageInterval of the one before, whether or not they would
// send. The first press of a run finds mashResetTimer at zero and just starts it, so with a
// threshold of 5 the sixth quick press would block. Presses during a block return at once: they
// are not counted and do not lengthen it.
bool ChatController::MashBlocks() {
  if (blockedTimer > 0) return true;
  if (mashResetTimer > 0) ++mashCount;
  mashResetTimer = sendMessageInterval;
  if (mashCount < mashCountThreshold) return false;
  mashCount = 0;
  mashResetTimer = 0;
  blockedTimer = kBlockSeconds;
  ShowBlock();
  return true;
}

// Counts messages that got past the other checks, to catch a player who keeps to the interval but
// sends without pause. The message that reaches the threshold is itself refused. Each one counted
// sets spamResetTimer back to a full second, so the count starts to fall only after a second
// without another.
bool ChatController::FloodBlocks() {
  if (blockedTimer > 0) return true;
  spamResetTimer = 1;
  ++spamCount;
  if (spamCount < messageSpamThreshold) return false;
  spamCount = 0;
  spamResetTimer = 0;
  blockedTimer = kBlockSeconds;
  ShowBlock();
  return true;
}

void ChatController::ChatMsgSelected(String msgName) {
  // This must run before the interval test, because the presses it counts are those that arrive
  // while sendIntervalTimer is still running. FloodBlocks comes last, so that a press refused for
  // coming too soon does not count as a message too.
  if (MashBlocks()) return;
  if (sendIntervalTimer > 0 || blockedTimer > 0) return;
  if (FloodBlocks()) return;
  CloseSubPanel();
  if (emojiPanel) emojiPanel->SetActive(false);
  if (emojiInventory) emojiInventory->ClosePanel();
  // The name may already be an id, as a number; otherwise it is looked up among the menu's entries
  // by name. An entry whose id is not a number gives no id, and nothing is sent.
  std::optional<int64_t> id = Parse::TryInt64(msgName.View());
  if (!id && chatJSON) {
    const auto entry =
        chatJSON->TextEntries.Find([&](const Ref<Textentry>& each) { return each && each->name == msgName; });
    id = entry ? Parse::TryInt64(entry->id.View()) : std::nullopt;
  }
  if (id.value_or(0) != 0) {
    SendMessage(String(std::to_string(*id)), PlxSendMessageSvc::PIBBCHAT);
  } else {
    Log::Info("Invalid msg Id, received 0");
  }
  // The interval starts even when no id was found, so an unknown name is held to the same pace as
  // a sent one.
  sendIntervalTimer = sendMessageInterval;
}

void ChatController::SendTypedChatMsg() {
  if (!typedChatInput) return;
  const String text = typedChatInput->Text();
  // Typed lines are for players whom chat is allowed, by the servers and the parent, and who are not silenced.
  if (!MayType()) return;
  // The order matters as in ChatMsgSelected: `||` stops at the first true, so FloodBlocks counts
  // just the attempts that the earlier tests let through. On refusal the text stays in the field.
  if (MashBlocks() || sendIntervalTimer > 0 || blockedTimer > 0 || FloodBlocks()) return;
  SendMessage(text, PlxSendMessageSvc::PIBBCHAT_PLUS);
  typedChatInput->SetText(originalTypedChatInputText.IsNone() ? String("") : originalTypedChatInputText);
  if (const auto focus = typedChatInput->GetComponent<FocustextOnEnable>()) focus->GetFocus();
  sendIntervalTimer = sendMessageInterval;
}

void ChatController::SendTypedChatMsg(String text) {
  if (!MayType()) return;
  if (MashBlocks() || sendIntervalTimer > 0 || blockedTimer > 0 || FloodBlocks()) {
    // A line refused for its pace is handed back to the keyboard, since this overload has no input
    // field of its own to leave it in. A player who may not type has returned before this, and
    // nothing is handed back.
    if (chatKeyboard) chatKeyboard->KeepUnsent(text);
    return;
  }
  SendMessage(text, PlxSendMessageSvc::PIBBCHAT_PLUS);
  sendIntervalTimer = sendMessageInterval;
}

void ChatController::SendMessage(const String& text, int chatType) {
  // A delegate, when set, replaces the chat service altogether. The handlers above have done their
  // checks by now, so pacing and silence apply to delegated messages as well.
  if (chatSendDelegate) return chatSendDelegate(text, chatType);
  if (const auto context = GetSessionContext()) context->GetService<ChatService>()->SendPublicMessage(text, chatType);
}

// Each frame

void ChatController::StepTimers(float seconds) {
  if (sendIntervalTimer > 0) sendIntervalTimer -= seconds;
  if (blockedTimer > 0) blockedTimer -= seconds;
  // A pause as long as the interval wipes the whole mash count at once, unlike the spam count
  // below, which falls by one a second.
  if (mashResetTimer > 0) {
    mashResetTimer -= seconds;
    if (mashResetTimer <= 0) {
      mashResetTimer = 0;
      mashCount = 0;
    }
  }
  if (spamResetTimer > 0) {
    spamResetTimer -= seconds;
    if (spamResetTimer <= 0) {
      if (spamCount > 0) {
        --spamCount;
        // Carries the overshoot into the next second so that uneven frames do not slow the decay:
        // with a count of 3 and 0.01 s left, a frame of 0.03 s leaves a count of 2 and 0.98 s on
        // the timer. At zero the timer stops.
        spamResetTimer = spamCount == 0 ? 0 : spamResetTimer + 1;
      } else {
        spamResetTimer = 0;
      }
    }
  }
}

void ChatController::Update() {
  StepTimers(Time::Delta());
  const bool typing =
      typedChatPanel && typedChatPanel->IsActive() && typedChatInput && !typedChatInput->Text().IsEmpty();
  if (sendOpenChatButton) sendOpenChatButton->SetInteractable(typing);
  // The chat keyboard sends on Return itself; a second send here would count one key press as two attempts.
  if (typing && !chatKeyboard && (Input::KeyPressed(Key::Return) || Input::KeyPressed(Key::KeypadEnter)))
    SendTypedChatMsg();
}

// Panels

void ChatController::OpenMainPanel() {
  // Phrases are the fallback whenever typing is not preferred, is blocked by the parent or is not
  // allowed just now. The stored preference is left alone, so typing returns by itself when a
  // silence ends and the panel is opened again.
  if (!IsTypeChat() || IsChatBlockedByParent() || !MayType()) {
    if (typedChatButton)
      typedChatButton->SetActive(!IsPlayerSilenced() && (!IsChatBlockedByParent() || !IsTypeChatHidden()));
    if (mainChatPanel) mainChatPanel->Object()->SetActive(true);
    if (typedChatPanel) typedChatPanel->SetActive(false);
  } else {
    if (typedChatPanel) typedChatPanel->SetActive(true);
    if (mainChatPanel) mainChatPanel->Object()->SetActive(false);
    OpenTypeChatPanel();
  }
  // Filled even when the typing panel is in front, so the phrases are ready if the player
  // switches.
  if (mainChatPanel) mainChatPanel->OpenPanel(GetData(ActiveChatBar()));
  if (chatKeyboard) chatKeyboard->UpdateChatType();
}

// Puts the field back to its starting text and activates nothing; callers switch the panels
// themselves. A draft left in the field is lost here.
void ChatController::OpenTypeChatPanel() {
  if (typedChatInput && !originalTypedChatInputText.IsNone()) typedChatInput->SetText(originalTypedChatInputText);
}

// Switches to typing and stores that as the preference. With the parent's block on, the preference
// stays as it was and the explaining card opens in place of the panel.
void ChatController::TypeChatOnClick() {
  if (!IsChatBlockedByParent()) {
    if (typedChatPanel) typedChatPanel->SetActive(true);
    if (mainChatPanel) mainChatPanel->Object()->SetActive(false);
    OpenTypeChatPanel();
    SetTypeChat(true);
    return;
  }
  OnOpenWhatIsTypechat();
  if (emojiButton) emojiButton->SetActive(false);
  if (mainChatPanel) mainChatPanel->Object()->SetActive(false);
}

void ChatController::OnOpenWhatIsTypechat() {
  Tween::Call(this, kWhatIsTypechatDelay, [this] { OpenWhatIsTypechat(); });
}

void ChatController::OpenWhatIsTypechat() {
  if (!whatIsTypechat) return;
  // Under the canvas the card is no longer bound to the dock's own place or visibility.
  // OnCloseWhatIsTypechat brings it back.
  if (const auto canvas = SceneObject::Find("Canvas")) whatIsTypechat->SetParent(canvas, Keep::Local);
  whatIsTypechat->SetActive(true);
  const bool blocked = IsChatBlockedByParent();
  if (whatIsTypechatToggle) {
    whatIsTypechatToggle->Object()->SetActive(blocked);
    // Set silently so that showing the stored state does not run OnToggleWhatIsTypechat, which
    // would store it again and change the typing button.
    whatIsTypechatToggle->SetOnSilently(IsTypeChatHidden());
  }
  // A blocked player has seen just the disabled content, so the card is not marked as shown and
  // ShowChatDock can still present it once the parent allows typing.
  if (!blocked) SetWhatIsTypeChatShown(true);
  if (whatIsTypechatDisabledContent) whatIsTypechatDisabledContent->SetActive(blocked);
  if (whatIsTypechatContent) whatIsTypechatContent->SetActive(!blocked);
}

void ChatController::OnCloseWhatIsTypechat() {
  if (!whatIsTypechat) return;
  whatIsTypechat->SetParent(Object(), Keep::Local);
  whatIsTypechat->SetActive(false);
  // Its button took the focus from the line's field when it was pressed, and has just gone with the card: typing goes
  // on in the field. A dock still sliding in gives the field the focus itself when it comes to rest.
  if (IsInAnimation() || Input::IsMobile() || !typedChatPanel || !typedChatPanel->IsActive() || !typedChatInput) return;
  if (const auto focus = typedChatInput->GetComponent<FocustextOnEnable>()) focus->GetFocus();
}

// A value of true means hide. The choice is stored in either case, but the button changes at once
// only under the parent's block, the one case in which OpenMainPanel heeds the setting.
void ChatController::OnToggleWhatIsTypechat(bool value) {
  if (IsChatBlockedByParent() && typedChatButton) typedChatButton->SetActive(!value);
  StoredSettings::SetInt(Key("TypeChatHidden").View(), value ? 1 : 0);
}

void ChatController::OnGoToParentsArea() {
  SystemMessageManager::DoSystemMessage(
      "Leave Game?", "You will exit Pelluna. Would you like to go to to parents area now?", "Parents Area",
      SystemMessageManager::NEGATIVE_FEEBACK_BUTTON,
      {this,
       [](bool accepted) {
         if (!accepted) return;
         // Stored before the logout starts, so that the wish to see the parents area outlasts this
         // session.
         StoredSettings::SetInt("LoadParentsArea", 1);
         BaseLoader::Add<LogoutLoader>()->onDestroyQuit = false;
       }},
      SystemMessageManager::kDefaultSkin, SystemMessageManager::kQuestionTemplate, "Stay Here");
}

// Emoji inventory and sub-panels

void ChatController::ToggleEmojiInventory() {
  if (isInAnimation) return;
  // While a panel exists the same button closes it, so there is no second inventory beside the
  // first.
  if (emojiInventory) return emojiInventory->ClosePanel();
  const Weak<SceneObject> made = LoadControl::Instantiate(kEmojiInventoryTemplate, false);
  const auto panel = made ? made->GetComponent<EmojiInventoryPanel>() : nullptr;
  if (!panel) return;
  emojiInventory = panel->Initialize(this, emojiDataContainerParent);
  if (const auto stack = GUIStackController::Current()) {
    if (const auto top = stack->TopmostCanvas()) {
      made->SetParent(top, Keep::Local);
      made->SetAsLastSibling();
    }
  }
  CloseSubPanel();
}

void ChatController::SetDockDataContainer(const Weak<EmojiDockDataContainer>& container) {
  // The handler comes off the old container before the new one is stored, since the old one can no
  // longer be reached afterwards. Setting the same container twice therefore leaves one
  // subscription.
  if (emojiDockDataContainer && emojiDockDataContainer->GetQuestController()) {
    emojiDockDataContainer->GetQuestController()->OnQuestItemUpdated.Remove(
        this, &ChatController::OnDockContainerQuestItemUpdated);
  }
  emojiDockDataContainer = container;
  if (container && container->GetQuestController()) {
    container->GetQuestController()->OnQuestItemUpdated.Add(this, &ChatController::OnDockContainerQuestItemUpdated);
  }
}

void ChatController::OnDockContainerQuestItemUpdated(Ref<PlxPlayerQuestObject>, int) {
  if (IsEmojiInventoryEditing()) emojiInventory->UpdatePanelState();
}

void ChatController::CloseSubPanel() {
  if (currentSubChatPanel) currentSubChatPanel->SetActive(false);
}

void ChatController::ChatSubPanelOpen(Ref<ChatSubPanel> subPanel) {
  if (!subPanel || !subPanel->panel) return;
  if (emojiPanel) emojiPanel->SetActive(false);
  // The previous sub-panel is closed while currentSubChatPanel still points to it; after the
  // assignment below it could no longer be found and would stay open.
  CloseSubPanel();
  currentSubChatPanel = subPanel->panel;
  Log::Info("opening chat sub panel {}", subPanel->panel->Name());
  subPanel->panel->SetActive(true);
  if (const auto row = subPanel->panel->GetComponent<ChatPanel>()) row->OpenPanel(GetData(subPanel->subPanelName));
}

// The dock

void ChatController::ShowChatDock() {
  // A dock in motion ignores the request, and callers are not told; DestinationFound tests
  // isInAnimation itself for that reason.
  if (isInAnimation || !chatKeyboard) return;
  chatKeyboard->ShowKeyboard();
  if (IsTypeChat() && !IsChatBlockedByParent()) {
    if (!IsWhatIsTypeChatShown()) OnOpenWhatIsTypechat();
    ShowSafetyPopIn();
  }
  if (hideShowDock) {
    // The item dock's state is remembered so that HideChatDock can restore it. A visible dock
    // stores false and is hidden now; on closing, true differs from false and it is clicked back.
    // One already hidden stores true and is left alone both times.
    lastHideShowDockHiddenState = hideShowDock->IsHidden();
    if (!lastHideShowDockHiddenState) hideShowDock->HideDockClicked();
  }
}

void ChatController::ShowSafetyPopIn() {
  const auto info = PlayerInfo();
  if (!info || !info->birthDate) return;
  const DateTime now = PibbTime::Time();
  const DateTime born = *info->birthDate;
  int age = now.Year() - born.Year();
  // Takes a year off until the birthday has come round. Someone born on 20 June 2010 is 13 on 19
  // June 2024 and still gets the message; a day later they are 14 and do not. Without a birth date
  // the message is not shown.
  if (now.Month() < born.Month() || (now.Month() == born.Month() && now.Day() < born.Day())) --age;
  if (age > 13 || IsChatWarningShown()) return;
  const auto popIns = PopInsController::Find();
  if (!popIns) return;
  const auto popIn = popIns->PlayMessage("Chat Safety", kSafetyPopIn, kSafetyPopInSeconds);
  // Counted as seen only once it is on the screen, so that one still waiting behind others shows another day too.
  if (const auto tween = popIn ? popIn->GetComponent<TweenReference>() : nullptr)
    tween->SetOnDisplayed({this, [this] { SetChatWarningShown(true); }});
}

void ChatController::HideChatDock() {
  if (isInAnimation || !chatKeyboard) return;
  if (emojiInventory) {
    emojiInventory->ClosePanel();
    isInAnimation = false;
  }
  chatKeyboard->HideKeyboard(false);
  if (hideShowDock && hideShowDock->IsHidden() != lastHideShowDockHiddenState) hideShowDock->HideDockClicked();
}

// Unlike ShowChatDock this does not wait for an animation, opens no card or safety message, and
// does not record the item dock's earlier state.
void ChatController::ShowForcedChatDock() {
  if (!chatKeyboard) return;
  chatKeyboard->ShowKeyboard();
  if (hideShowDock && !hideShowDock->IsHidden()) hideShowDock->HideDockClicked();
}

void ChatController::HideForcedChatDock() {
  if (emojiInventory) {
    emojiInventory->ClosePanel();
    isInAnimation = false;
  }
  if (chatKeyboard) chatKeyboard->HideKeyboard(false);
  // With no remembered state to go by, a hidden item dock is brought back even if the player had
  // hidden it before the chat was forced open.
  if (hideShowDock && hideShowDock->IsHidden()) hideShowDock->HideDockClicked();
}

void ChatController::ShowChatToggleButton() {
  if (toggleChatButton) toggleChatButton->SetActive(true);
}

void ChatController::HideChatToggleButton() {
  if (toggleChatButton) toggleChatButton->SetActive(false);
}

void ChatController::OverrideKeyboardSize(KeyboardSize size) {
  if (chatKeyboard) chatKeyboard->OverrideKeyboardSize(size);
}

void ChatController::ResetKeyboardSize() {
  if (chatKeyboard) chatKeyboard->ResetKeyboardSize();
}

void ChatController::CloseVirtualKeyboard() {
  if (IsTypeChat() && chatKeyboard) chatKeyboard->OnBlockerPointerDown();
}

void ChatController::HideGUI() {
  if (openChatButton) openChatButton->SetActive(true);
  for (const auto& part : {minimizeChatButton, typedChatPanel, emojiPanel, emojiButton}) {
    if (part) part->SetActive(false);
  }
  if (mainChatPanel) mainChatPanel->Object()->SetActive(false);
  // Comes last and may do nothing while the dock is moving; the panels above are hidden all the
  // same.
  HideChatDock();
}

void ChatController::OnVirtualKeyboardVisibilityChanged(bool shown) {
  if (bringVirtualKeyboardToFront && shown) return Object()->SetAsLastSibling();
  if (previousSibling && Object()->SiblingIndex() != previousSibling->SiblingIndex() + 1) {
    const int place = previousSibling->SiblingIndex();
    // Moving an object first takes it out of the row, which shifts later siblings down by one.
    // With the neighbour at 2, an object at 5 goes to 3; an object at 0 goes to 2, because the
    // neighbour has by then slipped to 1.
    Object()->SetSiblingIndex(Object()->SiblingIndex() > place ? place + 1 : place);
  }
}

// Moderation

void ChatController::OnDodirActionNotify(Ref<PlxClientNotify> push) {
  const auto body = push->BodyAs<PlxNotificationNotify::PlxRequest>();
  if (!dodirMessageActionNotification || !body || body->oid != dodirMessageActionNotification->oid) return;
  const auto context = GetSessionContext();
  const auto action =
      context ? context->GetService<TemplateCacheService>()->GetDodirActionTemplateByOID(body->objectID) : nullptr;
  const auto info = PlayerInfo();
  if (!action || !info) return;
  // The action is recorded before the message is shown, so IsPlayerSilenced answers by it at once.
  // A later action overwrites the earlier one, which is how UnSilence ends a silence before its
  // expiry. Codes with no title below are recorded too, but show no message.
  if (!info->dodirDataTO) info->dodirDataTO = New<PlxDodirDataTO>();
  info->dodirDataTO->dodirActionID = body->objectID;
  info->dodirDataTO->dodirExpiryDate = body->targetTime;
  info->dodirDataTO->dodirMessage = body->source;
  using Code = DodirActionCode;
  const auto code = static_cast<Code>(action->code);
  const char* title = nullptr;
  switch (code) {
    case Code::Message: title = "Chat System Message"; break;
    case Code::Warn: title = "Chat System Warning"; break;
    case Code::Silence: title = "Chat System Silenced"; break;
    case Code::UnSilence: title = "Chat System UnSilenced"; break;
    case Code::Suspend: title = "Chat System Suspended"; break;
    case Code::UnSuspend: title = "Chat System UnSuspended"; break;
    case Code::Ban: title = "Chat System Banned"; break;
    case Code::UnBan: title = "Chat System UnBanned"; break;
    default: return;
  }
  // Suspend and Ban end the session when the message is answered; the others just acknowledge and
  // go on.
  const bool logsOut = code == Code::Suspend || code == Code::Ban;
  SystemMessageManager::DoSystemMessage(title, body->source, "Okay", SystemMessageManager::NEGATIVE_FEEBACK_BUTTON,
                                        logsOut ? CallbackDelegate<bool>(this, &ChatController::LogOutAndAcknowledge)
                                                : CallbackDelegate<bool>(this, &ChatController::AcknowledgeDodir),
                                        SystemMessageManager::kDefaultSkin, SystemMessageManager::kNoticeTemplate,
                                        "Cancel");
}

void ChatController::AcknowledgeDodir(bool) {
  if (const auto context = GetSessionContext()) context->GetService<ChatService>()->ProcessDodirMessage();
  // Chooses the panel again under the new state, so a player just silenced is moved from typing to
  // phrases, and one released gets typing back if it is preferred.
  OpenMainPanel();
}

// The answer makes no difference: the logout starts either way, and the action is then
// acknowledged like the others.
void ChatController::LogOutAndAcknowledge(bool accepted) {
  Object()->AddComponent<LogoutController>()->Logout(true);
  AcknowledgeDodir(accepted);
}

// Guided navigation

bool ChatController::DestinationFound(const Ref<Destination>& destination) {
  if (!destination || !chatKeyboard) return false;
  if (destination->type == Destination::TYPE_OPEN_CHAT) {
    // Looking for this destination also opens a hidden dock. The result is read from the keyboard
    // afterwards, so it tells whether the dock is now open and not whether it was before.
    if (chatKeyboard->IsHidden() && !isInAnimation) ShowChatDock();
    return !chatKeyboard->IsHidden();
  }
  if (destination->type == Destination::TYPE_EMOJI_PANEL) return !chatKeyboard->IsHidden() && !isInAnimation;
  return false;
}

Routine ChatController::Execute(List<Ref<Destination>>, Ref<Destination> destination) {
  if (!destination || !chatKeyboard) co_return;
  if (destination->type == Destination::TYPE_OPEN_CHAT) {
    if (chatKeyboard->IsHidden()) ShowChatDock();
  } else if (destination->type == Destination::TYPE_EMOJI_PANEL) {
    // The inventory belongs to an open dock, so with the dock hidden the step ends here without
    // being reported as reached.
    if (chatKeyboard->IsHidden()) co_return;
    ToggleEmojiInventory();
  } else {
    co_return;
  }
  Reached(true);
}

Routine ChatController::Tutorial(List<Ref<Destination>>, Ref<Destination>, Ref<PointerEvent>) {
  throw NotImplementedError("The chat has no tutorial step");
  co_return;
}

}  // namespace pelluna
