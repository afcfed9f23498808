/*
 * Runs the party side of the breeding screen: who owns the current breeding, who watches, the
 * queue, the chat, the cheers and the clock. Initialize ties the screen to a party, and from then
 * on the party's events drive it. The shared state is queueingContext, spectatorMode and
 * currentState: an owner sends use events and has a countdown, while a spectator gets the parents
 * and the baby as shared objects. When the party moves on, OnNextBaby empties the screen and works
 * out the player's role again. Much of the work ends in asynchronous answers, which check again
 * that the party is still the same one.
 */
#include "client/services/social/ChatService.h"
#include "client/session/AnalyticsUtility.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/settings/quests/PartyQuestSettings.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/hud/GUIStackController.h"
#include "core/math/Random.h"
#include "core/text/Text.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/messages/world/pushes/PlxChatNotify.h"
#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/quests/PlxPlayerQuest.h"
#include "world/pets/breeding/BreedingUiController.h"
#include "world/pets/breeding/PetBreedingPad.h"
#include "world/pets/breeding/QAPreviewPanel.h"
#include "world/pets/party/KindleGala.h"
#include "world/pets/party/KindleGalaChat.h"
#include "world/pets/party/KindleGalaCheer.h"
#include "world/pets/party/KindleGalaInstructions.h"
#include "world/pets/party/KindleGalaPlayerList.h"
#include "world/quests/groups/PartyQuestController.h"
#include "world/social/chat/ChatController.h"
#include "world/social/parties/QueueDetailsController.h"
#include "world/social/popins/PopInsController.h"
#include "world/social/profiles/ProfileAvatar.h"

