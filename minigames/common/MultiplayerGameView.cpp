/*
 * Turns the events of a two-player quest into the starts, turns and moves of a game. Initialize
 * listens to the quest and then announces the start; IsReadyToStart and IsReadyToTurn answer by
 * counting what the quest has gathered. SendNextMove holds a move in nextMove until
 * SendCurrentState sends the state and the move after it, and the peer's arrive in OnQuestEvent,
 * which fills otherPlayerState and calls TriggerMove. In single play the send methods do nothing
 * and the ready checks need only the quest controller. Chat runs beside this on a channel of its
 * own.
 */
#include "minigames/common/MultiplayerGameView.h"

#include "client/services/social/ChatService.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/rules/RuleData.h"
#include "core/diagnostics/Log.h"
#include "core/text/Parse.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "minigames/common/EmojiPanelPVPController.h"
#include "protocol/messages/world/pushes/PlxChatNotify.h"
#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/quests/PlxQuest.h"
#include "world/quests/games/GameQuestController.h"
#include "world/quests/games/GameStartUpData.h"
#include "world/social/chat/ChatBubble.h"

namespace pelluna {
namespace {

using Self = MultiplayerGameView;

constexpr int kPublicChat = 0;

// Counts the entries with this hierarchy, and with this count if one is given. Null entries are
// passed over.
int CountOf(const List<Ref<RuleData>>& gathered, const char* hierarchy, std::optional<int> count = {}) {
  return gathered
      .Where([&](const Ref<RuleData>& entry) {
        return entry && entry->hierarchy == hierarchy && (!count || entry->count == *count);
      })
      .Count();
}

}  // namespace

PELLUNA_COMPONENT(MultiplayerGameView);

bool MultiplayerGameView::BothStarted(const List<Ref<RuleData>>& gathered) {
  // The test is for exactly two, so a third start event makes it false again.
  return CountOf(gathered, "Do.Initialize") == 2;
}

bool MultiplayerGameView::BothReachedTurn(const List<Ref<RuleData>>& gathered, int turn) {
  const int reached = CountOf(gathered, "Do.Turn", turn);
  // Two or four entries pass, one or three do not. The first test is needed because 0 is even too.
  return reached >= 1 && reached % 2 == 0;
}

Ref<RuleData> MultiplayerGameView::SeedOf(const List<Ref<RuleData>>& gathered) {
  return gathered.Find([](const Ref<RuleData>& entry) { return entry && entry->hierarchy == "Game.Seed"; });
}

std::optional<String> MultiplayerGameView::ChatNumber(const String& name) {
  const auto number = Parse::TryInt64(name.View());
  if (!number || *number == 0) return std::nullopt;
  // The text is built anew from the parsed number, so the characters of the name itself are never
  // sent.
  return String(std::to_string(*number));
}

void MultiplayerGameView::Describe(Type<MultiplayerGameView>& type) {
  type.Operation("ChatMsgSelected", &Self::ChatMsgSelected);
}

void MultiplayerGameView::Initialize(const Ref<GameStartUpData>& data) {
  GameView::Initialize(data);
  if (IsMultiplayer()) PrepareChat();
  if (const auto quest = data ? data->questController : Weak<GameQuestController>()) {
    // The handlers are in place before SendStartGame below, so that an answer to the start finds
    // them listening. They are added in single play as well.
    quest->OnQuestEventCollected.Add(this, &Self::OnQuestEvent);
    quest->OnPlayerLeft.Add(this, &Self::OnPlayerLeft);
    quest->OnPlayerAdded.Add(this, &Self::OnPlayerAdded);
    quest->OnPlayerRemoved.Add(this, &Self::OnPlayerRemoved);
  }
  SendStartGame();
}

void MultiplayerGameView::OnDestroy() {
  GameView::OnDestroy();
  // Only a multiplayer game has subscribed to the chat, and isChatting remembers that without
  // asking the quest, which may be gone by now.
  if (isChatting) UnSubscribe(PlxChatNotify::kChannel, {this, &Self::OnChat});
  isChatting = false;
  if (const auto quest = startUpData ? startUpData->questController : Weak<GameQuestController>()) {
    // Each handler added in Initialize is removed here, so that the quest does not call a
    // destroyed view.
    quest->OnQuestEventCollected.Remove(this, &Self::OnQuestEvent);
    quest->OnPlayerLeft.Remove(this, &Self::OnPlayerLeft);
    quest->OnPlayerAdded.Remove(this, &Self::OnPlayerAdded);
    quest->OnPlayerRemoved.Remove(this, &Self::OnPlayerRemoved);
  }
}

// False as long as the start data, the quest controller or its quest is missing, so the methods
// that test this first can then use the controller.
bool MultiplayerGameView::IsMultiplayer() const {
  const auto quest = startUpData ? startUpData->questController : Weak<GameQuestController>();
  return quest && quest->GetQuest() && quest->GetQuest()->isMultiplayer;
}

// The result points into the quest controller's own list, so use it at once and do not keep it. It
// is null when there is no controller or no list yet.
const List<Ref<RuleData>>* MultiplayerGameView::Gathered() const {
  const auto quest = startUpData ? startUpData->questController : Weak<GameQuestController>();
  return quest && quest->gameRuleData ? &quest->gameRuleData : nullptr;
}

// False for everyone while there is no session or no player in it.
bool MultiplayerGameView::IsMe(PlxOID player) const {
  return GetSession() && GetSession()->Player() && player == GetSession()->Player()->oid;
}

Ref<RuleData> MultiplayerGameView::GetSeed() const {
  const auto gathered = Gathered();
  return gathered ? SeedOf(*gathered) : nullptr;
}

void MultiplayerGameView::SendStartGame() {
  if (!startUpData || !IsMultiplayer()) return;
  // The last number of each event is its count: 1 here, the turn in SendTurn and the move in
  // SendCurrentState.
  startUpData->questController->SendQuestEvent("Do.Initialize", kInitializeEvent, 1, true);
}

bool MultiplayerGameView::IsReadyToStart() const {
  if (!startUpData || !startUpData->questController) return false;
  // Single play has nobody to wait for.
  if (!IsMultiplayer()) return true;
  const auto gathered = Gathered();
  return gathered && BothStarted(*gathered);
}

void MultiplayerGameView::SendTurn(int turn) {
  if (!startUpData || !IsMultiplayer()) return;
  startUpData->questController->SendQuestEvent("Do.Turn", kTurnEvent, turn, true);
}

bool MultiplayerGameView::IsReadyToTurn(int turn) const {
  if (!startUpData || !startUpData->questController) return false;
  if (!IsMultiplayer()) return true;
  const auto gathered = Gathered();
  // The turn was sent as the event's count, so turn 3 is reached when two entries of "Do.Turn"
  // have the count 3.
  return gathered && BothReachedTurn(*gathered, turn);
}

void MultiplayerGameView::SendNextMove(int move) {
  if (!IsMultiplayer()) return;
  // A move of 0 asks the game for its move through GetMove. In nextMove, 0 means that nothing is
  // waiting, so a game has to number its real moves from something else.
  nextMove = move == 0 ? GetMove() : move;
}

void MultiplayerGameView::SendCurrentState() {
  if (!IsMultiplayer() || nextMove == 0) return;
  // Taking the move out at once means that a second call, made while the state is still on its
  // way, sends nothing.
  const int move = std::exchange(nextMove, 0);
  const Weak<GameQuestController> quest = startUpData->questController;
  if (!quest->playerQuest) return;
  // The state always travels before the move, which is sent only once the state has arrived.
  quest->SendQuestEvent("Do.Collect", kCollectEvent, 1, true, {GetCurrentState()}).Done(this, [quest, move] {
    // The answer can come after the quest controller has gone, so the weak reference is tested
    // again.
    if (quest) quest->SendQuestEvent("Do.Move", kMoveEvent, move, true);
  });
}

String MultiplayerGameView::GetCurrentState() const { return playerState ? playerState->Serialize() : String(); }

bool MultiplayerGameView::CompareStates() const {
  // A missing state counts as a mismatch.
  return playerState && otherPlayerState && playerState->Compare(*otherPlayerState);
}

Promise<> MultiplayerGameView::ExitGameOnDisconnect() {
  co_await startUpData->questController->SendCompletionEvent(false).Succeeds();
  // The view may have been destroyed while the event was on its way, and ExitGame must not run on
  // it then.
  if (!IsDestroyed()) ExitGame();
}

void MultiplayerGameView::OnQuestEvent(Ref<PlxNotificationNotify::PlxRequest> notice) {
  // Events go to both players, so this player's own come back here and must not be played a second
  // time.
  if (!notice || IsMe(notice->pid)) return;
  if (notice->objectID2 == kMoveEvent) {
    // The quantity is the count that the peer sent: move 7 arrives as 7. Its state was sent before
    // it, so otherPlayerState can be up to date when the move is triggered.
    TriggerMove(notice->quantity);
  } else if (notice->objectID2 == kCollectEvent && otherPlayerState) {
    // The peer's text is read as what it says it is only when it reads as a state of this game.
    if (!otherPlayerState->Deserialize(notice->source)) Log::Warning("The other player's state does not read");
  }
  OnQuestEventReceived.Raise(notice->objectID2, notice->quantity);
}

void MultiplayerGameView::OnPlayerAdded(PlxOID player) {
  if (!IsMe(player)) OnOtherPlayerReconnected(player);
}

void MultiplayerGameView::OnPlayerRemoved(PlxOID player) {
  if (!IsMe(player)) OnOtherPlayerDisconnected(player);
}

// Unlike the two handlers above, this one also passes on the leaving of this player.
void MultiplayerGameView::OnPlayerLeft(PlxOID player) { QuestController_OnPlayerLeft(player); }

void MultiplayerGameView::PrepareChat() {
  chatService = GetSessionContext() ? GetSessionContext()->GetService<ChatService>() : nullptr;
  Subscribe(PlxChatNotify::kChannel, {this, &Self::OnChat});
  // Set as soon as the subscription is made and before the returns below, so that OnDestroy ends
  // it even when the scene has no canvas for the panel.
  isChatting = true;
  const auto canvas = SceneObject::Find("Canvas");
  if (!canvas) return;
  const auto panel = Instantiate(Resources::Load<Template>("UI/Controls/Emojis/EmojiPanelPVP"), canvas);
  if (const auto controller = panel ? panel->GetComponent<EmojiPanelPVPController>() : nullptr)
    controller->SetGame(this);
}

void MultiplayerGameView::ChatMsgSelected(const String& name) {
  const auto text = ChatNumber(name);
  // A name that is not a number, or is 0, sends nothing.
  if (text && chatService) chatService->SendPublicMessage(*text, kPublicChat);
}

void MultiplayerGameView::OnChat(Ref<PlxClientNotify> push) {
  const auto chat = push.As<PlxChatNotify>()->Body();
  // A chat without a message, or from a sender who has no place in chatBubblePosition, shows no
  // bubble.
  const auto anchor = chat && !chat->msg.IsNone() ? chatBubblePosition.Get(chat->senderID) : Weak<SceneObject>();
  const auto canvas = SceneObject::Find("Canvas");
  if (!anchor || !canvas) return;
  const auto bubble = Instantiate(Resources::Load<Template>("UI/Controls/SpeechBubble"), canvas);
  if (!bubble) return;
  bubble->SetName(chat->senderID.ToString() + "_SpeechBubble(Clone)");
  bubble->SetPosition(anchor->Position());
  bubble->SetRotation(anchor->Rotation());
  const Vector3 own = bubble->LocalScale(), theirs = anchor->LocalScale();
  // The scales are multiplied axis by axis, so an anchor can resize or mirror its bubble: 0.5 on
  // an anchor of 2 gives 1, and 1 on an anchor of -1 gives -1.
  bubble->SetLocalScale({own.x * theirs.x, own.y * theirs.y, own.z * theirs.z});
  if (const auto speech = bubble->GetComponent<ChatBubble>()) speech->RenderChatMessage(chat->msg, false);
}

}  // namespace pelluna
