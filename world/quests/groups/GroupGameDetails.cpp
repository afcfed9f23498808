/*
 * Follows a group game's quest from waiting to closing, driven by the controller's events and a
 * repeating poll. Initialize binds the events and asks for the number of stages, whose answer sets
 * the poll going. Taking over the pet and camera leaves marks in the session context and in
 * previousState and previousVehicleState, which RemoveOutfit and CleanUp use to undo it.
 * Completion leads through WaitForAnimation to FinalizeQuest, while failure goes there directly.
 * Since many steps wait, they hold a weak reference to the component and check it before touching
 * members again.
 */
#include "world/quests/groups/GroupGameDetails.h"

#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/rules/RuledObject.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/dialogs/OkCancelUIScript.h"
#include "client/shell/nodes/SingletonRegistry.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "client/shell/sound/MusicController.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "engine/scene/Template.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/characters/vehicles/MobileObject.h"
#include "world/characters/vehicles/UsingVehicle.h"
#include "world/quests/framework/QuestController.h"
#include "world/quests/groups/GroupGameQuestController.h"
#include "world/social/groups/LFGQuestAvailable.h"

namespace pelluna {
namespace {

using Self = GroupGameDetails;
constexpr int kCompletionRule = 999;

// Matches by substring, so "Game.Play" also finds an entry whose hierarchy goes on with a longer
// qualifier. Null entries are skipped, and the result is null when nothing matches.
Ref<RuleData> FirstContaining(const List<Ref<RuleData>>& data, std::string_view part) {
  return data.Find([part](const Ref<RuleData>& entry) { return entry && entry->hierarchy.Contains(part); });
}

// An empty id when nobody is signed in.
PlxOID SignedInPlayer() {
  const auto session = BaseController::GetSession();
  return session && session->Player() ? session->Player()->oid : PlxOID();
}

}  // namespace

PELLUNA_COMPONENT(GroupGameDetails);

void GroupGameDetails::Describe(Type<GroupGameDetails>& type) {
  type.Field("mainAsset", &Self::mainAsset)
      .Field("mainAssetAnimator", &Self::mainAssetAnimator)
      .Field("mainAssetVirtualCamera", &Self::mainAssetVirtualCamera)
      .Field("pollingRate", &Self::pollingRate)
      .Field("pollingWhileStarted", &Self::pollingWhileStarted)
      .Field("finalRevealSrc", &Self::finalRevealSrc)
      .Field("joinSrc", &Self::joinSrc)
      .Field("objectGrowsSrc", &Self::objectGrowsSrc);
  type.Operation("OnCancel", &Self::OnCancel);
}

Weak<GroupGameQuestController> GroupGameDetails::Group() const {
  return controller ? controller.As<GroupGameQuestController>() : nullptr;
}

// Null when the bound controller is not a group game's, so callers must check it.
Ref<GroupGameSettings> GroupGameDetails::Settings() const {
  const auto group = Group();
  return group ? group->GetSettings() : nullptr;
}

bool GroupGameDetails::IsParticipant() const {
  return controller && controller->JoinedPlayers() && controller->JoinedPlayers().Contains(SignedInPlayer());
}

void GroupGameDetails::PlayEffect(const Weak<AudioSource>& source) const {
  if (sound && source) sound->PlayOneShotSound(source);
}

// Binding

void GroupGameDetails::Initialize(const Weak<QuestController>& quest, bool) {
  // Must run while controller still names the old quest, or its events would go on reaching this
  // component.
  ResetListeners();
  controller = quest;
  if (!controller) return;
  controller->OnQuestStarted.Add(this, &Self::Controller_OnQuestStarted);
  if (const auto group = Group()) group->OnPlayerLeft.Add(this, &Self::Controller_OnPlayerLeft);
  controller->OnQuestCompleted.Add(this, &Self::Controller_OnQuestCompleted);
  controller->OnSpawnedItemCollected.Add(this, &Self::Controller_OnSpawnedItemCollected);
  controller->OnSpawnedItemAdded.Add(this, &Self::Controller_OnSpawnedItemAdded);
  controller->OnQuestAccepted.Add(this, &Self::Controller_OnQuestAccepted);
  controller->OnPlayerJoined.Add(this, &Self::Controller_OnPlayerJoined);

  const Weak<GroupGameDetails> self = this;
  controller->GetQuestRuledObjects({"Event.Stage"}, true, kCompletionRule)
      .Then(this, [this, self](const List<Ref<RuledObject>>& objectives) {
        if (!self) return;
        const auto stages = objectives.Find([](const auto& each) { return each->expression.Contains("Event.Stage"); });
        // An objective with a total of 5 gives 5 stages; without one the default of 10 holds. The
        // first poll waits for this answer.
        totalStages = stages ? static_cast<int>(stages->totalAmount) : kDefaultStages;
        StartPolling();
      });
  // The area around a game binds it once its instance is made, which accepts it too: the player is already waiting.
  if (controller->IsStarted()) {
    // The start event has already passed for this listener, so its handler is called by hand, with
    // no items.
    Controller_OnQuestStarted({});
  } else if (controller->IsAccepted()) {
    Controller_OnQuestAccepted(controller->GetPlayerQuest());
  }
  sound = SingletonRegistry::Lookup<MusicController>();
}

// Needs the controller that the listeners were added to, so it has to come before controller is
// cleared or replaced. Each Add in Initialize has its Remove here.
void GroupGameDetails::ResetListeners() {
  if (!controller) return;
  controller->OnQuestStarted.Remove(this, &Self::Controller_OnQuestStarted);
  if (const auto group = Group()) group->OnPlayerLeft.Remove(this, &Self::Controller_OnPlayerLeft);
  controller->OnQuestCompleted.Remove(this, &Self::Controller_OnQuestCompleted);
  controller->OnSpawnedItemCollected.Remove(this, &Self::Controller_OnSpawnedItemCollected);
  controller->OnSpawnedItemAdded.Remove(this, &Self::Controller_OnSpawnedItemAdded);
  controller->OnQuestAccepted.Remove(this, &Self::Controller_OnQuestAccepted);
  controller->OnPlayerJoined.Remove(this, &Self::Controller_OnPlayerJoined);
}

// Polling

void GroupGameDetails::StartPolling() {
  // Stopping the former routine first keeps a single poll running, even when Initialize is called
  // again.
  polling.Stop();
  polling = StartRoutine(Poll());
}

Routine GroupGameDetails::Poll() {
  // The read is not awaited, so a slow answer does not stretch the interval. With
  // pollingWhileStarted off, a started game skips the read, but the timer keeps turning.
  if (controller && !controller->IsCompleted() && (!controller->IsStarted() || pollingWhileStarted))
    UpdateObjectsState();
  co_await Seconds(pollingRate);
  if (controller && !controller->IsCompleted()) {
    StartPolling();
  } else {
    // An empty handle makes IsPolling tell that the rounds have ended.
    polling = {};
  }
}

void GroupGameDetails::ProcessCompletionData(const List<Ref<RuleData>>& ruleData) {
  if (controller) {
    if (const auto complete = FirstContaining(ruleData, "Complete")) controller->SendAsNotification(complete);
  }
  const auto tooLate = FirstContaining(ruleData, kTooLateToJoin);
  const auto plays = FirstContaining(ruleData, "Game.Play");
  const auto offer = Object()->FindInChildren<LFGQuestAvailable>(Inactive::Include);
  if (!offer) return;
  // An entry decides by its count: 1 closes the offer, 0 opens it. Without an entry the offer is
  // opened only for someone who is not playing, and a participant's offer keeps its state.
  if (tooLate) {
    offer->TooLateToJoin(tooLate->count > 0);
  } else if (!IsParticipant()) {
    offer->TooLateToJoin(false);
  }
  // No entry counts as no plays used, which lifts the limit.
  offer->LimitedPlay(plays && plays->count > 0);
}

// Waiting and starting

void GroupGameDetails::Controller_OnQuestAccepted(Ref<PlxPlayerQuest>) {
  // A start may overtake the acceptance, and acceptance may be told twice; neither may bring up a
  // further panel.
  if (!controller || controller->IsStarted() || timeoutUI) return;
  timeoutUI = LoadControl::Instantiate(kWaitingPanel, false);
  if (!timeoutUI) return;
  if (const auto view = timeoutUI->GetComponent<IQuestView>()) view->Initialize(controller, false);
}

void GroupGameDetails::Controller_OnQuestStarted(List<Ref<PlxSpawnedItem>>) {
  UpdateObjectsState();
  if (timeoutUI) Destroy(timeoutUI);
  timeoutUI = nullptr;
}

// A game under way that a list finds again, as for a player who signs in anew, is bound before its controller has
// taken it up and counted her among its players: she plays on once it has.
void GroupGameDetails::Controller_OnPlayerJoined(PlxOID playerId) {
  if (controller && controller->IsStarted() && playerId == SignedInPlayer()) Controller_OnQuestStarted({});
}

// Turns the frame-by-frame routine into a promise. DressPlayer has to resolve it on every way out,
// or the caller would wait forever.
Promise<> GroupGameDetails::FindAndDressPlayer() {
  const Deferred<> done;
  StartRoutine(DressPlayer(done));
  return done.GetPromise();
}

Routine GroupGameDetails::DressPlayer(Deferred<> done) {
  if (const auto ride = FindInScene<UsingVehicle>()) {
    // Noted before the click that gets the pet off, so that RemoveOutfit knows whether to put it
    // back on.
    previousVehicleState = ride->IsMounted();
    if (ride->IsMounted()) ride->OnClick();
  }
  co_await FrameEnd();
  auto avatar = PlayerInstancesController::CurrentPlayerAvatar();
  if (!avatar) {
    done.Resolve();
    co_return;
  }
  player = avatar->BehaviourObject();
  co_await FrameEnd();
  // A pet on a ride-on vehicle is the vehicle's until it has got off.
  while (!player || player->GetComponent<MobileObject>()) {
    // The avatar can vanish while the ride is being left. The promise still resolves, so play goes
    // on without outfit or camera change.
    if (!avatar) {
      done.Resolve();
      co_return;
    }
    player = avatar->BehaviourObject();
    co_await FrameEnd();
  }
  const auto pet = avatar ? avatar->GetPetController() : nullptr;
  if (const auto cameras = FindInScene<CameraModeController>(); cameras && pet) {
    // Keeps the former camera state for CleanUp to restore.
    previousState = cameras->SetCameraMode(CameraMode::ThirdPerson, pet->GetHead());
  }
  if (const auto settings = Settings(); settings && settings->accessory > 0 && avatar) {
    avatar->DressTemporarily(PlxOID(settings->accessory), true);
  }
  if (const auto context = GetSessionContext()) {
    // Besides its own effect, this flag marks the pet as taken over: RemoveOutfit does nothing
    // while it is true.
    context->otherPeopleDisplayOn = false;
    context->isPlayingGroupGame = true;
  }
  done.Resolve();
}

Promise<> GroupGameDetails::InstantiateLfgUI() {
  if (localUI) return Promise<>::Resolved();
  return LoadLfgUI();
}

// Finds the HUD among the quest's template assets by the name in the settings. Missing settings,
// quest or asset reject the promise.
Promise<> GroupGameDetails::LoadLfgUI() {
  const auto settings = Settings();
  const auto quest = controller ? controller->GetQuest() : nullptr;
  if (!settings || !quest) throw Rejected();
  const auto hud = quest->assetMap.Get(AssetKinds::kTemplate).Find([&](const Ref<PlxAsset>& asset) {
    return asset && asset->resName == settings->gameUI;
  });
  if (!hud) throw Rejected();
  const Weak<GroupGameDetails> self = this;
  const auto loaded = co_await DownloadManager::LoadAsset<Template>(hud);
  // Two loads may have crossed: the first to arrive is the HUD.
  if (!self || localUI) co_return;
  localUI = pelluna::Instantiate(loaded, SceneObject::Find("Canvas"), Keep::Local);
  if (const auto dialog = localUI->GetComponent<OkCancelUIScript>()) dialog->OnCancelCallback({this, &Self::OnCancel});
  // The view is initialised only after the game's own data is there. The HUD may be destroyed
  // during that wait, hence the second check.
  co_await GetInitialData();
  if (!self || !localUI) co_return;
  if (const auto view = localUI->GetComponent<IQuestView>()) view->Initialize(controller, false);
}

// Growing and the end

void GroupGameDetails::GrowToNextIncrement(float nextIncrement) {
  // Without an animator there is neither growth nor sound.
  if (!mainAssetAnimator) return;
  PlayEffect(objectGrowsSrc);
  mainAssetAnimator->SetFloat("Growing", nextIncrement);
}

void GroupGameDetails::AnimateMainAsset(std::string_view trigger) {
  if (mainAssetAnimator) mainAssetAnimator->SetTrigger(trigger);
}

void GroupGameDetails::Controller_OnQuestCompleted(Ref<PlxPlayerQuest>) {
  if (!controller) return;
  // Taken once, before the outfit goes, and handed on, so that the whole ending treats the player
  // the same way.
  const bool participant = IsParticipant();
  if (participant) RemoveOutfit();
  if (controller->IsCompleted()) {
    if (participant && mainAssetVirtualCamera) mainAssetVirtualCamera->SetEnabled(true);
    // The quest stays open until the reveal is over; FinalizeQuest closes it from there.
    StartRoutine(WaitForAnimation(participant));
  } else if (controller->IsFailed() || controller->IsAborted()) {
    FinalizeQuest();
  }
}

// A participant waits 2 seconds and then sees 6 seconds of reveal, so her quest closes after 8;
// for others it closes after 6.
Routine GroupGameDetails::WaitForAnimation(bool participant) {
  if (participant) co_await Seconds(kParticipantPause);
  AnimateMainAsset("FinishedTrigger");
  PlayEffect(finalRevealSrc);
  co_await Seconds(kRevealTime);
  if (participant && mainAssetVirtualCamera) mainAssetVirtualCamera->SetEnabled(false);
  FinalizeQuest();
}

Promise<> GroupGameDetails::FinalizeQuest() {
  // Stopped before the close is awaited, so that no poll reads a quest that is being closed.
  polling.Stop();
  polling = {};
  if (!controller) co_return;
  const Weak<GroupGameDetails> self = this;
  // A reference of its own, since controller may change during the wait; the quest that was closed
  // is the one destroyed.
  const Weak<QuestController> closing = controller;
  co_await closing->CloseQuest();
  if (!self) co_return;
  CleanUp();
  // Comes before controller is cleared, because the listeners are removed through it.
  ResetListeners();
  if (closing) Destroy(closing.Get());
  controller = nullptr;
  AnimateMainAsset("ResetTrigger");
  GrowToNextIncrement(0);
}

void GroupGameDetails::Controller_OnPlayerLeft(PlxOID playerId) {
  // Another player's leaving changes nothing here.
  if (playerId != SignedInPlayer()) return;
  CleanUp();
  RemoveOutfit();
}

void GroupGameDetails::RemoveOutfit() {
  const auto context = GetSessionContext();
  const auto avatar = PlayerInstancesController::CurrentPlayerAvatar();
  // Returns early when the pet was not taken over or has already been given back, so calling it
  // again does not click the ride or undress twice.
  if (!avatar || !context || context->otherPeopleDisplayOn) return;
  if (const auto settings = Settings(); settings && settings->accessory > 0) {
    avatar->DressTemporarily(PlxOID(settings->accessory), false);
  }
  context->otherPeopleDisplayOn = true;
  context->isPlayingGroupGame = false;
  // Clicks only if the pet had been riding and is not on the ride now, since a click on a mounted
  // ride gets it off.
  if (const auto ride = FindInScene<UsingVehicle>(); ride && previousVehicleState && !ride->IsMounted())
    ride->OnClick();
}

void GroupGameDetails::CleanUp() {
  if (timeoutUI) Destroy(timeoutUI);
  timeoutUI = nullptr;
  if (previousState) {
    if (const auto cameras = FindInScene<CameraModeController>()) cameras->RestoreCamera(previousState);
    // Cleared so that a second CleanUp does not restore an old camera state over a newer one.
    previousState = nullptr;
  }
}

void GroupGameDetails::OnDestroy() {
  polling.Stop();
  CleanUp();
  ResetListeners();
  // The session context is not owned by this component, so its flags are set back here even when
  // RemoveOutfit has not run; otherwise the session would still count as playing a group game.
  if (const auto context = GetSessionContext()) {
    context->otherPeopleDisplayOn = true;
    context->isPlayingGroupGame = false;
  }
  NodeController::OnDestroy();
}

}  // namespace pelluna
