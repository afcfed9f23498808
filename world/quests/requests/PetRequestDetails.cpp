/*
 * Runs a panel that is either bound to a quest or merely proposes another pet. For a quest,
 * Initialize waits for the controller's data, OnDataAvailable fills in phrase and pictures, Update
 * counts the controller's TimeLeft down, and Finalize ends the panel. For a proposal,
 * SetNewPetRequest starts a slide-down and watches for a change of the active pet. Giving up,
 * running out of time and switching pets meet in OnCancel, which abandons a started quest and
 * leaves the ending to OnQuestClosed, or else finalizes directly.
 */
#include "world/quests/requests/PetRequestDetails.h"

#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/settings/quests/PetRequestSettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/utilities/TextUtilities.h"
#include "core/math/Random.h"
#include "core/time/TimeSpan.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/quests/PlxQuest.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/pets/PetBaseController.h"
#include "world/characters/players/PlayerController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/items/awards/AwardController.h"
#include "world/quests/requests/PetRequest.h"
#include "world/quests/requests/PetRequestQuestController.h"
#include "world/quests/requests/PetRequestUIMapper.h"
#include "world/quests/requests/TimedActivation.h"

namespace pelluna {

PELLUNA_COMPONENT(PetRequestDetails);

namespace {

using Self = PetRequestDetails;
using State = PlxQuestState::PlxValue;
using Request = PetRequestQuestController::RequestType;

constexpr const char* kMissingPhrase = "Missing completion phrase or fail phrase or abort phrase! ";
/// A request answered within this many seconds brings the next one almost as soon.
constexpr float kQuickAnswer = 30;
constexpr float kAfterQuickAnswer = -0.1f;
constexpr float kAfterAnswer = -5;
constexpr float kAfterMiss = 120;
constexpr float kCancelledWait = 1.1f;
constexpr float kCloseSeconds = 0.5f;
constexpr float kNotifyDelay = 0.1f;
/// What Finalize is given when there was no running quest to close.
constexpr int kCancelled = -1;

// Ignores an empty reference, so callers can pass optional parts of the panel without checking
// them first.
void Show(const Weak<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

bool IsShown(const Weak<SceneObject>& object) { return object && object->IsActiveSelf(); }

// A missing or empty list yields an empty string, which Finalize detects in the label and replaces
// with kMissingPhrase.
String PickFrom(const List<String>& phrases) {
  if (!phrases || phrases.IsEmpty()) return {};
  return phrases[Random::Shared().Next(phrases.Count())];
}

Ref<PlxPlayer> SignedInPlayer() {
  const auto session = BaseController::GetSession();
  return session ? session->Player() : nullptr;
}

}  // namespace

// Each string is independent of the member beside it: renaming a member does not rename the entry,
// and whatever finds it by string depends on the old spelling. OnCancel and
// OnChildEnabledStateChange take a bool, which their caller has to supply.
void PetRequestDetails::Describe(Type<PetRequestDetails>& type) {
  type.Field("questIcon", &Self::questIcon).Field("buttonIcon", &Self::buttonIcon);
  type.Field("description", &Self::description).Field("okText", &Self::okText).Field("okButton", &Self::okButton);
  type.Field("cancelButton", &Self::cancelButton).Field("needTimeButton", &Self::needTimeButton);
  type.Field("bubble", &Self::bubble).Field("timerUpdate", &Self::timerUpdate);
  type.Field("buttonDunkedPet", &Self::buttonDunkedPet).Field("buttonInactivePet", &Self::buttonInactivePet);
  type.Field("growthIcon", &Self::growthIcon);
  type.Operation("OnOK", &Self::OnOK).Operation("OnCancel", &Self::OnCancel);
  type.Operation("OnTimeAdded", &Self::OnTimeAdded).Operation("OnSwitchAvatar", &Self::OnSwitchAvatar);
  type.Operation("OnSlideUpClick", &Self::OnSlideUpClick);
  type.Operation("OnChildEnabledStateChange", &Self::OnChildEnabledStateChange);
}

bool PetRequestDetails::IsSingleSession() const {
  const auto quest = controller ? controller->GetQuest() : nullptr;
  return quest && quest->singleSession;
}

Weak<PetRequestUIMapper> PetRequestDetails::Scheduler() const { return FindInParents<PetRequestUIMapper>(); }

// The flag makes a repeated call with the same value do nothing, so RemoveRequest is not added
// twice and one change of pet calls it once. Without a signed-in player neither the subscription
// nor the flag changes.
void PetRequestDetails::FollowActivePet(bool follow) {
  const auto player = SignedInPlayer();
  if (!player || followsActivePet == follow) return;
  followsActivePet = follow;
  if (follow) {
    player->OnCurrentAvatarChanged.Add(this, &Self::RemoveRequest);
  } else {
    player->OnCurrentAvatarChanged.Remove(this, &Self::RemoveRequest);
  }
}

void PetRequestDetails::Initialize(const Weak<QuestController>& bound, bool) {
  controller = bound.As<PetRequestQuestController>().Lock();
  if (!controller) return;
  const auto playerQuest = controller->GetPlayerQuest();
  // A quest that closed before the panel was bound goes straight to its closing phrase, with no
  // subscriptions and no countdown.
  if (playerQuest && controller->IsClosed()) return Finalize(playerQuest->questState);
  controller->OnQuestClosed.Add(this, &Self::OnQuestClosed);
  Show(growthIcon, controller->isGrowthMoment);
  FollowActivePet(true);
  // Data that were ready before binding raise no further event, so the handler is called by hand.
  // The empty optional tells it that this is not an event.
  if (controller->IsDataAvailable()) return OnDataAvailable(std::nullopt);
  controller->OnDataAvailable.Add(this, &Self::OnDataAvailable);
}

void PetRequestDetails::OnDataAvailable(std::optional<bool> value) {
  // Taken before the description is substituted, because SubstituteDescription passes the item
  // along with the text.
  item = controller->item;
  if (const auto settings = controller->GetQuestSettings().As<PetRequestSettings>()) {
    if (settings->introductionPhrases && !settings->introductionPhrases.IsEmpty())
      SetDescription(PickFrom(settings->introductionPhrases));
  }
  const auto quest = controller->GetQuest();
  // A collection has no single item to picture, so the quest's own first PNG stands for it. Item
  // requests use the item's default image, and a baby request or an item that was not found leaves
  // both pictures as they are.
  if (controller->requestType == Request::GenericCollection) {
    const auto pictures = quest->assetMap.Get(AssetKinds::kPng);
    if (pictures && !pictures.IsEmpty()) {
      DownloadManager::LoadRawImage(pictures.First(), questIcon, true);
      DownloadManager::LoadRawImage(pictures.First(), buttonIcon, true);
    }
  } else if (controller->requestType != Request::BabyRequest && item) {
    DownloadManager::LoadDefaultRawImage(item, questIcon);
    DownloadManager::LoadDefaultRawImage(item, buttonIcon);
  }
  SubstituteDescription();
  Show(bubble, true);
  // Outside a single session the bubble stays up for good: its TimedActivation is removed and the
  // confirm button is disabled and hidden. Update skips such quests too, so they have no
  // countdown.
  if (!IsSingleSession()) {
    if (bubble) {
      if (const auto timed = bubble->GetComponent<TimedActivation>()) Destroy(timed);
    }
    if (okButton) {
      if (const auto control = okButton->GetComponent<Control>()) control->SetInteractable(false);
    }
    // The next branch tests whether the optional holds a value, not whether that value is true. An
    // event therefore shows the button, while the direct call from Initialize restarts the bubble
    // instead.
    Show(okButton, false);
  } else if (value) {
    Show(okButton, true);
  } else {
    StartRoutine(ShowBubbleAtFrameEnd());
  }
  if (timerUpdate) timerUpdate->SetText(String());
  CallAfter(kNotifyDelay, &Self::NotifyState);
  controller->OnDataAvailable.Remove(this, &Self::OnDataAvailable);
}

void PetRequestDetails::SetDescription(const String& text) {
  if (description) description->SetText(text);
}

// Works on the text already in the label, so the phrase must be set first. The result comes back
// through the callback, which overwrites that same label.
void PetRequestDetails::SubstituteDescription() {
  if (!description) return;
  TextUtilities::SubstituteKeywords(GetSessionContext(), description->Text(), item,
                                    {this, [this](const String& text) { SetDescription(text); }});
}

// Switching the bubble off and on makes its components go through being disabled and enabled
// again, after this frame's changes are in place. In Finalize it also brings back a bubble that
// OnOK had hidden. The reference is tested after the wait because the bubble may be destroyed
// meanwhile.
Routine PetRequestDetails::ShowBubbleAtFrameEnd() {
  co_await FrameEnd();
  if (!bubble) co_return;
  bubble->SetActive(false);
  bubble->SetActive(true);
}

// The bubble takes precedence when both it and the button are shown. Their own active flags say
// nothing about their parents, hence the added test that the panel itself is active.
AvatarRequestDetails::UIStatus PetRequestDetails::GetUIStatus() const {
  if (IsShown(bubble) && Object()->IsActive()) return UIStatus::BubbleActive;
  if (IsShown(okButton) && Object()->IsActive()) return UIStatus::ButtonActive;
  return UIStatus::NotActive;
}

void PetRequestDetails::NotifyState() { NotificationService<UIStatus>::Notify(kUIChangedChannel, GetUIStatus()); }

void PetRequestDetails::Update() {
  if (!controller || !controller->IsStarted() || !IsSingleSession()) return;
  controller->TimeLeft -= Time::Delta();
  if (timerUpdate) {
    // Clamped at zero because the last step can overshoot: 0.01 seconds left less a 0.03 second
    // frame would give a negative time. With 95.4 seconds left the label reads 01:35.
    const TimeSpan left = TimeSpan::FromSeconds(std::max(0.0f, controller->TimeLeft));
    timerUpdate->SetText(fmt::format("{:02}:{:02} ", left.Minutes(), left.Seconds()));
    timerUpdate->Object()->SetActive(true);
  }
  // The flag lets the colour change once per crossing of the limit instead of on each frame.
  // OnTimeAdded clears it, so the warning can come a second time.
  if (!underLimit && controller->TimeLeft < kUnderLimit) {
    underLimit = true;
    if (timerUpdate) timerUpdate->SetColor(Color::Red());
  }
  // This can hold for several frames until the quest closes; the cancelling flag in OnCancel keeps
  // the quest from being abandoned again.
  if (controller->TimeLeft <= 0) OnCancel(true);
}

// Toggles between the compact button with its picture and the opened view with its text; whether
// okText is shown is the only record of which one is current.
void PetRequestDetails::OnOK() {
  const bool singleSession = IsSingleSession();
  if (IsShown(okText)) {
    Show(needTimeButton, false);
    Show(cancelButton, false);
    Show(bubble, !singleSession);
    Show(okText, false);
    Show(buttonIcon ? buttonIcon->Object() : nullptr, true);
  } else {
    Show(bubble, true);
    if (singleSession) {
      // Decided at the moment of opening. With 25 seconds left and the extension unused, the
      // button for more time appears; with 100 seconds left, or once the extension is spent, the
      // cancel button takes its place.
      const bool mayAskForTime = underLimit && controller && !controller->timeAdded;
      Show(needTimeButton, mayAskForTime);
      Show(cancelButton, !mayAskForTime);
    }
    Show(okText, true);
    Show(buttonIcon ? buttonIcon->Object() : nullptr, false);
  }
  NotifyState();
}

void PetRequestDetails::OnTimeAdded() {
  if (controller && !controller->timeAdded) {
    // With 20 seconds left this gives 80, above the limit of 30, so the colour returns to white.
    // Setting timeAdded allows this once per request.
    controller->TimeLeft += kAddedTime;
    controller->timeAdded = true;
    underLimit = false;
    if (timerUpdate) timerUpdate->SetColor(Color::White());
  }
  NotifyState();
}

void PetRequestDetails::OnCancel(bool fail) {
  // The flag is never reset, so only the first call acts, whether it comes from the button, the
  // countdown or a change of pet. A started quest reaches Finalize later, through OnQuestClosed.
  if (!std::exchange(cancelling, true)) {
    if (controller && controller->IsStarted()) {
      controller->AbandonQuest(fail);
    } else {
      Finalize(kCancelled);
    }
  }
  NotifyState();
}

void PetRequestDetails::RemoveRequest(Ref<PlxPlayerAvatar> oldPlayerAvatar, Ref<PlxPlayerAvatar> newPlayerAvatar) {
  const PlxOID before = oldPlayerAvatar ? oldPlayerAvatar->oid : PlxOID();
  const PlxOID after = newPlayerAvatar ? newPlayerAvatar->oid : PlxOID();
  // Compares ids rather than objects, so a new object for the same pet does not end the request.
  // Two missing pets also count as equal.
  if (before != after) OnCancel(false);
}

void PetRequestDetails::OnQuestClosed(AwardList awards, Ref<PlxPlayerQuest> playerQuest) {
  AwardController::Instantiate(awards, AwardController::AwardDisplayType::Default, playerQuest->oid, {}, {}, true);
  Finalize(playerQuest->questState);
}

// Takes an int so that kCancelled can share the switch with the quest states. The states set a
// phrase and let the panel linger for half a second; kCancelled destroys it at once and returns
// early.
void PetRequestDetails::Finalize(int exitType) {
  SetDescription(String());
  Object()->SendUp("ResetDiscoveryFilter");
  const auto settings = controller ? controller->GetQuestSettings().As<PetRequestSettings>() : nullptr;
  const auto phrases = [&](List<String> PetRequestSettings::* list) {
    return settings ? settings.Get()->*list : List<String>();
  };
  const Weak<PetRequestUIMapper> scheduler = Scheduler();
  switch (exitType) {
    case static_cast<int>(State::CLOSED): {
      SetDescription(PickFrom(phrases(&PetRequestSettings::completionPhrases)));
      const auto player = SignedInPlayer();
      const auto owner = player && player->activePlayerAvatar
                             ? PlayerInstancesController::GetPlayerController(player->oid)
                             : Weak<PlayerController>();
      const auto avatar = owner ? owner->GetCurrentAvatar() : nullptr;
      // Inactive children are included, so the pet is found even while its object is switched off.
      const auto pet = avatar ? avatar->FindInChildren<PetBaseController>(Inactive::Include) : nullptr;
      if (pet) pet->TriggerRandomExcitedAnimation(100);
      break;
    }
    case static_cast<int>(State::CLOSED_FAIL):
      SetDescription(PickFrom(phrases(&PetRequestSettings::failPhrases)));
      break;
    case static_cast<int>(State::CLOSED_ABORT):
      SetDescription(PickFrom(phrases(&PetRequestSettings::abortPhrases)));
      break;
    case kCancelled:
      // Marked first, so that the scheduler, which looks at once, takes this panel for gone.
      Destroy(Object());
      if (scheduler) {
        scheduler->ArmRefresh(0);
        scheduler->RefreshImmediate(kCancelledWait);
      }
      return;
    default: SetDescription(fmt::format("Wrong state = {}", exitType));
  }
  if (description && description->Text().IsEmpty()) SetDescription(kMissingPhrase);
  SubstituteDescription();
  StartRoutine(ShowBubbleAtFrameEnd());
  Show(needTimeButton, false);
  Show(cancelButton, false);
  Show(okButton, false);
  if (scheduler) {
    if (exitType == static_cast<int>(State::CLOSED)) {
      // Uses the time left, so an answer with 155 seconds remaining counts as 25 used and is
      // quick, while one with 100 remaining counts as 80 and is not. Without a controller the full
      // 180 count as used.
      const float used = PetRequest::cInitialTime - (controller ? controller->TimeLeft : 0);
      scheduler->ArmRefresh(used <= kQuickAnswer ? kAfterQuickAnswer : kAfterAnswer);
    } else {
      scheduler->ArmRefresh(kAfterMiss);
    }
  }
  Destroy(Object(), kCloseSeconds);
}

// No quest is bound here, so when the active pet changes, RemoveRequest leads through OnCancel to
// the kCancelled branch, which removes the proposal and refreshes the scheduler.
void PetRequestDetails::SetNewPetRequest(const Ref<PlxPlayerAvatar>& avatar) {
  AvatarRequestDetails::SetNewPetRequest(avatar);
  Show(buttonInactivePet, true);
  Show(bubble, false);
  FollowActivePet(true);
  CallAfter(kProposalSeconds, &Self::SlideDown);
}

void PetRequestDetails::SlideDown() {
  Show(buttonDunkedPet, true);
  Show(buttonInactivePet, false);
  if (portraitPanel) Tween::MoveLocal(portraitPanel, kSlidDown, kSlideSeconds).SetEase(Ease::OutCubic);
}

void PetRequestDetails::OnSlideUpClick() {
  if (portraitPanel) Tween::MoveLocal(portraitPanel, Vector3(), kSlideSeconds).SetEase(Ease::OutCubic);
  // The wait runs from the click and includes the one-second slide up, which leaves the portrait
  // raised for about three seconds.
  CallAfter(kSlideAgainSeconds, &Self::SlideDown);
}

void PetRequestDetails::OnSwitchAvatar() {
  if (!alternativeAvatar) return;
  if (const auto owner = PlayerInstancesController::GetPlayerController(alternativeAvatar->playerID))
    owner->SwitchActiveAvatar(alternativeAvatar);
}

void PetRequestDetails::OnDestroy() {
  if (controller) {
    controller->OnDataAvailable.Remove(this, &Self::OnDataAvailable);
    controller->OnQuestClosed.Remove(this, &Self::OnQuestClosed);
  }
  FollowActivePet(false);
  // Sent outright instead of through NotifyState, since GetUIStatus goes by flags that may still
  // be set during destruction.
  NotificationService<UIStatus>::Notify(kUIChangedChannel, UIStatus::NotActive);
}

}  // namespace pelluna
