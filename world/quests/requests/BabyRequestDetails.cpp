/*
 * Ties one baby's request quest to its HUD panel and to the bubble in the home. Initialize takes
 * the quest and the baby, subscribes to quest events and two notification channels, and starts the
 * countdown; events drive the panel from there. Scene and floor changes both end in FloorStep,
 * which decides on the portrait and starts the bubble routine. These steps read playerAvatar, so
 * it is set before the first of them runs. Closing the quest destroys the panel, and OnDestroy
 * takes back the subscriptions and the bubble.
 */
#include "world/quests/requests/BabyRequestDetails.h"

#include "client/session/AnalyticsUtility.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/settings/quests/PetRequestSettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/loaders/HomeLoader.h"
#include "client/shell/loaders/LoadingScreenManager.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "core/math/Random.h"
#include "core/time/TimeSpan.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/model/pets/BabyState.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/templates/AssetKinds.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/pets/ThoughtBubble.h"
#include "world/characters/players/PlayerController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/homes/placement/FloorController.h"
#include "world/homes/property/HomeTheme.h"
#include "world/quests/requests/BabyBubble.h"
#include "world/quests/requests/PetRequestDetails.h"
#include "world/quests/requests/PetRequestListController.h"
#include "world/quests/requests/PetRequestQuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(BabyRequestDetails);

