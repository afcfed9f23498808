/*
 * Keeps a challenge's tile in step with its quest controller. Initialize sets the marks and
 * subscribes to three events: loaded steps build the counter, a closed step marks progress and
 * shows its awards, and a closed challenge shows its prizes and shrinks the tile away. Award
 * windows are recorded in one map shared by the tiles, so that two tiles of the same quest open
 * one window between them. Waiting and shrinking run as chains of delayed calls, and OnDestroy
 * undoes the subscriptions.
 */
#include "world/quests/challenges/Challenge.h"

#include "client/session/settings/quests/ChallengeSettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/nodes/SingletonRegistry.h"
#include "client/shell/sound/MusicController.h"
#include "core/math/Random.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/quests/PlxQuest.h"
#include "world/characters/pets/ThoughtBubble.h"
#include "world/items/awards/AwardController.h"
#include "world/items/awards/TopBarAddCash.h"
#include "world/quests/challenges/ChallengeDetailsController.h"
#include "world/quests/challenges/ChallengeQuestController.h"
#include "world/quests/challenges/ChallengeQuestListController.h"
#include "world/quests/challenges/ChallengeRoot.h"
#include "world/quests/challenges/ChallengeStepListController.h"
#include "world/quests/challenges/MultiplayerChallengeQuestController.h"
#include "world/quests/lists/StepQuestListController.h"

