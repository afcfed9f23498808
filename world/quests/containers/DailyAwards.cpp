/*
 * Drives the daily award window from its opening to the claimed prize, and registers two further
 * quest controllers. The list lets the window run only at the player's home. The window waits for
 * the quest to start, hands each day's award set to a tile, and enables the claim button once
 * enough tiles have reported their pictures. A claim shows one award, lets an item fly to the
 * dock, and closes after a delay. Tiles, window and list talk through messages sent up by name, so
 * those strings must match the registered operations.
 */
#include "world/quests/containers/DailyAwards.h"

#include "client/session/SessionManager.h"
#include "client/session/rules/RuledAsset.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/nodes/SingletonRegistry.h"
#include "client/shell/sound/MusicController.h"
#include "core/diagnostics/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/items/dock/ItemCategoriesController.h"
#include "world/quests/framework/QuestKind.h"

namespace pelluna {

PELLUNA_COMPONENT(DailyActionsQuestController);
PELLUNA_COMPONENT(EpisodeQuestController);
PELLUNA_COMPONENT(DailyAwardQuestListController);
PELLUNA_COMPONENT(DailyAwardItem);
PELLUNA_COMPONENT(DailyAwardQuestController);

const QuestKind<DailyActionsQuestController> kDailyActionsKind({"DailyActions"});
const QuestKind<EpisodeQuestController> kEpisodeKind({"Episode"});

namespace {

// Matches on a part of the name, so the first fitting item in list order wins.
Ref<PlxPlayerQuestObject> FirstNamed(const QuestController::QuestItems& items, std::string_view part) {
  return items.Find([&](const auto& item) { return item && item->item && item->item->name.Contains(part); });
}

String Why(const Reason& reason) { return reason.ToString(); }

}  // namespace

// The list

void DailyAwardQuestListController::Describe(Type<DailyAwardQuestListController>& type) {
  // These two names are the ones the award window sends up, from ShowDays and CloseMe.
  type.Operation("NotToday", &DailyAwardQuestListController::NotToday);
  type.Operation("CloseWindow", &DailyAwardQuestListController::CloseWindow);
}

void DailyAwardQuestListController::OnCreate() {
  const auto session = GetSession();
  const auto player = session ? session->Player() : nullptr;
  // Nobody has signed in to claim anything, as where the screen is only looked at.
  if (!player) return;
  // The daily award is claimed at home only.
  if (player->oid != session->CurrentZoneInstanceId()) return CloseWindow();
  PlayerQuestListController::OnCreate();
}

void DailyAwardQuestListController::FinalizeInitialization(bool success) {
  if (!success) CloseWindow();
}

void DailyAwardQuestListController::CloseWindow() {
  if (Object()) Object()->SendUp("OnCancel");
}

// A day's tile

void DailyAwardItem::Describe(Type<DailyAwardItem>& type) { type.Field("image", &DailyAwardItem::image); }

void DailyAwardItem::SetAsset(const Ref<RuledAssetSet>& set) {
  ruledAssetSet = set;
  const auto first = set && set->ruledAssets ? set->ruledAssets.FirstOrDefault() : nullptr;
  // A day without a picture still reports, so that the claim does not wait for it for ever.
  if (!first || !first->image || !image) {
    Object()->SendUp("DailyLoadComplete");
    return;
  }
  // Finally rather than Done, because a picture that fails to load must be counted too; otherwise
  // the claim button could stay disabled.
  DownloadManager::LoadRawImage(first->image, image, true).Finally(this, [this] {
    Object()->SendUp("DailyLoadComplete");
  });
}

// The window

void DailyAwardQuestController::Describe(Type<DailyAwardQuestController>& type) {
  using Self = DailyAwardQuestController;
  type.Field("DisplayPanel", &Self::DisplayPanel).Field("todayPrize", &Self::todayPrize);
  type.Field("prizeCount", &Self::prizeCount).Field("dailyMinis", &Self::dailyMinis);
  type.Field("finalSparkles", &Self::finalSparkles).Field("todayArrow", &Self::todayArrow);
  type.Field("claimButton", &Self::claimButton);
  // These four are used without a null test throughout the window; the other fields are tested
  // before use.
  type.Required("DisplayPanel", "todayPrize", "prizeCount", "claimButton");
  type.Operation("OnClaimPress", &Self::OnClaimPress).Operation("DailyLoadComplete", &Self::DailyLoadComplete);
}

Weak<DailyAwardItem> DailyAwardQuestController::Tile(int index) const {
  return index >= 0 && index < dailyMinis.Count() ? dailyMinis[index] : nullptr;
}

void DailyAwardQuestController::Initialize(const Weak<QuestController>& questController, bool) {
  controller = questController;
  if (!controller) return;
  controller->OnQuestClosed.Add(this, &DailyAwardQuestController::Controller_OnQuestClosed);
  DisplayPanel->SetActive(false);
  prizeCount->Object()->SetActive(false);
  claimButton->SetInteractable(false);
  // A quest that has already started may not raise the event again, so its days are shown at once.
  if (controller->IsStarted()) return ShowDays();
  controller->OnQuestStarted.Add(this, &DailyAwardQuestController::Controller_OnQuestStarted);
}

void DailyAwardQuestController::Controller_OnQuestStarted(List<Ref<PlxSpawnedItem>>) {
  // One start is enough; a second would load the tiles again and upset the count of reports.
  controller->OnQuestStarted.Remove(this, &DailyAwardQuestController::Controller_OnQuestStarted);
  ShowDays();
}

void DailyAwardQuestController::ShowDays() {
  controller->GetQuestItems()
      .Done(this,
            [this](const QuestController::QuestItems& items) {
              const auto waiting = FirstNamed(items, "Spawn");
              // At least one "Spawn" item must be waiting; without it there is nothing to claim
              // and the list is told so.
              if (!waiting || waiting->quantity < 1) {
                Object()->SendUp("NotToday");
                return;
              }
              const auto collected = FirstNamed(items, "Collectable");
              // The number of days already collected doubles as the zero-based index of today's
              // tile: after 3 claims, today is tile 3, the fourth in the row.
              todaysIndex = collected ? collected->quantity : 0;
              DisplayPanel->SetActive(true);
              controller->GetAwardsSets()
                  .Done(this, &DailyAwardQuestController::ShowAwardSets)
                  .Fail(this, [](const Reason& reason) { Log::Warning("GetAwardsSets failed with {}", Why(reason)); });
            })
      .Fail(this, [](const Reason& reason) { Log::Warning("GetQuestItems failed with {}", Why(reason)); });
}

void DailyAwardQuestController::ShowAwardSets(List<Ref<RuledAssetSet>> sets) {
  // One report for each tile and one for todayPrize, so 7 tiles make 8. It is set before the loop
  // because a tile without a picture reports from within SetAsset.
  loadingCount = dailyMinis.Count() + 1;
  for (int i = 0; i < dailyMinis.Count() && i < sets.Count(); ++i) {
    if (dailyMinis[i]) dailyMinis[i]->SetAsset(sets[i]);
  }
  // A count of days beyond the row has no tile of its own; today's tile then shows nothing, but still reports.
  const auto today = Tile(todaysIndex);
  // Today's set is read back from its tile, so the loop above has to run first.
  todayPrize->SetAsset(today ? today->GetData() : nullptr);
  // Only the last day of the row sparkles: with 7 tiles, that is index 6.
  if (finalSparkles && today && dailyMinis.Count() == todaysIndex + 1) finalSparkles->SetActive(true);
}

void DailyAwardQuestController::DailyLoadComplete() {
  ++loadedCount;
  // Waits for loadingCount reports, or for kMostReports if that is smaller. Reports that come
  // after the button is enabled change nothing.
  if (ready || loadedCount != std::min(loadingCount, kMostReports)) return;
  ready = true;
  if (const auto today = Tile(todaysIndex); today && todayArrow) {
    Tween::MoveLocalX(todayArrow, today->Object()->LocalPosition().x, kArrowSeconds).SetEase(Ease::OutExpo);
  }
  claimButton->SetInteractable(true);
}

void DailyAwardQuestController::OnClaimPress() {
  // Hidden before the request goes out, so that a second press cannot send another claim.
  claimButton->Object()->SetActive(false);
  controller->SendUseEvent()
      .Done(this,
            [this](const AwardList& awards) {
              if (!awards || awards.IsEmpty()) return CloseMe();
              ShowAwards(awards);
              if (const auto music = SingletonRegistry::Lookup<MusicController>()) music->PlayOneShotSound(kClaimSound);
            })
      .Fail(this, [this](const Reason& reason) {
        Log::Warning("SendUseEvent failed with {}", Why(reason));
        CloseMe();
      });
}

void DailyAwardQuestController::Controller_OnQuestClosed(AwardList awards, Ref<PlxPlayerQuest>) {
  if (awards && !awards.IsEmpty()) ShowAwards(awards);
}

// Shows just the first award that can be pictured. Awards that carry a quest object are passed
// over, as are items without an asset map. If nothing is left, the window still closes after the
// usual delay.
void DailyAwardQuestController::ShowAwards(const AwardList& awards) {
  for (const auto& award : awards) {
    if (!award || award->playerQuestObject) continue;
    if (award->objectType == PlxZqObjectTypes::ITEM) {
      const auto item = award->playerItem ? award->playerItem->item : nullptr;
      if (item && item->assetMap) {
        ShowPrize(award, item, true);
        return;
      }
      continue;
    }
    if (award->asset) {
      ShowPrize(award, award->asset, false);
      return;
    }
  }
  StartRoutine(CloseAfter(kCloseSeconds));
}

// The references are taken by value so that the award and its container stay alive while the
// coroutine waits for the picture.
Promise<> DailyAwardQuestController::ShowPrize(Ref<PlxQuestAwardElement> award, Ref<PlxAssetContainer> container,
                                               bool isItem) {
  const auto loading = DownloadManager::LoadDefaultRawImage(container, todayPrize->GetMyTexture(), false);
  if (!co_await loading.Succeeds()) {
    Log::Warning("LoadDefaultRawImage failed with {}", Why(loading.GetReason()));
    StartRoutine(CloseAfter(kCloseSeconds));
    co_return;
  }
  if (!Object()) co_return;
  // A single piece gets no count; a delta of 3 shows "x3".
  if (award->delta > 1) {
    prizeCount->SetText(fmt::format("x{}", award->delta));
    prizeCount->Object()->SetActive(true);
  }
  if (isItem) FlyToDock();
  StartRoutine(CloseAfter(kCloseSeconds));
}

// Sends a copy of the prize picture across the screen, then switches the dock to its new items.
// The flight is optional: if a canvas, a rectangle or a converted point is missing, the switch
// still takes place.
void DailyAwardQuestController::FlyToDock() {
  const auto picture = todayPrize->GetMyTexture();
  const auto canvas = SceneObject::Find("Canvas");
  const auto pictureRect = picture ? picture->Object()->GetComponent<UiRect>() : nullptr;
  const auto screen = canvas ? canvas->GetComponent<Canvas>() : nullptr;
  const auto layer = pictureRect ? pictureRect->RootCanvas() : nullptr;
  if (pictureRect && screen && layer) {
    // The flight ends at a point of the HUD, but the copy flies on the canvas that shows the window: a window with a
    // canvas of its own is drawn over the HUD, and the HUD's canvas may lie in another space.
    const UiRect& layerRect = layer->GetRect();
    // Both ends pass through screen coordinates, the one space that the two canvases share.
    const auto end = layerRect.ScreenToLocal(screen->WorldToScreen(canvas->TransformPoint(kFlightTarget)));
    const auto start = layerRect.ScreenToLocal(pictureRect->ScreenArea().Center());
    if (end && start) {
      const Vector2 size = pictureRect->Size();
      const Weak<SceneObject> copy = pelluna::Instantiate(picture->Object(), layer->Object(), Keep::Local);
      const auto copyRect = UiRect::Of(copy);
      copyRect->SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
      copyRect->SetPivot({0.5F, 0.5F});
      // With its anchors drawn together in one point the copy no longer stretches with its parent,
      // so the size measured beforehand is set explicitly.
      copyRect->SetSize(size);
      copy->SetLocalPosition({start->x, start->y, 0});
      copy->SetAsLastSibling();
      // The original disappears as the copy sets off, so that the prize is seen once.
      picture->Object()->SetActive(false);
      prizeCount->Object()->SetActive(false);
      // The copy hangs under the root canvas and not under the picture, so it has to be destroyed
      // when it arrives.
      Tween::MoveLocal(copy, {end->x, end->y, 0}, kFlightSeconds).SetEase(Ease::InCubic).OnComplete(copy, [copy] {
        Destroy(copy);
      });
    }
  }
  for (const auto& root : Scenes::AllRoots()) {
    if (const auto categories = root->FindInChildren<ItemCategoriesController>()) {
      categories->SetActiveCategory(ItemCategoriesController::NewItemsItemcategory);
      break;
    }
  }
}

Routine DailyAwardQuestController::CloseAfter(float seconds) {
  co_await Seconds(seconds);
  CloseMe();
}

void DailyAwardQuestController::CloseMe() {
  // The claim's answer and the quest's closing can both reach ShowAwards and each start a timer.
  // The first to end closes the window, and later ones stop here.
  if (closing) return;
  closing = true;
  // A close event arriving after this point must not show awards in a window that is going away.
  if (controller) controller->OnQuestClosed.Remove(this, &DailyAwardQuestController::Controller_OnQuestClosed);
  Object()->SendUp("CloseWindow");
}

// Covers a window destroyed without CloseMe, or before the quest ever started, when the start
// handler is still attached.
void DailyAwardQuestController::OnDestroy() {
  if (!controller) return;
  controller->OnQuestClosed.Remove(this, &DailyAwardQuestController::Controller_OnQuestClosed);
  controller->OnQuestStarted.Remove(this, &DailyAwardQuestController::Controller_OnQuestStarted);
}

}  // namespace pelluna