namespace pelluna {
namespace {

using Sys = SystemMessageManager;
using Self = BreedingUiController;

/// The item of the collected event that a cheer raises.
constexpr PlxOID kCheerId{4, 122, 0, 9521918};
// The first use event goes out at once; this is the wait before each later one.
constexpr float kHeartbeatSeconds = 30;

}  // namespace

// Place 1 reads "Next", so the suffix "st" serves places such as 21 or 101. The last two digits
// are tested first because 11 to 13 take "th": 112 leaves 12 and gives "112th", while 22 gives
// "22nd".
String BreedingUiController::Ordinal(int place) {
  if (place == 1) return "Next";
  const int lastTwo = place % 100;
  const char* suffix = "th";
  if (lastTwo < 11 || lastTwo > 13) {
    switch (place % 10) {
      case 1: suffix = "st"; break;
      case 2: suffix = "nd"; break;
      case 3: suffix = "rd"; break;
      default: break;
    }
  }
  return std::to_string(place) + suffix;
}

// Zero and negative counts both read "No Players watching"; 3 reads "3 Players watching".
String BreedingUiController::ViewersText(int count) {
  return (count < 1 ? String("No") : String(std::to_string(count))) + " Players watching";
}

// Minutes are not split into hours: 125 gives "02:05" and 3600 gives "60:00".
String BreedingUiController::TimeLeftText(int seconds) {
  return fmt::format("Time Left: {:02}:{:02}", seconds / 60, seconds % 60);
}

// Without a session or player this is an empty id, so a caller that compares it with an owner must
// keep in mind that two empty ids may match.
PlxOID BreedingUiController::LocalPlayer() const {
  const auto session = GetSession();
  return session && session->Player() ? session->Player()->oid : PlxOID();
}

Weak<PartyQuestController> BreedingUiController::Instance() const {
  return queueingContext ? queueingContext->CurrentController() : nullptr;
}

// The old chat and player list are cleared before the new party is stored, because the list is
// bound to its party when it is made. The role is set before the subscriptions, since the handlers
// for shared pets read it.
void BreedingUiController::Initialize(const Ref<QueueDetailsController>& party) {
  for (const auto& timer : timers) {
    if (timer) timer->SetText("");
  }
  ClearChat();
  PrepareChat(false);
  PreparePlayerList(false);
  DestroyPlayerList();
  queueingContext = party;
  const auto quest = party->GetPlayerQuest();
  // A party without a quest yet makes the player a spectator; OnOwnerSet can still turn the player
  // into the owner later.
  spectatorMode = !quest || quest->ownerId != LocalPlayer();
  Object()->SetActive(true);
  SubscribeParty(party);
  Subscribe(PlxChatNotify::kChannel, {this, &Self::SyncChatNotify});
  OnOwnerSet(quest ? quest->ownerId : PlxOID());
  if (!spectatorMode) {
    // OnOwnerSet may have started both already for an owner. The old heartbeat is stopped, and
    // StartCountdown stops the old clock, so neither runs twice.
    heartbeat.Stop();
    heartbeat = StartRoutine(Heartbeat());
    const auto settings = Instance() ? Instance()->GetQuestSettings().As<PartyQuestSettings>() : nullptr;
    StartCountdown(settings ? settings->timeForPetSelection : 0);
  }
}

void BreedingUiController::SubscribeParty(const Ref<QueueDetailsController>& party) {
  party->OnCurrentControllerChanged.Add(this, &Self::OnCurrentInstanceChanged);
  party->OnQuestEventCollected.Add(this, &Self::OnPartyEventCollected);
  party->OnPlayerJoined.Add(this, &Self::OnPlayerJoined);
  party->OnPlayerLeft.Add(this, &Self::OnPlayerLeft);
  party->OnOwnerSet.Add(this, &Self::OnOwnerSet);
  party->OnAddSyncedItem.Add(this, &Self::OnSharedObjectAdded);
  party->OnRemoveSyncedItem.Add(this, &Self::OnSharedObjectRemoved);
  party->OnAddInstance.Add(this, &Self::OnInstanceAdded);
  party->OnRemoveInstance.Add(this, &Self::OnInstanceRemoved);
}

// Must mirror SubscribeParty line by line: a handler added there and not removed here would go on
// acting on a party that the screen has left. For an owner, three of these may already be gone,
// taken off by OnOwnerSet.
void BreedingUiController::UnsubscribeParty(const Ref<QueueDetailsController>& party) {
  party->OnCurrentControllerChanged.Remove(this, &Self::OnCurrentInstanceChanged);
  party->OnQuestEventCollected.Remove(this, &Self::OnPartyEventCollected);
  party->OnPlayerJoined.Remove(this, &Self::OnPlayerJoined);
  party->OnPlayerLeft.Remove(this, &Self::OnPlayerLeft);
  party->OnOwnerSet.Remove(this, &Self::OnOwnerSet);
  party->OnAddSyncedItem.Remove(this, &Self::OnSharedObjectAdded);
  party->OnRemoveSyncedItem.Remove(this, &Self::OnSharedObjectRemoved);
  party->OnAddInstance.Remove(this, &Self::OnInstanceAdded);
  party->OnRemoveInstance.Remove(this, &Self::OnInstanceRemoved);
}

void BreedingUiController::OnOwnerSet(PlxOID owner) {
  // The owner is tested by itself first, so that an empty owner never matches the empty id that
  // LocalPlayer gives without a session.
  if (owner && owner == LocalPlayer() && queueingContext) {
    // An owner does not follow what is shared: it shares it.
    queueingContext->OnOwnerSet.Remove(this, &Self::OnOwnerSet);
    queueingContext->OnAddSyncedItem.Remove(this, &Self::OnSharedObjectAdded);
    queueingContext->OnRemoveSyncedItem.Remove(this, &Self::OnSharedObjectRemoved);
    // From here on OnSharedObjectAdded returns early, and an answer still on its way to it is
    // dropped as well.
    spectatorMode = false;
    heartbeat.Stop();
    heartbeat = StartRoutine(Heartbeat());
    const auto settings = Instance() ? Instance()->GetQuestSettings().As<PartyQuestSettings>() : nullptr;
    StartCountdown(settings ? settings->timeForPetSelection : 0);
    UpdateState(currentState, Input::Restart);
    UpdateUI(State::NotReady);
  }
  ShowProfile(owner);
  RefreshViewerCount();
}

void BreedingUiController::ShowProfile(PlxOID owner) {
  Show(profileAvatar, static_cast<bool>(owner));
  if (!owner || !profileAvatar) return;
  profileAvatar->SetData(owner, owner == LocalPlayer() ? "You’re Kindling!" : "You're watching:").Ignored();
}

void BreedingUiController::RefreshViewerCount() {
  if (!queueingContext) return;
  const auto quest = queueingContext->GetPlayerQuest();
  // The owner is among the joined players but does not watch: 5 joined with an owner set gives 4
  // viewers, and 5 without an owner gives 5.
  const int count = queueingContext->JoinedPlayers().Count() - (quest && quest->ownerId ? 1 : 0);
  for (const auto& text : viewersCountTexts) {
    // A text whose parent is switched off keeps its old words until a later refresh finds the
    // parent on.
    if (text && text->Object()->Parent() && text->Object()->Parent()->IsActiveSelf()) text->SetText(ViewersText(count));
  }
}

void BreedingUiController::OnPlayerJoined(PlxOID) { RefreshViewerCount(); }

void BreedingUiController::OnPlayerLeft(PlxOID) { RefreshViewerCount(); }

// A place of -1 offers joining and a place above 0 offers leaving; at 0 both buttons are hidden.
void BreedingUiController::RefreshPartyButtons() {
  if (!queueingContext) {
    Show(kindleNowButton, false);
    Show(leaveNowButton, false);
    return;
  }
  queuePosition = queueingContext->InQueue(LocalPlayer());
  Show(kindleNowButton, queuePosition == -1);
  if (kindleNowButton) kindleNowButton->SetInteractable(queuePosition == -1);
  Show(leaveNowButton, queuePosition > 0);
  if (leaveNowButton) leaveNowButton->SetInteractable(queuePosition > 0);
}

// Reacts only when the player enters or leaves the queue. A move inside it, say from 3 to 2, takes
// neither branch and leaves queuePosition at 3, so the stored value tells whether the player
// waits, not the exact place.
void BreedingUiController::UpdateKindleLeaveStatus() {
  if (!queueingContext) {
    Show(kindleNowButton, false);
    Show(leaveNowButton, false);
    return;
  }
  const int place = queueingContext->InQueue(LocalPlayer());
  if (queuePosition < 1 && place > 0) {
    queuePosition = place;
    Show(kindleNowButton, false);
    // The place is read again when the delay ends. A player who joins at 2 and leaves at once has
    // -1 by then, so this call keeps the leave button hidden.
    CallAfter(10, [this] {
      Show(leaveNowButton, queuePosition > 0);
      if (leaveNowButton) leaveNowButton->SetInteractable(queuePosition > 0);
    });
  } else if (queuePosition >= 1 && place < 1) {
    queuePosition = place;
    Show(leaveNowButton, false);
    CallAfter(10, [this] {
      Show(kindleNowButton, queuePosition == -1);
      if (kindleNowButton) kindleNowButton->SetInteractable(queuePosition == -1);
    });
  }
}

// Asks for the pets that are already shared, by attribute, and passes each one found through
// OnSharedObjectAdded, so early and late arrivals take the same path.
void BreedingUiController::LoadSharedPets() {
  const auto instance = Instance();
  if (!instance) return;
  List<Ref<PlxSynchronizableObject>> wanted;
  for (const char* attribute : {"parent1", "parent2", "baby"}) {
    const auto shared = New<PlxSynchronizableObject>();
    shared->state = {{"attribute", attribute}};
    wanted.Add(shared);
  }
  instance->GetSyncedAvatars(wanted).Done(this, [this, instance](const List<Ref<PlxSynchronizableObject>>& found) {
    // The party may have moved to another instance during the request; the pets found then belong
    // to the old one.
    if (!instance || Instance() != instance) return;
    for (const auto& shared : found) OnSharedObjectAdded(shared);
  });
}

// The "attribute" entry of the shared state decides the role of the pet. Parents go on their pads
// just as clicked pets do, but without a dirty flag, since a spectator's clicks do not start these
// changes.
void BreedingUiController::OnSharedObjectAdded(Ref<PlxSynchronizableObject> shared) {
  const auto instance = Instance();
  if (!instance || !spectatorMode) return;
  const String attribute = shared->state.Get("attribute");
  // A pet that arrives once the party has moved on to the next breeding belongs to the last one.
  instance->GetSyncedPlayerAvatar(shared).Done(this, [this, attribute, instance](const Ref<PlxPlayerAvatar>& pet) {
    // Besides the instance, the role is checked again: a spectator who became the owner while the
    // pet loaded chooses pets alone.
    if (!pet || !spectatorMode || !instance || Instance() != instance) return;
    if (attribute == "parent1") {
      parent1 = pet;
      PlacePetOnPad(petPad1, pet);
      UpdateUI(State::FirstParentSelected);
      SetInput(Input::AddFirstParent, nullptr);
    } else if (attribute == "parent2") {
      parent2 = pet;
      PlacePetOnPad(petPad2, pet);
      UpdateUI(State::SecondParentSelected);
      SetInput(Input::AddSecondParent, nullptr);
    } else if (attribute == "baby") {
      baby = pet;
      baby->primaryParent = parent1;
      baby->secondaryParent = parent2;
      // The result is shown only after the state change has finished, and only if the party is
      // still on this breeding.
      UpdateState(currentState, Input::EndBreeding).Done(this, [this, instance] {
        if (instance && Instance() == instance) FinalizeDisplay(false);
      });
    }
  });
}

// The shared object's instanceID is matched with the ids of the pets on screen. Passing true lets
// RemovePet act for a spectator, which it otherwise refuses.
void BreedingUiController::OnSharedObjectRemoved(Ref<PlxSynchronizableObject> shared) {
  if (parent1 && shared->instanceID == parent1->oid) {
    RemovePet(petPad1, true);
  } else if (parent2 && shared->instanceID == parent2->oid) {
    RemovePet(petPad2, true);
  } else if (baby && shared->instanceID == baby->oid) {
    baby = nullptr;
  }
}

Routine BreedingUiController::Heartbeat() {
  while (queueingContext) {
    queueingContext->SendUseEvent().Ignored();
    co_await Seconds(kHeartbeatSeconds);
    // Checked after the wait, since the party can end or be let go during those seconds; no
    // further use event is sent then.
    if (!queueingContext || queueingContext->IsCompleted() || queueingContext->IsClosed()) break;
  }
}

// Zero or less means no time limit: the old clock is stopped and its texts are emptied, but no new
// one starts.
void BreedingUiController::StartCountdown(int seconds) {
  KillTimer();
  if (seconds <= 0) return;
  countdown = StartRoutine(Countdown(seconds));
}

// Each pass waits first and then writes. With 3 seconds the texts read 3, 2 and 1 after one, two
// and three seconds, and the end follows at once.
Routine BreedingUiController::Countdown(int seconds) {
  for (int left = seconds; left > 0; --left) {
    co_await Seconds(1);
    // The state is read anew at each tick, so the clock moves from the first text to the second
    // when the result appears, without a restart.
    const bool result = currentState == State::DisplayResult;
    if (timers.Count() > 1) {
      if (timers[result ? 1 : 0]) timers[result ? 1 : 0]->SetText(TimeLeftText(left));
      if (timers[result ? 0 : 1]) timers[result ? 0 : 1]->SetText("");
    }
  }
  // The last second has shown as 1: the time is up.
  for (const auto& timer : timers) {
    if (timer) timer->SetText("");
  }
  // The routine lets go of its own handle before the calls below, so a KillTimer reached from them
  // finds no countdown to stop while this one is still running.
  countdown = {};
  // With a baby the player goes on to name it; without one there is nothing to keep and the screen
  // closes.
  if (baby) {
    OnGoToNaming();
  } else {
    OnClose();
  }
}

void BreedingUiController::KillTimer() {
  countdown.Stop();
  countdown = {};
  for (const auto& timer : timers) {
    if (timer) timer->SetText("");
  }
}

// The button goes off as soon as the request is sent, so a second press cannot send another;
// RefreshPartyButtons or UpdateKindleLeaveStatus makes it usable again.
void BreedingUiController::OnKindleNow() {
  if (!queueingContext) return;
  if (KindleGala::CheckValidAvatars()) {
    queueingContext->StartAsOwner(true).Ignored();
    if (kindleNowButton) kindleNowButton->SetInteractable(false);
    return;
  }
  Sys::DoSystemMessage("", "You need 2 pet kindles to Kindle.", "Okay", Sys::NEGATIVE_FEEBACK_BUTTON, {},
                       Sys::kDefaultSkin, Sys::kNoticeTemplate, "Cancel");
}

void BreedingUiController::OnLeaveNow() {
  if (!queueingContext) return;
  queueingContext->AbandonQueuedQuest();
  if (leaveNowButton) leaveNowButton->SetInteractable(false);
}

void BreedingUiController::FadeOutPopIn() {
  // It slides away as a pop-in does, so that those queued behind it still come.
  const auto popIns = PopInsController::Find();
  if (popinTween && popIns) popIns->OnClosePopin(popinTween);
  popinTween = nullptr;
}

void BreedingUiController::OnInstanceAdded(Weak<PartyQuestController> instance) {
  // The earlier message goes first, so that two places in the queue are not announced at the same
  // time.
  FadeOutPopIn();
  // Announces only an instance that belongs to this player: place 1 gives "You are Next" and place
  // 3 gives "You are 3rd". Instances of others still lead to the button update below.
  if (instance && instance->playerQuest && instance->OwnerId() == LocalPlayer() && queueingContext) {
    const int place = queueingContext->InQueue(LocalPlayer());
    if (const auto popIns = PopInsController::Find())
      popinTween = popIns->PlayMessage("You are " + Ordinal(place), "UI/Controls/PopIns/PlayMsg", 1);
  }
  UpdateKindleLeaveStatus();
}

void BreedingUiController::OnInstanceRemoved(PlxOID) { UpdateKindleLeaveStatus(); }

// Sorts three cases: a different instance means the next baby; none means closing for spectators
// and for an owner who has not begun the reveal; an owner further on stays, cut off from the
// party.
void BreedingUiController::OnCurrentInstanceChanged(Weak<PartyQuestController> old,
                                                    Weak<PartyQuestController> current) {
  if (current && current != old) return OnNextBaby();
  // This comparison depends on the order of the State values: whatever stands before Revealing
  // counts as not yet revealing.
  if (spectatorMode || currentState < State::Revealing) return OnClose();
  // The owner who is already revealing finishes alone.
  if (queueingContext) UnsubscribeParty(queueingContext);
  // With no party left, the heartbeat ends after its current wait and the party's buttons, chat
  // and player list count as unavailable.
  queueingContext = nullptr;
}

void BreedingUiController::OnNextBaby() {
  for (const auto& timer : timers) {
    if (timer) timer->SetText("");
  }
  // Raised for the two closing calls only and lowered right after them: code that they run at once
  // sees true, while anything that finishes later sees false.
  goingToNextBaby = true;
  if (hidePreviewPanelPartyContent.Count() > 1) Show(hidePreviewPanelPartyContent[1], false);
  UpdateUI(State::OnClose);
  UpdateState(currentState, Input::Closing);
  goingToNextBaby = false;
  // Done after the closing calls, which may still need the pets, and before the new quest is
  // accepted, so that no pet of the last breeding carries over.
  parent1 = parent2 = baby = nullptr;
  ClearPad(petPad1);
  ClearPad(petPad2);
  ClearPad(resultPet);
  PrepareChat(false);
  PreparePlayerList(false);
  DestroyPlayerList();
  ClearChat();
  if (!queueingContext || !queueingContext->GetPlayerQuest()) return OnClose();
  queueingContext->AcceptQuest().Done(this, [this] {
    // The party can be let go while the quest is being accepted.
    if (!queueingContext) return;
    const auto quest = queueingContext->GetPlayerQuest();
    const PlxOID owner = quest ? quest->ownerId : PlxOID();
    // The role is worked out again for each baby, since the next one can belong to this player or
    // to somebody else.
    spectatorMode = owner != LocalPlayer();
    OnOwnerSet(owner);
    UpdateUI(State::NotReady);
    UpdateState(currentState, Input::Restart);
  });
}

// The button stays off until the player's own cheer has come back as a party event and its icon
// has finished, which is where CheerIcon_OnAnimationEnd turns it on.
void BreedingUiController::OnSendCheer() {
  if (queueingContext) {
    const auto sent = queueingContext->SendEvent("Do.Cheer", {}, {}, 1, true, {});
    if (sent) sent.Done(this, [](const auto&) { AnalyticsUtility::OnClick("BreedingCheer", "OK"); });
  }
  if (sendCheersButton) sendCheersButton->SetInteractable(false);
}

void BreedingUiController::OnPartyEventCollected(Ref<PlxNotificationNotify::PlxRequest> notice) {
  if (notice && notice->objectID2 == kCheerId) DisplayACheerIcon(notice->pid);
}

void BreedingUiController::ShowChatMenu(bool shown) {
  const auto stack = GUIStackController::Current();
  if (stack && permissions) stack->UpdateCurrentPermissions({GUIElement::ChatMenu}, !shown);
  // Hiding the chat menu has just switched the dock off, and it must still be put away.
  const auto chatting = FindInScene<ChatController>(Inactive::Include);
  if (!chatting) return;
  // The dock makes room on its right for the party's panel, and gets it back.
  if (const auto dock = chatting->GetComponent<UiRect>()) {
    // The resting offsets are kept once and used as the base of every later move. Showing the dock
    // twice therefore shifts its upper offset by 164 in total, not by 328.
    if (!dockOffsets) dockOffsets = std::pair(dock->LowerOffset(), dock->UpperOffset());
    const auto [lower, upper] = *dockOffsets;
    // The move starts from where the dock is now, so a change of mind halfway through does not
    // make it jump.
    const Vector2 from[2] = {dock->LowerOffset(), dock->UpperOffset()};
    const Vector2 to[2] = {shown ? lower + Vector2(-16, 0) : lower, shown ? upper + Vector2(-164, 0) : upper};
    const Weak<UiRect> moved = dock;
    Tween::Value(this, 0.0f, 1.0f, 0.42f, [moved, from, to](float t) {
      if (moved) moved->SetOffsets(Vector2::Lerp(from[0], to[0], t), Vector2::Lerp(from[1], to[1], t));
    });
  }
  if (shown) {
    chatting->ShowForcedChatDock();
    // The chat controller belongs to the scene and not to this screen, so the delegate holds the
    // screen weakly and does nothing once it is gone.
    chatting->SetChatSendDelegate([self = Weak<Self>(this)](String text, int type) {
      if (self) self->OnChatSendMessage(text, type);
    });
  } else {
    chatting->HideForcedChatDock();
    chatting->ClearChatSendDelegate();
  }
}

// Asking to show the chat without a party falls through to hiding it.
void BreedingUiController::PrepareChat(bool show) {
  if (show && queueingContext) {
    // An owner who is still choosing pets gets no dock; a spectator has it throughout, and an
    // owner gets it with the result.
    ShowChatMenu(spectatorMode || currentState == State::DisplayResult);
    if (chat) {
      const bool overPanel = previewPanel && previewPanel->Object()->IsActiveSelf();
      if (const auto rect = chat->GetComponent<UiRect>()) {
        // Anchor and pivot share one corner, so the position is simply the distance from it: {1,
        // 1} with {-24, -204} puts the top right corner 24 in from the right and 204 down from the
        // top.
        const auto place = [&rect](Vector2 corner, Vector2 at, Vector2 size) {
          rect->SetAnchors(corner, corner);
          rect->SetPivot(corner);
          rect->SetAnchoredPosition(at);
          rect->SetSize(size);
        };
        if (overPanel) {
          // In the middle of the details panel's party view, for the owner and the guests alike: under the panel's
          // words and above its note at the bottom, as tall as the owner's chat is, the screen's height less 560.
          // A guest's would be taller, but the view has no more room between them.
          rect->SetAnchors({1, 0}, {1, 1});
          rect->SetPivot({1, 0.5f});
          // Both horizontal anchors are at the right edge, so the width is 428 - 48 = 380, the
          // same as a guest's chat; the height follows the parent.
          rect->SetOffsets({-428, kAboveChatDock + 77}, {-48, -(kPartyPanelTop + 147)});
        } else if (spectatorMode) {
          // A guest, who chooses no pets, has it where the owner has the list of pets, above the dock.
          place({0, 0.5f}, {24, -10}, {380, 240});
        } else {
          // While the owner chooses pets, in the corner under the close button: clear of the machine's right side
          // and above the second pad.
          place({1, 1}, {-24, -204}, {300, 116});
        }
      }
      chat->Object()->SetActive(true);
    }
    return;
  }
  ShowChatMenu(false);
  if (chat) chat->Object()->SetActive(false);
}

// An existing list is only switched on again and keeps the party it was made with. A change of
// party therefore has to go through DestroyPlayerList.
void BreedingUiController::PreparePlayerList(bool show) {
  if (show && queueingContext) {
    if (!playersListUI) {
      // Under the screen's own canvas, behind its other controls.
      const Weak<SceneObject> screen = chat ? chat->Object()->Parent() : Object();
      const auto list = Instantiate(Resources::Load<Template>(KindleGalaPlayerList::kTemplate), screen, Keep::Local);
      list->SetAsFirstSibling();
      playersListUI = list->GetComponent<KindleGalaPlayerList>();
      if (playersListUI) playersListUI->SetData(queueingContext);
    } else {
      playersListUI->SetActive(true);
    }
    return;
  }
  if (playersListUI) playersListUI->SetActive(false);
}

void BreedingUiController::DestroyPlayerList() {
  // It goes at the end of the frame: forgotten now, so that a list wanted again in this frame is a new one.
  if (playersListUI) Destroy(playersListUI->Object());
  playersListUI = nullptr;
}

void BreedingUiController::ShowInstructionsFirst() {
  const Weak<SceneObject> second = hidePreviewPanelPartyContent.Count() > 1 ? hidePreviewPanelPartyContent[1] : nullptr;
  Show(second, false);
  const CallbackDelegate<> then{this, [this, second] {
                                  PrepareChat(true);
                                  PreparePlayerList(true);
                                  Show(second, true);
                                }};
  Weak<SceneObject> shown;
  // A false result means that no instructions came up to call back later, so the chat, the list
  // and the hidden content are brought in right here.
  if (!KindleGalaInstructions::DisplaySpeechInstructions(then, shown)) {
    then.InvokeGuarded();
    return;
  }
  if (shown) shown->SetParent(Object(), Keep::Local);
}

void BreedingUiController::ClearChat() {
  if (chat) chat->ClearChat();
}

void BreedingUiController::OnChatSendMessage(String text, int chatType) {
  if (!queueingContext || Text::IsBlank(text)) return;
  const auto quest = queueingContext->GetPlayerQuest();
  if (!quest) return;
  // The quest's id names the chat group, and SyncChatNotify accepts only messages that carry the
  // same id.
  GetSessionContext()
      ->AddService<ChatService>()
      ->SendPrivateGroupMessage(text, queueingContext->JoinedPlayers(), quest->oid, chatType)
      .Ignored();
}

void BreedingUiController::SyncChatNotify(Ref<PlxClientNotify> push) {
  if (!queueingContext || !chat) return;
  const auto said = push->BodyAs<PlxChatNotify::PlxRequest>();
  const auto quest = queueingContext->GetPlayerQuest();
  // Pushes of other chats arrive on this channel too; an empty text, a missing group or another
  // group is dropped.
  if (!said || said->msg.IsEmpty() || !said->groupID || !quest || said->groupID != quest->oid) return;
  chat->OnChatNotify(said->senderID, said->msg);
}

void BreedingUiController::DisplayACheerIcon(PlxOID sender) {
  if (!cheeringArea) return;
  const Weak<SceneObject> icon =
      Instantiate(Resources::Load<Template>("UI/Controls/AdoptionCenter/KindleGalaCheer"), cheeringArea, Keep::Local);
  // Somewhere in the area, whole: the icon stands on the area's middle, and moves by at most the room it leaves.
  const auto area = cheeringArea->GetComponent<UiRect>();
  const auto own = icon->GetComponent<UiRect>();
  if (area && own) {
    // Half the difference of the sizes: an area 400 wide and an icon 100 wide give 150, and an
    // icon moved by 150 ends at 200, exactly on the area's edge.
    const Vector2 room = (area->Size() - own->Size()) / 2;
    auto& random = Random::Shared();
    own->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    own->SetAnchoredPosition({random.Range(-room.x, room.x), random.Range(-room.y, room.y)});
  }
  const auto cheer = icon->GetComponent<KindleGalaCheer>();
  if (!cheer) return;
  cheer->SetData(sender);
  // Only the sender waits for the end of the animation; the cheers of others must not free this
  // player's button early.
  if (sender == LocalPlayer()) cheer->OnAnimationEnd.Add(this, &Self::CheerIcon_OnAnimationEnd);
}

void BreedingUiController::CheerIcon_OnAnimationEnd() {
  if (sendCheersButton) sendCheersButton->SetInteractable(true);
}

void BreedingUiController::CleanCheers() {
  if (!cheeringArea) return;
  const auto children = cheeringArea->Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    // Children that are switched off are left in place.
    if ((*child)->IsActiveSelf()) Destroy(*child);
  }
}

}  // namespace pelluna
