/*
 * Presents a blitz event as a tile with a title, an icon and a running count of redeemable items.
 * Initialize binds the quest and Start fills the tile from it, so the binding has to come before
 * Start. Item events keep the count current, a click opens the prize window for the same quest,
 * and closing the quest destroys the tile.
 */
#include "world/quests/inworld/BlitzEventDetail.h"

#include "client/session/settings/quests/InworldSettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/LoadControl.h"
#include "core/diagnostics/Error.h"
#include "core/diagnostics/Log.h"
#include "core/text/Text.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/quests/inworld/BlitzEventQuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(BlitzEventDetail);

void BlitzEventDetail::Describe(Type<BlitzEventDetail>& type) {
  type.Field("title", &BlitzEventDetail::title).Field("image", &BlitzEventDetail::image);
  type.Field("counter", &BlitzEventDetail::counter).Field("collected", &BlitzEventDetail::collected);
  type.Operation("OnClick", &BlitzEventDetail::OnClick);
}

Weak<QuestController> BlitzEventDetail::GetQuestController() const {
  throw NotImplementedError("A blitz event's tile does not give its quest");
}

void BlitzEventDetail::Initialize(const Weak<QuestController>& quest, bool) {
  // A quest of another type leaves the controller empty, and the other methods then do without it.
  controller = quest.As<BlitzEventQuestController>();
  // Subscribed here and not in Start, so that a quest that closes before the tile starts still
  // takes the tile away.
  if (controller) controller->OnQuestClosed.Add(this, &BlitzEventDetail::OnClosed);
}

void BlitzEventDetail::OnClosed(AwardList, Ref<PlxPlayerQuest>) { Destroy(Object()); }

void BlitzEventDetail::Start() {
  if (!controller) return;
  const auto settings = controller->GetQuestSettings();
  if (title && settings) title->SetText(settings->description);
  LoadIcons();
  controller->OnQuestItemUpdated.Add(this, &BlitzEventDetail::OnQuestItem);
  controller->OnQuestItemAdded.Add(this, &BlitzEventDetail::OnQuestItem);
}

Promise<> BlitzEventDetail::LoadIcons() {
  const auto pictures = controller->GetQuest()->assetMap.Get(AssetKinds::kPng);
  if (!pictures) co_return;
  // The loop suspends at each load, and the quest's list could change in the meantime, so it walks
  // a copy.
  for (const Ref<PlxAsset>& picture : pictures.Clone()) {
    // The name is lowered before the search, so "Blitz_ICON" matches and "banner" is skipped.
    // Every match loads into the same image, so with several the last one stays visible.
    if (Text::ToLower(picture->resName.View()).find("icon") == std::string::npos) continue;
    co_await DownloadManager::LoadRawImage(picture, image, true);
    // The count is requested once a picture is in place, and the loop goes on without waiting for
    // it.
    ShowCount();
  }
}

Promise<> BlitzEventDetail::ShowCount() {
  // The quest is held weakly and may have gone while the picture loaded.
  if (!controller) co_return;
  const int count = co_await controller->GetQuestItemsCount(kRedeemable);
  if (counter) counter->SetText(count);
}

// The item's name only has to contain kRedeemable, in the same case. The object's quantity is
// shown as the new total, not added to the old one: an update to 7 shows 7. Other items leave the
// counter as it is.
void BlitzEventDetail::OnQuestItem(Ref<PlxPlayerQuestObject> object, int) {
  if (!object || !object->item || object->item->name.View().find(kRedeemable) == std::string_view::npos) return;
  if (counter) counter->SetText(object->quantity);
}

void BlitzEventDetail::OnClick() {
  const Weak<SceneObject> window = LoadControl::Instantiate(kPrizeWindow, false);
  if (!window) return Log::Error("The blitz's prize window {} is missing", kPrizeWindow);
  // Inactive children are searched too, so that a view that is still switched off when the window
  // opens gets its quest.
  if (const auto view = window->FindInChildren<IQuestView>(Inactive::Include)) view->Initialize(controller, false);
}

// Takes back the handlers from both Initialize and Start, since the quest can outlive its tile.
void BlitzEventDetail::OnDestroy() {
  if (!controller) return;
  controller->OnQuestClosed.Remove(this, &BlitzEventDetail::OnClosed);
  controller->OnQuestItemUpdated.Remove(this, &BlitzEventDetail::OnQuestItem);
  controller->OnQuestItemAdded.Remove(this, &BlitzEventDetail::OnQuestItem);
}

}  // namespace pelluna