namespace pelluna {

PELLUNA_COMPONENT(Challenge);

namespace {

/// The prize windows that tiles have opened, by the player quest that they are for. A challenge has a tile in the
/// board's list and another in its dialog, and the player claims each prize once.
OrderedMap<PlxOID, Weak<AwardController>>& OpenWindows() {
  // The references are weak, so an entry whose window is gone tests false and counts as no open
  // window.
  static OrderedMap<PlxOID, Weak<AwardController>> windows;
  return windows;
}

void PlaySound(const char* name) {
  if (const auto music = SingletonRegistry::Lookup<MusicController>()) music->PlayOneShotSound(name);
}

// Covers each way a quest can end, unlike UpdateCounter, which counts just the steps closed
// successfully.
bool IsOver(const QuestController& quest) { return quest.IsClosed() || quest.IsAborted() || quest.IsFailed(); }

Weak<Graphic> TickOf(const Weak<SceneObject>& icon) {
  // The tick is the first child of a counter icon; an icon without children has none.
  if (!icon || icon->ChildCount() == 0) return nullptr;
  return icon->Child(0)->GetComponent<Graphic>();
}

}  // namespace

void Challenge::Describe(Type<Challenge>& type) {
  using Self = Challenge;
  type.Field("image", &Self::image).Field("stepCompleted", &Self::stepCompleted);
  type.Field("allCompleted", &Self::allCompleted).Field("multiplayerAllCompleted", &Self::multiplayerAllCompleted);
  type.Field("newText", &Self::newText).Field("counter", &Self::counter);
  type.Field("multiplayerBackground", &Self::multiplayerBackground);
  type.Field("challengeCheck", &Self::challengeCheck).Field("challengeStar", &Self::challengeStar);
  type.Operation("OnClick", &Self::OnClick);
}

String Challenge::EarnedLine(int amount) { return fmt::format("We just earned{} PibbCash!", amount); }

Weak<QuestController> Challenge::GetQuestController() const { return questController; }

void Challenge::Initialize(const Weak<QuestController>& controller, bool newChallenge) {
  // A controller of another type leaves the tile unbound, and the methods that need a controller
  // then return early.
  questController = controller.As<ChallengeQuestController>();
  if (!questController) return;
  challengeSettings = questController->Settings();
  showChallengeCounter = challengeSettings->showChallengeCounterIcon;

  questController->OnChildrenLoaded.Add(this, &Challenge::QuestController_OnChildrenLoaded);
  questController->OnQuestClosed.Add(this, &Challenge::ChallengeDetails_OnQuestClosed);
  questController->OnChildClosed.Add(this, &Challenge::MissionDetails_OnChildClosed);

  const bool over = IsOver(*questController);
  SetCompleted(over);
  // This must follow SetCompleted, which hides the new mark whichever value it is given.
  SetNewChallenge(newChallenge);
  if (const auto icon = DownloadManager::FirstAsset(questController->GetQuest(), AssetKinds::kPng)) SetImage(icon);
  if (over) OnParentCompleted();
  // The steps may have loaded before the tile subscribed, so the handler is also called directly.
  // An empty list makes it return with the subscription still in place.
  QuestController_OnChildrenLoaded(questController->GetChildren());
}

void Challenge::SetCompleted(bool active) {
  SetNewChallenge(false);
  if (stepCompleted) stepCompleted->SetActive(active);
  // Going back to false just hides the marks; the animation and the sound belong to true, also
  // when Initialize finds the quest already over.
  if (!active) return;
  if (challengeCheck) {
    challengeCheck->SetEnabled(true);
    challengeCheck->Play("ChallengeCheck");
  }
  PlaySound(kCompleteSound);
}

void Challenge::SetNewChallenge(bool active) {
  if (newText) newText->SetActive(active);
}

void Challenge::SetImage(const Ref<PlxAsset>& imageAsset) {
  if (!image) return;
  DownloadManager::LoadRawImage(imageAsset, image, true);
  if (!challengeSettings || !challengeSettings->disableIconBg) return;
  // The factor applies to the current size, so a 100 by 100 icon becomes 115 by 115, and a second
  // call would enlarge that again.
  if (const auto rect = image->Object()->GetComponent<UiRect>()) rect->SetSize(rect->Size() * kIconEnlargement);
  if (const auto parent = image->Object()->Parent()) {
    // The background is the image's parent, so it is made transparent; deactivating it would hide
    // the icon as well.
    if (const auto background = parent->GetComponent<Graphic>()) background->SetColor({0, 0, 0, 0});
  }
}

void Challenge::OnParentCompleted() {
  // A finished challenge moves to the front of its siblings.
  Object()->SetAsFirstSibling();
  if (questController && questController.As<MultiplayerChallengeQuestController>()) {
    if (multiplayerBackground) multiplayerBackground->SetActive(true);
    if (multiplayerAllCompleted) multiplayerAllCompleted->SetActive(true);
  } else {
    if (challengeStar) challengeStar->SetEnabled(true);
    if (allCompleted) allCompleted->SetActive(true);
  }
}

void Challenge::QuestController_OnChildrenLoaded(List<Weak<SceneObject>> children) {
  if (!children || children.IsEmpty() || !counter) return;
  // The first list with steps ends the subscription, since a second one would add another set of
  // icons to the counter.
  questController->OnChildrenLoaded.Remove(this, &Challenge::QuestController_OnChildrenLoaded);
  const auto iconTemplate = Resources::Load<Template>(kCounterTemplate);
  if (!iconTemplate) return;
  // Each step gets an icon in child order, because UpdateCounter matches steps to icons by
  // position. With the counter switched off the icons are still made, but inactive.
  for (int i = 0; i < children.Count(); ++i)
    pelluna::Instantiate(iconTemplate, counter)->SetActive(showChallengeCounter);
  UpdateCounter(children);
}

void Challenge::UpdateCounter(const List<Weak<SceneObject>>& children) {
  if (!children) return;
  const auto board = ChallengeRoot::Find();
  // An empty list must not count as finished, so the flag starts as false for it. Of three steps
  // with two closed successfully, two get ticks and the challenge stays open.
  bool allDone = !children.IsEmpty();
  for (int position = 0; position < children.Count(); ++position) {
    const auto step = children[position] ? children[position]->GetComponent<QuestController>() : nullptr;
    if (!step || !step->IsClosedSuccessfully()) {
      allDone = false;
      continue;
    }
    // This comes after the step's state has been judged, so a hidden counter still lets the tile
    // show completion.
    if (!showChallengeCounter || !counter || position >= counter->ChildCount()) continue;
    const Weak<SceneObject> icon = counter->Child(position);
    const auto tick = TickOf(icon);
    if (!tick) continue;
    tick->Object()->SetActive(true);
    // UpdateCounter runs again with each closed step, and the tweening test keeps a second pulse
    // from being stacked on an icon that already has one.
    if (board && step->playerQuest && board->IsRecent(step->playerQuest->oid) && !Tween::IsTweening(icon)) {
      // The tint is registered under the icon rather than the tick, so cancelling the icon's
      // tweens stops it together with the scaling.
      Tween::Tint(tick, kRecentTick, kPulseSeconds).PingPong().SetObject(icon);
      Tween::Scale(icon, Vector3::One() * kPulseScale, kPulseSeconds).PingPong();
    }
  }
  if (allDone) OnParentCompleted();
}

void Challenge::StopPulses() {
  if (!counter) return;
  for (int i = 0; i < counter->ChildCount(); ++i) {
    const Weak<SceneObject> icon = counter->Child(i);
    Tween::Cancel(icon);
    if (const auto tick = TickOf(icon)) {
      Tween::Cancel(tick->Object());
      // Cancelling stops a pulse wherever it is, so the colour and the scale are put back by hand.
      tick->SetColor({1, 1, 1, 1});
    }
    icon->SetLocalScale(Vector3::One());
  }
}

Weak<SceneObject> Challenge::DisplayChallenge() {
  if (!questController) return nullptr;
  const Weak<SceneObject> window = LoadControl::Instantiate(questController->ChallengeDetails(), false);
  if (!window) return nullptr;
  if (const auto details = window->GetComponent<ChallengeDetailsController>())
    details->Initialize(questController, false);
  if (const auto steps = window->FindInChildren<ChallengeStepListController>())
    steps->Initialize(questController->Object()->GetComponent<StepQuestListController>(),
                      questController->ChallengeStepListResource());
  // Once the window is open the recent steps count as seen. If no window could be made, the method
  // has returned above and the pulses go on.
  StopPulses();
  return window;
}

void Challenge::MissionDetails_OnChildClosed(AwardList awards, Ref<PlxPlayerQuest> playerQuest) {
  if (newText) newText->SetActive(false);
  // The mark shows for ten seconds, as the challenge itself may still have open steps.
  SetCompletedTemporary();
  UpdateCounter(questController->GetChildren());
  PlaySound(kProgressSound);
  if (!awards || awards.IsEmpty()) return;

  // The board's list and its dialog each have a tile of the challenge; the first to hear of the step opens its award
  // window, and the pet and the top bar tell of the cash only once.
  const PlxOID stepId = playerQuest ? playerQuest->oid : PlxOID();
  // Read this before ShowAwards, which records the window under the same id; afterwards it would
  // be true for the first tile too. Without a player quest the id is empty and nothing counts as
  // told.
  const bool told = stepId && OpenWindows().Get(stepId);
  const auto cash = awards.Find([](const auto& award) { return award && award->oid == kPibbCash; });
  // The speech list also governs the top bar: with no lines to choose from, neither the pet nor
  // the bar tells of the cash. With a delta of 50, both are given 50.
  if (!told && cash && challengeSettings && !challengeSettings->petSpeechList.IsEmpty()) {
    const auto& lines = challengeSettings->petSpeechList;
    PetSpeech(EarnedLine(cash->delta), lines[Random::Shared().Next(lines.Count())]);
    if (const auto topBar = TopBarAddCash::Find()) topBar->AddCashPopUpUI(cash->delta);
  }
  ShowAwards(awards, static_cast<int>(AwardController::AwardDisplayType::Default), stepId, false);
}

void Challenge::ChallengeDetails_OnQuestClosed(AwardList awardSet, Ref<PlxPlayerQuest> playerQuest) {
  // Awards whose delta is zero are left out, so a challenge with nothing else opens no window and
  // its tile shrinks straight away.
  const auto prizes = awardSet ? awardSet.Where([](const auto& award) { return award && award->delta != 0; }) : nullptr;
  if (prizes && !prizes.IsEmpty()) {
    ShowAwards(prizes, static_cast<int>(AwardController::AwardDisplayType::Challenge),
               playerQuest ? playerQuest->oid : questController->GetInstanceId(), true);
    // Set when this tile opened the window itself; the shrinking then waits for that window's
    // callback.
    if (awardController) return;
  }
  WaitForRefresh();
}

void Challenge::ShowAwards(const AwardList& awards, int windowType, PlxOID playerQuestId, bool thenShrink) {
  auto& windows = OpenWindows();
  // An empty id is neither looked up nor recorded, so such awards get a window each time.
  if (const Weak<AwardController> open = playerQuestId ? windows.Get(playerQuestId) : nullptr) {
    if (thenShrink) WaitForWindow(open);
    return;
  }
  // The type travels as an int because the header just forward-declares AwardController, whose
  // nested enum cannot be named there.
  const auto type = static_cast<AwardController::AwardDisplayType>(windowType);
  const auto window = AwardController::Instantiate(
      awards, type, type == AwardController::AwardDisplayType::Challenge ? playerQuestId : PlxOID());
  if (!window) return;
  if (playerQuestId) windows.Set(playerQuestId, window);
  // A step's window needs no callback, since the tile stays on the board after it.
  if (!thenShrink) return;
  awardController = window;
  window->RegisterCallback({this, &Challenge::OnAwardViewed});
}

void Challenge::OnAwardViewed() { WaitForRefresh(); }

// The tile on the HUD's board is inactive while the board is folded away or the HUD hides it for a window, and a step
// finished then still marks it and sets the pet talking, and a redeemed challenge's tile still shrinks away: delayed
// calls, unlike routines, run on an inactive object.
void Challenge::SetCompletedTemporary() {
  SetCompleted(true);
  CallAfter(kStepMarkSeconds, [this] { SetCompleted(false); });
}

void Challenge::PetSpeech(String line1, String line2) {
  ThoughtBubble::Notify(ThoughtBubble::Thought::CustomThought, line1);
  // The second line follows in about half of the cases, three seconds after the first. It is
  // copied into the call because the parameter is gone by then.
  if (Random::Shared().Value() < 0.5f) {
    CallAfter(kSecondLineSeconds, [line2] { ThoughtBubble::Notify(ThoughtBubble::Thought::CustomThought, line2); });
  }
}

void Challenge::WaitForWindow(Weak<AwardController> window) {
  // A zero delay asks again on a later pass instead of blocking, until the window has gone and its
  // weak reference tests false.
  if (window) return CallAfter(0, [this, window] { WaitForWindow(window); });
  WaitForRefresh();
}

void Challenge::WaitForRefresh() {
  // Shrink schedules itself, so starting it twice would run two chains and shrink the tile at
  // double speed.
  if (!IsCallPending(&Challenge::Shrink)) Shrink();
}

void Challenge::Shrink() {
  // The scale approaches zero by fractions, so it is compared with a tiny limit, a length of
  // 0.00001, rather than with zero.
  if (Object()->LocalScale().SqrMagnitude() < 1e-10f) return Destroy(Object());
  // At 60 frames a second the step is 20 / 60, or a third, and the scale goes 1, 0.67, 0.44 and is
  // under the limit after about 30 frames. A frame of 0.05 seconds or longer gives the full step
  // of 1, which reaches zero at once.
  const float step = std::min(1.0f, std::max(0.0f, kShrinkRate * Time::Delta()));
  Object()->SetLocalScale(Vector3::Lerp(Object()->LocalScale(), Vector3::Zero(), step));
  CallAfter(0, &Challenge::Shrink);
}

void Challenge::OnDestroy() {
  if (!questController) return;
  // The lists are refreshed just when the challenge was closed; a tile destroyed with its screen
  // leaves them alone.
  if (questController->IsClosed()) {
    for (const auto& root : Scenes::AllRoots()) {
      for (const auto& list : root->FindAllInChildren<ChallengeQuestListController>()) {
        if (list) list->Refresh(false, false);
      }
    }
  }
  questController->OnChildrenLoaded.Remove(this, &Challenge::QuestController_OnChildrenLoaded);
  questController->OnQuestClosed.Remove(this, &Challenge::ChallengeDetails_OnQuestClosed);
  questController->OnChildClosed.Remove(this, &Challenge::MissionDetails_OnChildClosed);
  // The award window may outlive the tile, so its callback is emptied to keep it from calling a
  // destroyed object.
  if (awardController) awardController->RegisterCallback({});
}

}  // namespace pelluna