namespace {

using Self = BabyRequestDetails;
using State = PlxQuestState::PlxValue;

constexpr int kHappinessOnCompletion = 2;
constexpr float kPlayerRetrySeconds = 1;
constexpr float kPetRetrySeconds = 0.1f;
/// What the store's positions are in, against the engine's units.
constexpr float kStoredUnits = 100;

void Show(const Weak<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

Weak<SessionManager> Session() { return BaseController::GetSession(); }

Ref<PlxPlayer> SignedInPlayer() {
  const auto session = Session();
  return session ? session->Player() : nullptr;
}

}  // namespace

void BabyRequestDetails::Describe(Type<BabyRequestDetails>& type) {
  type.Field("bubbleImage", &Self::bubbleImage).Field("regularIcon", &Self::regularIcon);
  type.Field("growthMoment", &Self::growthMoment).Field("growthMomentMinimized", &Self::growthMomentMinimized);
  type.Field("minimizedMonitor", &Self::minimizedMonitor).Field("timer", &Self::timer);
  type.Operation("OnClick", &Self::OnClick).Operation("Execute", &Self::Execute);
}

// Negative time is cut to zero, and both parts are padded to two digits: 75 seconds read "01:15 "
// and -3 read "00:00 ", each with a trailing space.
String BabyRequestDetails::TimerText(float secondsLeft) {
  const TimeSpan left = TimeSpan::FromSeconds(std::max(0.0f, secondsLeft));
  return fmt::format("{:02}:{:02} ", left.Minutes(), left.Seconds());
}

void BabyRequestDetails::Initialize(const Weak<QuestController>& controller, bool) {
  // The resting place is taken before anything can move the portrait, since ShiftPortrait measures
  // each shift from it.
  if (newPetPortrait) zeroOffset = newPetPortrait->LocalPosition();
  petRequestQuestController = controller.As<PetRequestQuestController>().Lock();
  if (!petRequestQuestController) return;
  // The flag keeps a second Initialize from adding the channel listeners twice, and tells
  // OnDestroy whether there are any to remove.
  if (!std::exchange(listening, true)) {
    NotificationService<bool>::AddListener(LoadingScreenManager::kLoadingScreenFinished, {this, &Self::OnSceneChanged});
    NotificationService<UIStatus>::AddListener(kUIChangedChannel, {this, &Self::ShiftPortrait});
  }
  petRequestQuestController->OnQuestClosed.Add(this, &Self::OnClosed);
  petRequestQuestController->OnQuestCompleted.Add(this, &Self::OnCompleted);
  if (petRequestQuestController->IsDataAvailable()) {
    SetGrowthIndicator(petRequestQuestController->isGrowthMoment);
  } else {
    petRequestQuestController->OnDataAvailable.Add(this, &Self::OnDataAvailable);
  }
  const auto list = petRequestQuestController->collectionController;
  playerAvatar = list ? list->CurrentAvatar() : nullptr;
  // The scene may have finished loading before this panel came up, in which case no notification
  // would follow, so the first pass is made by hand. It needs the avatar set just above.
  OnSceneChanged(true);
  const auto pictures = petRequestQuestController->GetQuest()->assetMap.Get(AssetKinds::kPng);
  if (pictures && !pictures.IsEmpty()) DownloadManager::LoadRawImage(pictures.First(), bubbleImage, true);
  StartRoutine("CountDown", CountDown());
}

void BabyRequestDetails::OnDataAvailable(std::optional<bool>) {
  // The event says that the data are final; whether this is a growth moment is among them.
  SetGrowthIndicator(petRequestQuestController->isGrowthMoment);
}

void BabyRequestDetails::SetGrowthIndicator(bool growth) {
  Show(regularIcon, !growth);
  Show(growthMoment, growth);
  Show(growthMomentMinimized, !growth);
}

// True implies that playerAvatar is set, which FloorStep relies on when it reads parentID.
bool BabyRequestDetails::IsInBabysBuilding() const {
  const auto session = Session();
  return session && playerAvatar && session->IAmHome() && session->CurrentLocation() == playerAvatar->buildingID;
}

void BabyRequestDetails::OnSceneChanged(bool) {
  const auto home = FindInScene<HomeTheme>();
  if (IsInBabysBuilding() && home) {
    if (!followsFloors) home->OnCurrentFloorChange.Add(this, &Self::OnFloorChanged);
    followsFloors = true;
    // A home that has no current floor yet falls through to the step without a floor, which inside
    // the baby's building counts as being with the baby.
    if (const auto floor = home->CurrentFloor()) return FloorStep(floor);
  }
  FloorStep(nullptr);
}

void BabyRequestDetails::OnFloorChanged(Weak<FloorController> floor) { FloorStep(floor); }

void BabyRequestDetails::FloorStep(const Weak<FloorController>& floor) {
  const bool inBuilding = IsInBabysBuilding();
  if (inBuilding && !inworldIcon && !bubbleStarted && playerAvatar) {
    // Set before the routine starts, because the routine clears it when it ends. Until then,
    // further floor changes do not start a second search; afterwards the bubble itself prevents
    // one.
    bubbleStarted = true;
    StartRoutine(ShowBubble(playerAvatar->oid));
  }
  // The baby is found by what holds it: the floor must have the object with the avatar's parentID.
  // In the right building but on another floor, the portrait is therefore still offered.
  const bool here = inBuilding && (!floor || floor->HaveObject(playerAvatar->parentID));
  if (here) {
    Show(minimizedMonitor, false);
    // The base version is called by name because the override would replace playerAvatar, here
    // with null, and so lose the baby that the panel is about.
    AvatarRequestDetails::SetNewPetRequest(nullptr);
  } else if (!minimizedMonitor || !minimizedMonitor->IsActive()) {
    AvatarRequestDetails::SetNewPetRequest(playerAvatar);
  }
  ShiftForPanel();
}

void BabyRequestDetails::ShiftForPanel() {
  // The portrait may have missed the pet request panel's last notification, so the panel's present
  // status is asked for directly.
  if (const auto panel = FindInScene<PetRequestDetails>()) ShiftPortrait(panel->GetUIStatus());
}

// Shifts start from the resting place and do not add up: with a resting height of 10, ButtonActive
// gives 75 and a following BubbleActive gives 160, not 225.
void BabyRequestDetails::ShiftPortrait(UIStatus status) {
  if (!newPetPortrait) return;
  if (status == UIStatus::NotActive) newPetPortrait->SetLocalPosition(zeroOffset);
  if (status == UIStatus::ButtonActive) newPetPortrait->SetLocalPosition(zeroOffset + kButtonShift);
  if (status == UIStatus::BubbleActive) newPetPortrait->SetLocalPosition(zeroOffset + kBubbleShift);
}

Routine BabyRequestDetails::ShowBubble(PlxOID babyId) {
  co_await FindAndShowBubble(babyId);
  // A scene change takes the bubble away; the next visit to the baby's building makes it again.
  bubbleStarted = false;
}

// Waits in turn for the player, the baby and its pet behaviour to appear in the scene, asking
// again at intervals, since each is reached through the one before. Without a signed-in player it
// ends at once.
Routine BabyRequestDetails::FindAndShowBubble(PlxOID babyId) {
  const auto player = SignedInPlayer();
  if (!player) co_return;
  Weak<PlayerController> owner;
  while (!(owner = PlayerInstancesController::GetPlayerController(player->oid))) co_await Seconds(kPlayerRetrySeconds);
  Weak<PlayerAvatarController> baby;
  while (!(baby = owner->GetPlayerAvatar(babyId))) co_await Seconds(kPetRetrySeconds);
  Weak<IPetBehaviour> pet;
  while (!(pet = baby->GetPetController())) co_await Seconds(kPetRetrySeconds);
  // The bubble hangs on the head where there is one, or else on the object of the pet's parent
  // controller.
  Weak<SceneObject> anchor = pet->GetHead();
  if (!anchor && pet->ParentController()) anchor = pet->ParentController()->Object();
  // Checked again because a bubble may have appeared during the waits.
  if (inworldIcon) co_return;
  inworldIcon = Instantiate(Resources::Load<Template>(kBubble), nullptr);
  if (const auto bubble = inworldIcon->GetComponent<BabyBubble>()) {
    bubble->Initialize(petRequestQuestController, false);
    bubble->SetReferencePosition(anchor);
  }
}

// Counts down in the quest controller itself, so the time goes on even without a label. With 2
// seconds left the label shows 00:01, then 00:00, and the quest is abandoned right after, without
// another wait. A quest that starts with no time left is abandoned at once.
Routine BabyRequestDetails::CountDown() {
  while (petRequestQuestController) {
    if (petRequestQuestController->TimeLeft <= 0) {
      petRequestQuestController->AbandonQuest(true, {});
      co_return;
    }
    co_await Seconds(1);
    petRequestQuestController->TimeLeft -= 1;
    if (!timer) continue;
    timer->SetText(TimerText(petRequestQuestController->TimeLeft));
    // The limit itself is not yet red: at 30 the colour stays, at 29 it changes, and nothing here
    // changes it back.
    if (petRequestQuestController->TimeLeft < kRedBelow) timer->SetColor(Color::Red());
  }
}

void BabyRequestDetails::Execute() {
  if (executed || !petRequestQuestController) return;
  const auto settings = petRequestQuestController->GetQuestSettings().As<PetRequestSettings>();
  // Leaves without marking the thought as told, so a later call can still tell it once the
  // settings are there. The check for an empty list also keeps the random index below in range.
  if (!settings || !settings->introductionPhrases || settings->introductionPhrases.IsEmpty()) return;
  if (petRequestQuestController->isGrowthMoment) {
    ThoughtBubble::Notify(ThoughtBubble::Thought::GrowthMoment);
  } else {
    const auto& phrases = settings->introductionPhrases;
    ThoughtBubble::Notify(ThoughtBubble::Thought::CustomThought, phrases[Random::Shared().Next(phrases.Count())]);
  }
  executed = true;
}

void BabyRequestDetails::OnClick() {
  const float now = Time::Now();
  // Only accepted taps set the time, so refused ones do not lengthen the wait: after a tap at 10
  // seconds, one at 14 is refused and one at 15 is accepted. The first tap has no earlier time and
  // passes.
  if (clicked && now - *clicked < kClickSeconds) return;
  clicked = now;
  const auto player = SignedInPlayer();
  if (!player || !playerAvatar) return;
  if (!IsInBabysBuilding()) {
    const auto loader = GetSessionContext()->Object()->AddComponent<HomeLoader>();
    loader->targetHomeId = player->oid;
    loader->buildingId = playerAvatar->buildingID;
    // Stored positions are divided down to engine units, so a stored x of 250 lands at 2.5.
    loader->landingPosition = Vector3(static_cast<float>(playerAvatar->x), static_cast<float>(playerAvatar->y),
                                      static_cast<float>(playerAvatar->z)) /
                              kStoredUnits;
  } else if (const auto home = FindInScene<HomeTheme>()) {
    const auto position = home->GetPlacedItemPosition(playerAvatar->parentID);
    const auto owner = PlayerInstancesController::GetPlayerController(player->oid);
    // The pet that moves is that of the player's current avatar, and it goes to the item holding
    // the baby. If the item's position or the pet is not found, nothing moves, but the click is
    // still reported.
    const auto current = owner ? owner->GetCurrentAvatar() : nullptr;
    const auto pet = current ? current->GetPetController() : nullptr;
    if (position && pet) pet->Teleport(*position, Quaternion::Identity());
  }
  AnalyticsUtility::OnClick("BabyMonitor", "OK");
}

// Only replaces the baby and tells the objects above; the portrait follows at the next scene or
// floor step.
void BabyRequestDetails::SetNewPetRequest(const Ref<PlxPlayerAvatar>& avatar) {
  playerAvatar = avatar;
  Object()->SendUp("SetCurrentAvatar", avatar);
}

void BabyRequestDetails::OnCompleted(Ref<PlxPlayerQuest> playerQuest) {
  // The event alone is not enough: the quest's state must be COMPLETED for the baby to gain
  // happiness.
  if (playerQuest->State() != State::COMPLETED || !playerAvatar) return;
  playerAvatar->GetBabyState()->AwardHappiness(kHappinessOnCompletion);
  const auto player = SignedInPlayer();
  const auto owner = player ? PlayerInstancesController::GetPlayerController(player->oid) : nullptr;
  const auto baby = owner ? owner->GetPlayerAvatar(playerAvatar->oid) : nullptr;
  const auto pet = baby ? baby->GetPetController() : nullptr;
  // The happiness is already given by now, so a baby that is not present in the scene only misses
  // the animation.
  if (pet) pet->TriggerAnimationAccent(AnimationAccent::Excited, false);
}

void BabyRequestDetails::OnClosed(AwardList, Ref<PlxPlayerQuest>) {
  // The message goes up first, while this object still has its place under the receivers.
  Object()->SendUp("RefreshAndResetCurrentAvatar");
  Destroy(Object());
}

void BabyRequestDetails::Unfollow() {
  // Clearing the flag as it is read makes a second call harmless. The home may already be gone,
  // and then there is nothing to unsubscribe from.
  if (std::exchange(followsFloors, false)) {
    if (const auto home = FindInScene<HomeTheme>()) home->OnCurrentFloorChange.Remove(this, &Self::OnFloorChanged);
  }
}

void BabyRequestDetails::OnDestroy() {
  if (petRequestQuestController) {
    petRequestQuestController->OnQuestClosed.Remove(this, &Self::OnClosed);
    petRequestQuestController->OnQuestCompleted.Remove(this, &Self::OnCompleted);
    petRequestQuestController->OnDataAvailable.Remove(this, &Self::OnDataAvailable);
  }
  // The bubble was created without a parent, so it does not disappear along with the panel and has
  // to be destroyed separately.
  Destroy(inworldIcon);
  Unfollow();
  if (std::exchange(listening, false)) {
    NotificationService<bool>::RemoveListener(LoadingScreenManager::kLoadingScreenFinished,
                                              {this, &Self::OnSceneChanged});
    NotificationService<UIStatus>::RemoveListener(kUIChangedChannel, {this, &Self::ShiftPortrait});
  }
}

}  // namespace pelluna
